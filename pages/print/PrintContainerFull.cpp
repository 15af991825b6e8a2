#include "pages/print/PrintContainerFull.h"

PrintContainerFull::PrintContainerFull(QWidget* parent)
    : scaleableContainerControl(parent)
{
    resize(368, 199);
}
