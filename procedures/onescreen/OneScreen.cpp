#include "procedures/onescreen/OneScreen.h"

OneScreen::OneScreen(QWidget* parent)
    : scaleableContainerControl(parent)
{
    resize(510, 400);
}
