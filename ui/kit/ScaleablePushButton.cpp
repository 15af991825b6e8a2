/*
 * A push button that passes each click on as its Action signal.
 */
#include "ui/kit/ScaleablePushButton.h"

ScaleablePushButton::ScaleablePushButton(QWidget* parent)
    : TextScaleable(parent, kit::Registry::Buttons)
{
    connect(this, &QPushButton::clicked, this, &ScaleablePushButton::Action);
}
