/*
 * A push button whose geometry and text size follow its window.
 */
#pragma once

#include "ui/kit/TextScaleable.h"

#include <QPushButton>

class ScaleablePushButton : public kit::TextScaleable<QPushButton> {
    Q_OBJECT
public:
    explicit ScaleablePushButton(QWidget* parent);

signals:
    void Action();
};
