#pragma once

#include "ui/widgets/temperatureDisplay.h"

class ScaleableLabel;
class scaleableProgressBar;

// The build platform's temperature: a bold title with the current
// temperature, a bar that fills from 0 up to the target, and under it the
// lower limit and the target.
class BedTemperatureDisplay : public temperatureDisplay {
    Q_OBJECT
public:
    explicit BedTemperatureDisplay(QWidget* parent);

    ScaleableLabel* BedLowTemp() const { return m_BedLowTemp; }
    ScaleableLabel* BedTargetTemp() const { return m_BedTargetTemp; }
    ScaleableLabel* BedTemp() const { return m_BedTemp; }
    scaleableProgressBar* BedTempBar() const { return m_BedTempBar; }

    // Rereads the bed's target and current temperature.
    void updateTemp();

protected:
    void Event_ContentsChanged() override;

private:
    ScaleableLabel* m_BedLowTemp;
    ScaleableLabel* m_BedTargetTemp;
    ScaleableLabel* m_BedTemp;
    scaleableProgressBar* m_BedTempBar;
};
