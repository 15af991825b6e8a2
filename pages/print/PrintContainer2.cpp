#include "pages/print/PrintContainer2.h"

#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableProgressBar.h"
#include "ui/widgets/BedTemperatureDisplay.h"
#include "ui/widgets/ExtruderTemperatureDisplay.h"
#include "ui/widgets/Fonts.h"

PrintContainer2::PrintContainer2(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_PrintNowButton(new ScaleablePushButton(this))
    , m_PrintingBar(new scaleableProgressBar(this))
    , m_PrintingStatus(new ScaleableLabel(this))
    , m_ExtruderTemperatureDisplay1(new ExtruderTemperatureDisplay(this))
    , m_BedTemperatureDisplay1(new BedTemperatureDisplay(this))
{
    resize(680, 425);
    m_PrintNowButton->setGeometry(265, 230, 150, 22);
    m_PrintNowButton->setText(QStringLiteral("Print Now"));
    m_PrintNowButton->setDefault(true);
    m_PrintNowButton->setEnabled(false);
    m_PrintingBar->setGeometry(105, 324, 470, 20);
    m_PrintingBar->setMaximum(100);
    m_PrintingBar->setValue(0);
    m_PrintingBar->setEnabled(false);
    m_PrintingStatus->setGeometry(105, 300, 470, 20);
    m_PrintingStatus->setText(QStringLiteral("Printing Progress"));
    setBold(m_PrintingStatus);
    m_PrintingStatus->setAlignment(Qt::AlignCenter);
    m_PrintingStatus->setTextColor(Qt::black);
    m_PrintingStatus->setEnabled(false);
    m_ExtruderTemperatureDisplay1->setGeometry(85, 90, 510, 108);
    m_BedTemperatureDisplay1->setGeometry(85, 10, 510, 108);
}
