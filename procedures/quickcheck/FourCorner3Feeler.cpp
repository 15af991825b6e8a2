#include "procedures/quickcheck/FourCorner3Feeler.h"

FourCorner3Feeler::FourCorner3Feeler(QWidget* parent)
    : scaleableContainerControl(parent)
{
    resize(510, 400);
}
