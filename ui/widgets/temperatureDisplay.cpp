/*
 * Ties temperature widgets to their registry and hands refreshes to a virtual hook.
 */
#include "ui/widgets/temperatureDisplay.h"

temperatureDisplay::temperatureDisplay(QWidget* parent)
    : Scaleable(parent, kit::Registry::TemperatureDisplays)
{
}

void temperatureDisplay::scale(scaleableWindow& window)
{
    scaleGeometry(window);
}

void temperatureDisplay::updateAllTemps()
{
    // Does nothing unless a subclass overrides it.
    Event_ContentsChanged();
}
