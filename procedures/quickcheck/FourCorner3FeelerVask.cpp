#include "procedures/quickcheck/FourCorner3FeelerVask.h"

FourCorner3FeelerVask::FourCorner3FeelerVask(QWidget* parent)
    : scaleableContainerControl(parent)
{
    resize(510, 400);
}
