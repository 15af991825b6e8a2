/*
 * Builds the controls common to the heater panels and keeps the two texts that tell heaters apart:
 * the name shown and the command prefix sent. "Set" and Return both end in the button's Action
 * signal; a derived panel connects that to a handler calling sendTarget(), and calls showPair()
 * with fresh readings.
 */
#include "ui/widgets/SetPointPanel.h"

#include "platform/Numbers.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableComboBox.h"
#include "ui/widgets/SetPointBox.h"

SetPointPanel::SetPointPanel(
    QWidget* parent, const QString& heater, const QString& prefix, std::initializer_list<const char*> rows)
    : temperatureDisplay(parent)
    , m_heater(heater)
    , m_prefix(prefix)
    , m_pairLine(new ScaleableLabel(this))
    , m_targetCaption(new ScaleableLabel(this))
    , m_targetBox(new scaleableComboBox(this))
    , m_setButton(new ScaleablePushButton(this))
{
    resize(154, 119);
    m_pairLine->setGeometry(20, 20, 114, 20);
    // Underscores stand in for both numbers until the first showPair().
    m_pairLine->setText(m_heater + QStringLiteral(": _ / _ °C"));
    m_targetCaption->setGeometry(74, 45, 60, 20);
    m_targetCaption->setText(QStringLiteral("°C Target"));
    designSetPointBox(m_targetBox, QRect(20, 44, 50, 20), rows);
    m_setButton->setGeometry(20, 77, 114, 22);
    m_setButton->setText(QStringLiteral("Set"));
    // Return in the box sets the target typed there, as "Set" does, and
    // goes no further (the box takes the key).
    connect(m_targetBox, &scaleableComboBox::ReturnPressed, m_setButton, &ScaleablePushButton::Action);
}

void SetPointPanel::sendTarget()
{
    // A text the box's check rejects sends nothing, and the caller is not told.
    sendSetPoint(m_prefix, *m_targetBox);
}

void SetPointPanel::showPair(int current, int target)
{
    // Readings of 25 and 220 for "Extruder" give "Extruder: 25 / 220 °C".
    m_pairLine->setText(m_heater + QStringLiteral(": ") + platform::numberText(current)
        + QStringLiteral(" / ") + platform::numberText(target) + QStringLiteral(" °C"));
}
