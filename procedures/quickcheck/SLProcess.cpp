#include "procedures/quickcheck/SLProcess.h"

#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "procedures/quickcheck/SimpleLevelCheck.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/shell/ShellState.h"

#include <QPointer>
#include <initializer_list>

namespace Globals {

int SLStep = 0;

namespace {

QPointer<SimpleLevelCheck> page;

// The lines of one step, back to back: the printer queues them, so none
// waits for the reply to the one before. All of them are offered to the
// write path even after one has failed, which then tells the user once per
// line; the step is done only when every line went out.
bool sendLines(std::initializer_list<const char*> lines)
{
    bool allSent = true;
    for (const char* line : lines) {
        if (!serialWrite(QLatin1String(line), 45))
            allSent = false;
    }
    return allSent;
}

void showCheckPage(int pageIndex, const char* caption)
{
    if (!page)
        return;
    page->BevelButton1()->setText(QLatin1String(caption));
    page->PagePanel1()->setValue(pageIndex);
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
        if (!sendLines({ "G28\n", "G1 F2000 X205 Y125\n", "G1 F1500 Z1\n", "G1 F1500 X195 Y125\n" }))
            return;
        showCheckPage(2, "Yes");
        break;
    case 2:
        if (!sendLines({ "G1 F1500 Z2\n", "G1 F2000 X20 Y220\n", "G1 F1500 Z0.2\n" }))
            return;
        showCheckPage(3, "Yes");
        break;
    case 3:
        if (!sendLines({ "G1 F1500 Z2\n", "G1 F2000 X20 Y20\n", "G1 F1500 Z-0.05\n" }))
            return;
        showCheckPage(4, "Yes - Start Printing");
        break;
    case 4:
        // Home, then motors off, before the flow moves on to heating.
        if (!sendLines({ "G28\n", "M84\n" }))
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
