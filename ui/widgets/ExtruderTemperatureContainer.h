#pragma once

#include "ui/widgets/temperatureDisplay.h"

class QLabel;
class QProgressBar;

// An extruder temperature widget built from plain controls. Nothing writes
// to it: it keeps its designed texts, and a refresh request leaves it as it
// is.
class ExtruderTemperatureContainer : public temperatureDisplay {
    Q_OBJECT
public:
    explicit ExtruderTemperatureContainer(QWidget* parent);

    QLabel* ExtruderLowTemp() const { return m_ExtruderLowTemp; }
    QLabel* ExtruderTargetTemp() const { return m_ExtruderTargetTemp; }
    QLabel* ExtruderTemp() const { return m_ExtruderTemp; }
    QProgressBar* ExtruderTempBar() const { return m_ExtruderTempBar; }

private:
    QLabel* m_ExtruderLowTemp;
    QLabel* m_ExtruderTargetTemp;
    QLabel* m_ExtruderTemp;
    QProgressBar* m_ExtruderTempBar;
};
