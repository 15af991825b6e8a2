#pragma once

#include "ui/widgets/SetPointPanel.h"

// The build platform's current and target temperature in one line, and a
// box of preset targets. "Set", or Return in the box, sends the box's whole
// number as the new target.
class BedTemperatureControl : public SetPointPanel {
    Q_OBJECT
public:
    explicit BedTemperatureControl(QWidget* parent);

    ScaleableLabel* BedCurrentDisplay() const { return pairLine(); }
    ScaleableLabel* BedLabel() const { return targetCaption(); }
    scaleableComboBox* BedSetPoint() const { return targetBox(); }
    ScaleablePushButton* BedSetButton() const { return setButton(); }

    // Choosing a row or typing sends nothing: only "Set" (or Return) does.
    void BedSetPoint_TextChanged();
    void BedSetButton_Action();
    void updateTemp();

protected:
    void Event_ContentsChanged() override;
};
