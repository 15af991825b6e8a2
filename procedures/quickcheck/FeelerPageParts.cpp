#include "procedures/quickcheck/FeelerPageParts.h"

#include "link/Globals.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "procedures/quickcheck/ContainerControl7Feeler.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/widgets/BedMotionButtons.h"
#include "ui/widgets/FourCornerPositionButtons.h"

namespace feeler {

namespace {

// The corner panel's own layout.
constexpr double cornerPanelWidth = 220;
constexpr double cornerPanelHeight = 246;

} // namespace

void designFeelerText(ScaleableLabel* label, const QRect& place, const QString& designText, bool multiLine)
{
    QString shown = designText;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    label->setText(shown);
    label->setWordWrap(multiLine);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextColor(Qt::black);
}

void retire(QWidget* control)
{
    control->setVisible(false);
    control->setEnabled(false);
}

void designFeelerButton(
    ScaleablePushButton* button, const QRect& place, const QString& caption, const QString& helpTag)
{
    button->setGeometry(place);
    button->setText(caption);
    button->setToolTip(helpTag);
}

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
        platform::showMessage(QStringLiteral("Not Connected!"));
    return Globals::flagCommPortReady();
}

bool sendFeelerLines(const QStringList& lines)
{
    bool allSent = true;
    for (const QString& line : lines) {
        if (!Globals::serialWrite(line + QLatin1Char('\n'), 45))
            allSent = false;
    }
    return allSent;
}

void positionForLeveling(BedMotionButtons* bedPanel, FourCornerPositionButtons* cornerPanel)
{
    if (!connectedAfterAsking())
        return;
    // The coordinates are absolute: every relative move the panels make
    // ends with "G90" already.
    const bool sent = sendFeelerLines({
        QStringLiteral("G28"),
        QStringLiteral("G1 F3000 X100 Y125"),
        QStringLiteral("G1 F2000 Z") + platform::numberText(Globals::ZCalibrationStartPoint),
        QStringLiteral("M84 S600"),
    });
    // A click the printer did not take must not look as if the platform
    // stood at the start position: the panels open only after every line.
    if (!sent)
        return;
    bedPanel->setEnabled(true);
    cornerPanel->setEnabled(true);
}

} // namespace feeler
