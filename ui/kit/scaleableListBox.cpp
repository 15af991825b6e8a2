#include "ui/kit/scaleableListBox.h"

scaleableListBox::scaleableListBox(QWidget* parent)
    : TextScaleable(parent, kit::Registry::ListBoxes)
{
}
