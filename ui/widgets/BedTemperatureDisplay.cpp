/*
 * Shows the bed readings held by Globals as text and as a bar. The constructor lays out fixed
 * placeholder texts, which stand until the first refresh request calls updateTemp().
 */
#include "ui/widgets/BedTemperatureDisplay.h"

#include "link/Globals.h"
#include "platform/Numbers.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/scaleableProgressBar.h"
#include "ui/widgets/Fonts.h"

BedTemperatureDisplay::BedTemperatureDisplay(QWidget* parent)
    : temperatureDisplay(parent)
    , m_BedLowTemp(new ScaleableLabel(this))
    , m_BedTargetTemp(new ScaleableLabel(this))
    , m_BedTemp(new ScaleableLabel(this))
    , m_BedTempBar(new scaleableProgressBar(this))
{
    resize(510, 66);
    m_BedLowTemp->setGeometry(20, 48, 50, 20);
    m_BedLowTemp->setText(QStringLiteral("0 °C"));
    m_BedTargetTemp->setGeometry(440, 48, 50, 20);
    m_BedTargetTemp->setText(QStringLiteral("70 °C"));
    m_BedTargetTemp->setAlignment(Qt::AlignCenter);
    m_BedTemp->setGeometry(20, 0, 470, 20);
    m_BedTemp->setText(QStringLiteral("Platform Temperature °C"));
    setBold(m_BedTemp);
    m_BedTempBar->setGeometry(20, 24, 470, 20);
    // Agrees with the 70 °C in the target label until a refresh brings the real target.
    m_BedTempBar->setMaximum(70);
    m_BedTempBar->setValue(0);
}

void BedTemperatureDisplay::updateTemp()
{
    m_BedTargetTemp->setText(platform::numberText(Globals::BedSet()) + QStringLiteral(" °C"));
    m_BedTemp->setText(QStringLiteral("Platform Temperature: ") + platform::numberText(Globals::BedCurrent())
        + QStringLiteral(" °C"));
    // Counts on the bar keeping a value above its present maximum: with 70 still in force, a
    // reading of 80 on the way to 110 is set before the maximum grows.
    m_BedTempBar->setValue(Globals::BedCurrent());
    m_BedTempBar->setMaximum(Globals::BedSet());
}

void BedTemperatureDisplay::Event_ContentsChanged()
{
    updateTemp();
}
