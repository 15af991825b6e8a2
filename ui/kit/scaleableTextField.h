/*
 * Layers kit::TextScaleable over QLineEdit; callers must pass a parent explicitly.
 */
#pragma once

#include "ui/kit/TextScaleable.h"

#include <QLineEdit>

class scaleableTextField : public kit::TextScaleable<QLineEdit> {
    Q_OBJECT
public:
    explicit scaleableTextField(QWidget* parent);
};
