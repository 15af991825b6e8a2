#include "ui/widgets/BedTemperatureControl.h"

#include "link/Globals.h"
#include "platform/Numbers.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableComboBox.h"
#include "ui/widgets/SetPointBox.h"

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
    designSetPointBox(m_BedSetPoint, QRect(20, 44, 50, 20), { "0", "70", "110" });
    m_BedSetButton->setGeometry(20, 77, 114, 22);
    m_BedSetButton->setText(QStringLiteral("Set"));

    connect(m_BedSetPoint, &scaleableComboBox::TextChanged, this,
        &BedTemperatureControl::BedSetPoint_TextChanged);
    connect(m_BedSetButton, &ScaleablePushButton::Action, this, &BedTemperatureControl::BedSetButton_Action);
    // Return in the box sets the target typed there, as "Set" does.
    connect(
        m_BedSetPoint, &scaleableComboBox::ReturnPressed, this, &BedTemperatureControl::BedSetButton_Action);
}

void BedTemperatureControl::BedSetPoint_TextChanged()
{
}

void BedTemperatureControl::BedSetButton_Action()
{
    sendSetPoint(QStringLiteral("M140 S"), *m_BedSetPoint);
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
