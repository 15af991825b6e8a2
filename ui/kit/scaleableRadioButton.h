/*
 * A radio button whose geometry and text size follow its window.
 */
#pragma once

#include "ui/kit/TextScaleable.h"

#include <QRadioButton>

class scaleableRadioButton : public kit::TextScaleable<QRadioButton> {
    Q_OBJECT
public:
    explicit scaleableRadioButton(QWidget* parent);
};
