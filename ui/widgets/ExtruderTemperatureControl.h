#pragma once

#include "ui/widgets/SetPointPanel.h"

// The extruder's current and target temperature in one line, and a
// box of preset targets. "Set", or Return in the box, sends the box's whole
// number as the new target.
class ExtruderTemperatureControl : public SetPointPanel {
    Q_OBJECT
public:
    explicit ExtruderTemperatureControl(QWidget* parent);

    ScaleableLabel* ExtCurrent() const { return pairLine(); }
    ScaleableLabel* ExtLabel() const { return targetCaption(); }
    scaleableComboBox* ExtSetPoint() const { return targetBox(); }
    ScaleablePushButton* ExtSetButton() const { return setButton(); }

    // Choosing a row or typing sends nothing: only "Set" (or Return) does.
    void ExtSetPoint_TextChanged();
    void ExtSetButton_Action();
    void updateTemp();

protected:
    void Event_ContentsChanged() override;
};
