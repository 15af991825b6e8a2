#include "pages/print/PrintContainerSimple.h"

PrintContainerSimple::PrintContainerSimple(QWidget* parent)
    : scaleableContainerControl(parent)
{
    resize(680, 386);
}
