#include "procedures/quickcheck/FourCorner1Feeler.h"

FourCorner1Feeler::FourCorner1Feeler(QWidget* parent)
    : scaleableContainerControl(parent)
{
    resize(510, 400);
}
