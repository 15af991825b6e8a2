#include "pages/getstarted/ContainerControl10.h"

ContainerControl10::ContainerControl10(QWidget* parent)
    : scaleableContainerControl(parent)
{
    resize(510, 400);
}
