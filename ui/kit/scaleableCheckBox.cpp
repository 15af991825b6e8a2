/*
 * Enters each check box in the CheckBoxes registry as it is built.
 */
#include "ui/kit/scaleableCheckBox.h"

scaleableCheckBox::scaleableCheckBox(QWidget* parent)
    : TextScaleable(parent, kit::Registry::CheckBoxes)
{
}
