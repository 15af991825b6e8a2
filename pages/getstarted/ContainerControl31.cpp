#include "pages/getstarted/ContainerControl31.h"

ContainerControl31::ContainerControl31(QWidget* parent)
    : scaleableContainerControl(parent)
{
    resize(510, 400);
}
