#pragma once

#include "ui/widgets/temperatureDisplay.h"

class ScaleableLabel;
class ScaleablePushButton;
class scaleableComboBox;

// The extruder's current and target temperature in one line, and a
// box of preset targets. "Set", or Return in the box, sends the box's whole
// number as the new target.
class ExtruderTemperatureControl : public temperatureDisplay {
    Q_OBJECT
public:
    explicit ExtruderTemperatureControl(QWidget* parent);

    ScaleableLabel* ExtCurrent() const { return m_ExtCurrent; }
    ScaleableLabel* ExtLabel() const { return m_ExtLabel; }
    scaleableComboBox* ExtSetPoint() const { return m_ExtSetPoint; }
    ScaleablePushButton* ExtSetButton() const { return m_ExtSetButton; }

    // Choosing a row or typing sends nothing: only "Set" (or Return) does.
    void ExtSetPoint_TextChanged();
    void ExtSetButton_Action();
    void updateTemp();

protected:
    void Event_ContentsChanged() override;

private:
    ScaleableLabel* m_ExtCurrent;
    ScaleableLabel* m_ExtLabel;
    scaleableComboBox* m_ExtSetPoint;
    ScaleablePushButton* m_ExtSetButton;
};
