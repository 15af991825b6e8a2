#include "ui/widgets/ExtruderTemperatureControl.h"

#include "link/Globals.h"
#include "platform/Numbers.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableComboBox.h"
#include "ui/widgets/SetPointBox.h"

ExtruderTemperatureControl::ExtruderTemperatureControl(QWidget* parent)
    : temperatureDisplay(parent)
    , m_ExtCurrent(new ScaleableLabel(this))
    , m_ExtLabel(new ScaleableLabel(this))
    , m_ExtSetPoint(new scaleableComboBox(this))
    , m_ExtSetButton(new ScaleablePushButton(this))
{
    resize(154, 119);
    m_ExtCurrent->setGeometry(20, 20, 114, 20);
    m_ExtCurrent->setText(QStringLiteral("Extruder: _ / _ °C"));
    m_ExtLabel->setGeometry(74, 45, 60, 20);
    m_ExtLabel->setText(QStringLiteral("°C Target"));
    designSetPointBox(m_ExtSetPoint, QRect(20, 44, 50, 20), { "0", "220", "245" });
    m_ExtSetButton->setGeometry(20, 77, 114, 22);
    m_ExtSetButton->setText(QStringLiteral("Set"));

    connect(m_ExtSetPoint, &scaleableComboBox::TextChanged, this,
        &ExtruderTemperatureControl::ExtSetPoint_TextChanged);
    connect(
        m_ExtSetButton, &ScaleablePushButton::Action, this, &ExtruderTemperatureControl::ExtSetButton_Action);
    // Return in the box sets the target typed there, as "Set" does.
    connect(m_ExtSetPoint, &scaleableComboBox::ReturnPressed, this,
        &ExtruderTemperatureControl::ExtSetButton_Action);
}

void ExtruderTemperatureControl::ExtSetPoint_TextChanged()
{
}

void ExtruderTemperatureControl::ExtSetButton_Action()
{
    sendSetPoint(QStringLiteral("M104 S"), *m_ExtSetPoint);
}

void ExtruderTemperatureControl::updateTemp()
{
    m_ExtCurrent->setText(QStringLiteral("Extruder: ") + platform::numberText(Globals::T0Current())
        + QStringLiteral(" / ") + platform::numberText(Globals::T0Set()) + QStringLiteral(" °C"));
}

void ExtruderTemperatureControl::Event_ContentsChanged()
{
    updateTemp();
}
