#pragma once

#include "ui/widgets/temperatureDisplay.h"

class ScaleableLabel;
class scaleableProgressBar;

// The extruder's temperature: a bold title with the current
// temperature, a bar that fills from 0 up to the target, and under it the
// lower limit and the target.
class ExtruderTemperatureDisplay : public temperatureDisplay {
    Q_OBJECT
public:
    explicit ExtruderTemperatureDisplay(QWidget* parent);

    ScaleableLabel* ExtruderLowTemp() const { return m_ExtruderLowTemp; }
    ScaleableLabel* ExtruderTargetTemp() const { return m_ExtruderTargetTemp; }
    ScaleableLabel* ExtruderTemp() const { return m_ExtruderTemp; }
    scaleableProgressBar* ExtruderTempBar() const { return m_ExtruderTempBar; }

    // Rereads the extruder's target and current temperature.
    void updateTemp();

protected:
    void Event_ContentsChanged() override;

private:
    ScaleableLabel* m_ExtruderLowTemp;
    ScaleableLabel* m_ExtruderTargetTemp;
    ScaleableLabel* m_ExtruderTemp;
    scaleableProgressBar* m_ExtruderTempBar;
};
