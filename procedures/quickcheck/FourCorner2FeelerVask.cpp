#include "procedures/quickcheck/FourCorner2FeelerVask.h"

FourCorner2FeelerVask::FourCorner2FeelerVask(QWidget* parent)
    : scaleableContainerControl(parent)
{
    resize(510, 400);
}
