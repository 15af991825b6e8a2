/*
 * Enters each text field in the TextFields registry as it is built.
 */
#include "ui/kit/scaleableTextField.h"

scaleableTextField::scaleableTextField(QWidget* parent)
    : TextScaleable(parent, kit::Registry::TextFields)
{
}
