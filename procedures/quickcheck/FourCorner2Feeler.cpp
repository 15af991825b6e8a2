#include "procedures/quickcheck/FourCorner2Feeler.h"

FourCorner2Feeler::FourCorner2Feeler(QWidget* parent)
    : scaleableContainerControl(parent)
{
    resize(510, 400);
}
