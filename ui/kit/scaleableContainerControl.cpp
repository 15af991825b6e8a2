/*
 * A plain panel whose rescale sets its own geometry and no text size.
 */
#include "ui/kit/scaleableContainerControl.h"

scaleableContainerControl::scaleableContainerControl(QWidget* parent)
    : Scaleable(parent, kit::Registry::ContainerControls)
{
}

void scaleableContainerControl::scale(scaleableWindow& window)
{
    scaleGeometry(window);
}
