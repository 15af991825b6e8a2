#include "pages/getstarted/ContainerControl32.h"

ContainerControl32::ContainerControl32(QWidget* parent)
    : scaleableContainerControl(parent)
{
    resize(510, 400);
}
