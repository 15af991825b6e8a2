#include "procedures/quickcheck/FeelerPageParts.h"

#include "link/Globals.h"
#include "link/LinkTexts.h"
#include "platform/Numbers.h"
#include "ui/widgets/BedMotionButtons.h"
#include "ui/widgets/FourCornerPositionButtons.h"

namespace feeler {

namespace {

// The corner panel's own layout.
constexpr double cornerPanelWidth = 220;
constexpr double cornerPanelHeight = 246;

} // namespace

void embedBedPanel(BedMotionButtons* panel, const QRect& place, bool enabled)
{
    panel->setGeometry(place);
    panel->setEnabled(enabled);
}

void embedCornerPanel(FourCornerPositionButtons* panel, const QRect& place, bool enabled)
{
    // Each control keeps its share of the panel, so the bed's plan keeps its
    // shape; the kit then scales these as the design geometry.
    const double fx = place.width() / cornerPanelWidth;
    const double fy = place.height() / cornerPanelHeight;
    const QList<QWidget*> controls = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        const QRect g = control->geometry();
        control->setGeometry(platform::toInt32(g.left() * fx), platform::toInt32(g.top() * fy),
            platform::toInt32(g.width() * fx), platform::toInt32(g.height() * fy));
    }
    panel->setGeometry(place);
    panel->setVisible(true);
    panel->setEnabled(enabled);
}

bool connectedAfterAsking()
{
    if (!Globals::flagCommPortReady())
        Globals::showMessage(LinkTexts::notConnected);
    return Globals::flagCommPortReady();
}

QStringList toTheCentreLines(int bedHeight)
{
    return { QStringLiteral("G28 Z"), QStringLiteral("G28 X Y"), QStringLiteral("G1 F3000 X100 Y125"),
        QStringLiteral("G1 F2000 Z") + platform::numberText(bedHeight) };
}

} // namespace feeler
