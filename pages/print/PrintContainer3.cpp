#include "pages/print/PrintContainer3.h"

PrintContainer3::PrintContainer3(QWidget* parent)
    : scaleableContainerControl(parent)
{
    resize(680, 425);
}
