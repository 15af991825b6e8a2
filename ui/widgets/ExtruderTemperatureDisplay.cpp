/*
 * Shows the T0 readings held by Globals as text and as a bar. The constructor sets placeholder
 * texts, and each refresh request then goes through updateTemp(), which rewrites both labels and
 * the bar from the same two values.
 */
#include "ui/widgets/ExtruderTemperatureDisplay.h"

#include "link/Globals.h"
#include "platform/Numbers.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/scaleableProgressBar.h"
#include "ui/widgets/Fonts.h"

ExtruderTemperatureDisplay::ExtruderTemperatureDisplay(QWidget* parent)
    : temperatureDisplay(parent)
    , m_ExtruderLowTemp(new ScaleableLabel(this))
    , m_ExtruderTargetTemp(new ScaleableLabel(this))
    , m_ExtruderTemp(new ScaleableLabel(this))
    , m_ExtruderTempBar(new scaleableProgressBar(this))
{
    resize(510, 66);
    m_ExtruderLowTemp->setGeometry(20, 48, 50, 20);
    m_ExtruderLowTemp->setText(QStringLiteral("0 °C"));
    m_ExtruderTargetTemp->setGeometry(440, 48, 50, 20);
    m_ExtruderTargetTemp->setText(QStringLiteral("220 °C"));
    // Right alignment ends the text at 440 + 50 = 490, the same edge where the bar ends (20 +
    // 470).
    m_ExtruderTargetTemp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_ExtruderTemp->setGeometry(20, 0, 470, 20);
    m_ExtruderTemp->setText(QStringLiteral("Extruder Temperature °C"));
    setBold(m_ExtruderTemp);
    m_ExtruderTempBar->setGeometry(20, 24, 470, 20);
    m_ExtruderTempBar->setMaximum(70);
    m_ExtruderTempBar->setValue(0);
}

void ExtruderTemperatureDisplay::updateTemp()
{
    m_ExtruderTargetTemp->setText(platform::numberText(Globals::T0Set()) + QStringLiteral(" °C"));
    m_ExtruderTemp->setText(QStringLiteral("Extruder Temperature: ")
        + platform::numberText(Globals::T0Current()) + QStringLiteral(" °C"));
    // The bar keeps a value above its old maximum, so setting the value
    // before the maximum loses nothing; a target of 0 draws an empty bar.
    m_ExtruderTempBar->setValue(Globals::T0Current());
    // The target is the full length of the bar, so a reading of 110 with a target of 220 fills
    // half of it, and a new target rescales the bar even if the reading stays the same.
    m_ExtruderTempBar->setMaximum(Globals::T0Set());
}

void ExtruderTemperatureDisplay::Event_ContentsChanged()
{
    updateTemp();
}
