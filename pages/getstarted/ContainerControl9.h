#pragma once

#include "ui/kit/scaleableContainerControl.h"

class BedTemperatureDisplay;
class ExtruderTemperatureContainer;
class ExtruderTemperatureDisplay;
class ScaleablePushButton;

// The heating page of the Get Started flow: heats the build platform and the
// extruder and shows both temperatures.
class ContainerControl9 : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit ContainerControl9(QWidget* parent);

    ScaleablePushButton* HeatPlatformButton() const { return m_HeatPlatformButton; }
    ScaleablePushButton* HeatExtruderButton() const { return m_HeatExtruderButton; }
    ExtruderTemperatureContainer* ExtruderTemperatureContainer1() const
    {
        return m_ExtruderTemperatureContainer1;
    }
    BedTemperatureDisplay* BedTemperatureDisplay1() const { return m_BedTemperatureDisplay1; }
    ExtruderTemperatureDisplay* ExtruderTemperatureDisplay1() const { return m_ExtruderTemperatureDisplay1; }

private:
    ScaleablePushButton* m_HeatPlatformButton;
    ScaleablePushButton* m_HeatExtruderButton;
    ExtruderTemperatureContainer* m_ExtruderTemperatureContainer1;
    BedTemperatureDisplay* m_BedTemperatureDisplay1;
    ExtruderTemperatureDisplay* m_ExtruderTemperatureDisplay1;
};
