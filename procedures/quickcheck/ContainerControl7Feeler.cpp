#include "procedures/quickcheck/ContainerControl7Feeler.h"

ContainerControl7Feeler::ContainerControl7Feeler(QWidget* parent)
    : scaleableContainerControl(parent)
{
    resize(510, 400);
}
