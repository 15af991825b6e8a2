#include "procedures/quickcheck/SimpleLevelCheck.h"

SimpleLevelCheck::SimpleLevelCheck(QWidget* parent)
    : scaleableContainerControl(parent)
{
    resize(510, 400);
}
