/*
 * A sunken horizontal line; it has no text, so rescaling sets only its geometry.
 */
#include "ui/kit/scaleableSeparator.h"

scaleableSeparator::scaleableSeparator(QWidget* parent)
    : Scaleable(parent, kit::Registry::Separators)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

void scaleableSeparator::scale(scaleableWindow& window)
{
    scaleGeometry(window);
}
