#pragma once

#include "ui/widgets/temperatureDisplay.h"

#include <QString>
#include <initializer_list>

class ScaleableLabel;
class ScaleablePushButton;
class scaleableComboBox;

// What the bed's and the extruder's set-point panels share: a line with the
// heater's current and target temperature, a box of preset targets with its
// "°C Target" caption, and "Set". Choosing a row or typing sends nothing;
// "Set", or Return in the box, sends the box's whole number as the new
// target. Each panel gives the four controls their names and binds their
// events to its own handlers.
class SetPointPanel : public temperatureDisplay {
    Q_OBJECT
protected:
    // `heater` opens the line ("Platform"), `prefix` is the command the
    // target follows ("M140 S"), `rows` are the box's preset targets.
    SetPointPanel(QWidget* parent, const QString& heater, const QString& prefix,
        std::initializer_list<const char*> rows);

    ScaleableLabel* pairLine() const { return m_pairLine; }
    ScaleableLabel* targetCaption() const { return m_targetCaption; }
    scaleableComboBox* targetBox() const { return m_targetBox; }
    ScaleablePushButton* setButton() const { return m_setButton; }

    // Sends the prefix and the box's target (see sendSetPoint).
    void sendTarget();
    // The line as "Platform: 60 / 70 °C".
    void showPair(int current, int target);

private:
    const QString m_heater;
    const QString m_prefix;
    ScaleableLabel* m_pairLine;
    ScaleableLabel* m_targetCaption;
    scaleableComboBox* m_targetBox;
    ScaleablePushButton* m_setButton;
};
