#pragma once

#include "ui/widgets/temperatureDisplay.h"

class ScaleableLabel;
class ScaleablePushButton;
class scaleableComboBox;

// The build platform's current and target temperature in one line, and a
// box of preset targets. "Set", or Return in the box, sends the box's whole
// number as the new target.
class BedTemperatureControl : public temperatureDisplay {
    Q_OBJECT
public:
    explicit BedTemperatureControl(QWidget* parent);

    ScaleableLabel* BedCurrentDisplay() const { return m_BedCurrentDisplay; }
    ScaleableLabel* BedLabel() const { return m_BedLabel; }
    scaleableComboBox* BedSetPoint() const { return m_BedSetPoint; }
    ScaleablePushButton* BedSetButton() const { return m_BedSetButton; }

    // Choosing a row or typing sends nothing: only "Set" (or Return) does.
    void BedSetPoint_TextChanged();
    void BedSetButton_Action();
    void updateTemp();

protected:
    void Event_ContentsChanged() override;

private:
    ScaleableLabel* m_BedCurrentDisplay;
    ScaleableLabel* m_BedLabel;
    scaleableComboBox* m_BedSetPoint;
    ScaleablePushButton* m_BedSetButton;
};
