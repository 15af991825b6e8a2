/*
 * Lays out three labels and a bar with fixed texts and values, reading nothing from the printer
 * link.
 */
#include "ui/widgets/ExtruderTemperatureContainer.h"

#include "ui/widgets/Fonts.h"

#include <QLabel>
#include <QProgressBar>

ExtruderTemperatureContainer::ExtruderTemperatureContainer(QWidget* parent)
    : temperatureDisplay(parent)
    , m_ExtruderLowTemp(new QLabel(QStringLiteral("0 °C"), this))
    , m_ExtruderTargetTemp(new QLabel(QStringLiteral("220 °C"), this))
    , m_ExtruderTemp(new QLabel(QStringLiteral("Extruder Temperature °C"), this))
    , m_ExtruderTempBar(new QProgressBar(this))
{
    resize(510, 66);
    m_ExtruderLowTemp->setGeometry(20, 48, 50, 20);
    m_ExtruderTargetTemp->setGeometry(440, 48, 50, 20);
    m_ExtruderTargetTemp->setAlignment(Qt::AlignCenter);
    m_ExtruderTemp->setGeometry(186, 0, 304, 20);
    setBold(m_ExtruderTemp);
    m_ExtruderTempBar->setGeometry(20, 24, 470, 20);
    // The upper end matches the 220 °C in the target label.
    m_ExtruderTempBar->setRange(0, 220);
    // A new QProgressBar starts in its reset state, below the minimum; this puts it at 0, an empty
    // bar.
    m_ExtruderTempBar->setValue(0);
    m_ExtruderTempBar->setTextVisible(false);
}
