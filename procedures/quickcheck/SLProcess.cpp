#include "procedures/quickcheck/SLProcess.h"

#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "procedures/quickcheck/FeelerPageParts.h"
#include "procedures/quickcheck/SimpleLevelCheck.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/shell/ShellState.h"

#include <QPointer>

namespace Globals {

int SLStep = 0;

namespace {

QPointer<SimpleLevelCheck> page;

// The connection on which the check last homed the printer; 0 for none.
int homedOnConnection = 0;

void showCheckPage(int pageIndex, const char* caption)
{
    if (!page)
        return;
    page->BevelButton1()->setText(QLatin1String(caption));
    page->PagePanel1()->setValue(pageIndex);
}

// Sends a step's lines. A printer connected anew has just restarted and
// knows no position, so a step that would move against it homes it first,
// then sends its own lines unchanged; the steps that begin by homing need
// nothing more.
bool sendStepLines(QStringList lines)
{
    const QString home = QStringLiteral("G28");
    if (lines.first() != home && homedOnConnection != ConnectionCount)
        lines.prepend(home);
    if (!feeler::sendFeelerLines(lines))
        return false;
    homedOnConnection = ConnectionCount;
    return true;
}

} // namespace

SimpleLevelCheck* SLPage()
{
    return page;
}

void setSLPage(SimpleLevelCheck* checkPage)
{
    page = checkPage;
}

void SLProcess()
{
    if (!flagCommPortReady())
        return;
    if (flagPrinting) {
        PrinterLink::instance().showMessage(QStringLiteral("Can't do this while printing!"));
        return;
    }

    // Coordinates are absolute throughout. After homing the nozzle travels
    // to beside the first position, goes down to its test height and slides
    // across onto it; the next two are reached by lifting to Z2, travelling
    // and lowering to the test height, so the nozzle never drags across the
    // bed.
    switch (SLStep) {
    case 0:
        if (page) {
            page->BevelButton1()->setText(QStringLiteral("Check First Position"));
            page->FailButton()->setEnabled(true);
            page->PagePanel1()->setValue(1);
        }
        break;
    case 1:
        if (!sendStepLines({ QStringLiteral("G28"), QStringLiteral("G1 F2000 X205 Y125"),
                QStringLiteral("G1 F1500 Z1"), QStringLiteral("G1 F1500 X195 Y125") }))
            return;
        showCheckPage(2, "Yes");
        break;
    case 2:
        if (!sendStepLines({ QStringLiteral("G1 F1500 Z2"), QStringLiteral("G1 F2000 X20 Y220"),
                QStringLiteral("G1 F1500 Z0.2") }))
            return;
        showCheckPage(3, "Yes");
        break;
    case 3:
        if (!sendStepLines({ QStringLiteral("G1 F1500 Z2"), QStringLiteral("G1 F2000 X20 Y20"),
                QStringLiteral("G1 F1500 Z-0.05") }))
            return;
        showCheckPage(4, "Yes - Start Printing");
        break;
    case 4:
        // Home, then motors off, before the flow moves on to heating.
        if (!sendStepLines({ QStringLiteral("G28"), QStringLiteral("M84") }))
            return;
        if (page) {
            page->BevelButton1()->setEnabled(false);
            page->BevelButton1()->setText(QStringLiteral("Check Complete"));
        }
        gStep = 6;
        gShowStep();
        break;
    default:
        break;
    }
    ++SLStep;
}

void SLProcessReset()
{
    if (page) {
        page->BevelButton1()->setText(QStringLiteral("Begin Quick Check"));
        page->BevelButton1()->setEnabled(true);
        page->PagePanel1()->setValue(0);
    }
    SLStep = 0;
    UseQuicker = true;
    gStep = 4;
    gShowStep();
    if (page)
        page->FailButton()->setEnabled(false);
}

} // namespace Globals
