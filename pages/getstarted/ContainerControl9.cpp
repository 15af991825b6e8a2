#include "pages/getstarted/ContainerControl9.h"

#include "ui/kit/ScaleablePushButton.h"
#include "ui/widgets/BedTemperatureDisplay.h"
#include "ui/widgets/ExtruderTemperatureContainer.h"
#include "ui/widgets/ExtruderTemperatureDisplay.h"

ContainerControl9::ContainerControl9(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_HeatPlatformButton(new ScaleablePushButton(this))
    , m_HeatExtruderButton(new ScaleablePushButton(this))
    , m_ExtruderTemperatureContainer1(new ExtruderTemperatureContainer(this))
    , m_BedTemperatureDisplay1(new BedTemperatureDisplay(this))
    , m_ExtruderTemperatureDisplay1(new ExtruderTemperatureDisplay(this))
{
    resize(510, 400);
    m_HeatPlatformButton->setGeometry(124, 100, 262, 40);
    m_HeatPlatformButton->setText(QStringLiteral("Heat Build Platform to 70 °C (Off)"));
    m_HeatPlatformButton->setDefault(true);
    m_HeatExtruderButton->setGeometry(124, 168, 262, 40);
    m_HeatExtruderButton->setText(QStringLiteral("Heat Extruder to 220 °C (Off)"));
    m_HeatExtruderButton->setDefault(true);
    m_HeatExtruderButton->setEnabled(false);
    m_ExtruderTemperatureContainer1->setGeometry(44, 456, 510, 108);
    m_ExtruderTemperatureContainer1->setVisible(false);
    m_ExtruderTemperatureContainer1->setEnabled(false);
    m_BedTemperatureDisplay1->setGeometry(0, 328, 510, 108);
    m_ExtruderTemperatureDisplay1->setGeometry(0, 264, 510, 92);
}
