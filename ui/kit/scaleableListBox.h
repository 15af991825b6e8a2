#pragma once

#include "ui/kit/TextScaleable.h"

#include <QListWidget>

class scaleableListBox : public kit::TextScaleable<QListWidget> {
    Q_OBJECT
public:
    explicit scaleableListBox(QWidget* parent);
};
