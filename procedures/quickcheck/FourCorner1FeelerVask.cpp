#include "procedures/quickcheck/FourCorner1FeelerVask.h"

FourCorner1FeelerVask::FourCorner1FeelerVask(QWidget* parent)
    : scaleableContainerControl(parent)
{
    resize(510, 400);
}
