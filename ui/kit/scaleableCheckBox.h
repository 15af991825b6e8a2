/*
 * A check box whose geometry and text size follow its window.
 */
#pragma once

#include "ui/kit/TextScaleable.h"

#include <QCheckBox>

class scaleableCheckBox : public kit::TextScaleable<QCheckBox> {
    Q_OBJECT
public:
    explicit scaleableCheckBox(QWidget* parent);
};
