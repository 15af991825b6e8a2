/*
 * Enters each radio button in the RadioButtons registry as it is built.
 */
#include "ui/kit/scaleableRadioButton.h"

scaleableRadioButton::scaleableRadioButton(QWidget* parent)
    : TextScaleable(parent, kit::Registry::RadioButtons)
{
}
