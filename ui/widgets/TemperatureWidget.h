#pragma once

// A temperature widget that rereads the printer-state values when asked.
// The widgets stand in the kit's temperature-display registry.
class TemperatureWidget {
public:
    virtual ~TemperatureWidget() = default;
    virtual void updateAllTemps() = 0;
};
