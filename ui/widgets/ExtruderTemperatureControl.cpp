#include "ui/widgets/ExtruderTemperatureControl.h"

#include "link/Globals.h"
#include "platform/Numbers.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableComboBox.h"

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
    m_ExtSetPoint->setGeometry(20, 44, 50, 20);
    for (const char* row : { "0", "220", "245" })
        m_ExtSetPoint->addRow(QString::fromLatin1(row));
    m_ExtSetButton->setGeometry(20, 77, 114, 22);
    m_ExtSetButton->setText(QStringLiteral("Set"));

    connect(m_ExtSetPoint, &scaleableComboBox::TextChanged, this,
        &ExtruderTemperatureControl::ExtSetPoint_TextChanged);
    connect(
        m_ExtSetButton, &ScaleablePushButton::Action, this, &ExtruderTemperatureControl::ExtSetButton_Action);
}

void ExtruderTemperatureControl::ExtSetPoint_TextChanged()
{
}

void ExtruderTemperatureControl::ExtSetButton_Action()
{
    // The printer gets the text as typed; it judges the number itself.
    Globals::serialWrite(QStringLiteral("M104 S") + m_ExtSetPoint->currentText() + QLatin1Char('\n'), 45);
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
