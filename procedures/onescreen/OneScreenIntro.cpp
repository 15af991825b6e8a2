#include "procedures/onescreen/OneScreenIntro.h"

OneScreenIntro::OneScreenIntro(QWidget* parent)
    : scaleableContainerControl(parent)
{
    resize(510, 400);
}
