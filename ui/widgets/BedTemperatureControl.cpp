#include "ui/widgets/BedTemperatureControl.h"

#include "link/Globals.h"
#include "platform/Numbers.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableComboBox.h"

BedTemperatureControl::BedTemperatureControl(QWidget* parent)
    : temperatureDisplay(parent)
    , m_BedCurrentDisplay(new ScaleableLabel(this))
    , m_BedLabel(new ScaleableLabel(this))
    , m_BedSetPoint(new scaleableComboBox(this))
    , m_BedSetButton(new ScaleablePushButton(this))
{
    resize(154, 119);
    m_BedCurrentDisplay->setGeometry(20, 20, 114, 20);
    m_BedCurrentDisplay->setText(QStringLiteral("Platform: _ / _ °C"));
    m_BedLabel->setGeometry(74, 45, 60, 20);
    m_BedLabel->setText(QStringLiteral("°C Target"));
    m_BedSetPoint->setGeometry(20, 44, 50, 20);
    for (const char* row : { "0", "70", "110" })
        m_BedSetPoint->addRow(QString::fromLatin1(row));
    m_BedSetButton->setGeometry(20, 77, 114, 22);
    m_BedSetButton->setText(QStringLiteral("Set"));

    connect(m_BedSetPoint, &scaleableComboBox::TextChanged, this,
        &BedTemperatureControl::BedSetPoint_TextChanged);
    connect(m_BedSetButton, &ScaleablePushButton::Action, this, &BedTemperatureControl::BedSetButton_Action);
}

void BedTemperatureControl::BedSetPoint_TextChanged()
{
}

void BedTemperatureControl::BedSetButton_Action()
{
    // The printer gets the text as typed; it judges the number itself.
    Globals::serialWrite(QStringLiteral("M140 S") + m_BedSetPoint->currentText() + QLatin1Char('\n'), 45);
}

void BedTemperatureControl::updateTemp()
{
    m_BedCurrentDisplay->setText(QStringLiteral("Platform: ") + platform::numberText(Globals::BedCurrent())
        + QStringLiteral(" / ") + platform::numberText(Globals::BedSet()) + QStringLiteral(" °C"));
}

void BedTemperatureControl::Event_ContentsChanged()
{
    updateTemp();
}
