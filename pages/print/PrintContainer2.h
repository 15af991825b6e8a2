#pragma once

#include "ui/kit/scaleableContainerControl.h"

class BedTemperatureDisplay;
class ExtruderTemperatureDisplay;
class ScaleableLabel;
class ScaleablePushButton;
class scaleableProgressBar;

// The Print tab's progress page: starts the chosen print once the extruder
// is hot and follows its progress and the temperatures.
class PrintContainer2 : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit PrintContainer2(QWidget* parent);

    ScaleablePushButton* PrintNowButton() const { return m_PrintNowButton; }
    scaleableProgressBar* PrintingBar() const { return m_PrintingBar; }
    ScaleableLabel* PrintingStatus() const { return m_PrintingStatus; }
    ExtruderTemperatureDisplay* ExtruderTemperatureDisplay1() const { return m_ExtruderTemperatureDisplay1; }
    BedTemperatureDisplay* BedTemperatureDisplay1() const { return m_BedTemperatureDisplay1; }

private:
    ScaleablePushButton* m_PrintNowButton;
    scaleableProgressBar* m_PrintingBar;
    ScaleableLabel* m_PrintingStatus;
    ExtruderTemperatureDisplay* m_ExtruderTemperatureDisplay1;
    BedTemperatureDisplay* m_BedTemperatureDisplay1;
};
