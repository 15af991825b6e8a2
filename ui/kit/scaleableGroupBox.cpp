/*
 * A captioned frame with a single page, so only index 0 shows.
 */
#include "ui/kit/scaleableGroupBox.h"

scaleableGroupBox::scaleableGroupBox(QWidget* parent)
    : TextScaleable(parent, kit::Registry::GroupBoxes)
{
}

bool scaleableGroupBox::showsPage(int pageIndex) const
{
    return pageIndex == 0;
}
