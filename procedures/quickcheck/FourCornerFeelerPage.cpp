#include "procedures/quickcheck/FourCornerFeelerPage.h"

#include "link/Globals.h"
#include "platform/Numbers.h"
#include "procedures/quickcheck/FeelerPageParts.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/widgets/BedMotionButtons.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/FourCornerPositionButtons.h"

using namespace feeler;

namespace {

// Home, then the levelling start position: the nozzle over the bed centre,
// the bed at `startHeight` (mm). The motors hold ten minutes before they let
// go. The coordinates are absolute: every relative move the panels make ends
// with "G90" already.
QStringList levelingStartLines(int startHeight)
{
    return { QStringLiteral("G28"), QStringLiteral("G1 F3000 X100 Y125"),
        QStringLiteral("G1 F2000 Z") + platform::numberText(startHeight), QStringLiteral("M84 S600") };
}

} // namespace

FourCornerFeelerPage::FourCornerFeelerPage(QWidget* parent)
    : scaleableContainerControl(parent)
{
    resize(510, 400);
}

void FourCornerFeelerPage::addPanels(const QRect& corners, const QRect& bed, bool enabled)
{
    m_FourCornerPositionButtons1 = new FourCornerPositionButtons(this);
    m_BedMotionButtons1 = new BedMotionButtons(this);
    embedCornerPanel(m_FourCornerPositionButtons1, corners, enabled);
    embedBedPanel(m_BedMotionButtons1, bed, enabled);
}

ScaleablePushButton* FourCornerFeelerPage::addPositionButton(const QRect& place)
{
    return designButton(new ScaleablePushButton(this), place, QStringLiteral("Position Platform"),
        QStringLiteral("Home the X, Y and Z axes, and then move the Bed and Extruder to the Bed Leveling "
                       "starting position."));
}

void FourCornerFeelerPage::positionForLeveling()
{
    if (!connectedAfterAsking())
        return;
    // A click the printer did not take must not look as if the platform
    // stood at the start position: the panels open only after every line.
    if (!Globals::sendLines(levelingStartLines(Globals::ZCalibrationStartPoint)))
        return;
    m_BedMotionButtons1->setEnabled(true);
    m_FourCornerPositionButtons1->setEnabled(true);
}
