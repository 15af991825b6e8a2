#include "procedures/quickcheck/ContainerControl8Feeler.h"

ContainerControl8Feeler::ContainerControl8Feeler(QWidget* parent)
    : scaleableContainerControl(parent)
{
    resize(510, 400);
}
