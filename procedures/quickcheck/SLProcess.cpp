#include "procedures/quickcheck/SLProcess.h"

#include "link/Globals.h"
#include "link/LinkTexts.h"
#include "procedures/quickcheck/SimpleLevelCheck.h"
#include "ui/shell/ShellState.h"

#include <QPointer>

namespace Globals {

namespace {

// The start value of every value SLProcessReset() puts back, written once.
struct SLValues {
    int SLStep = 0;
};

SLValues values;

} // namespace

int& SLStep = values.SLStep;

namespace {

QPointer<SimpleLevelCheck> page;

// The connection on which the check last homed the printer; 0 for none.
int homedOnConnection = 0;

// What each click that moves the printer sends, by the step it makes (1 to
// 4). Coordinates are absolute throughout. After homing the nozzle travels
// to beside the first position, goes down to its test height and slides
// across onto it; the next two are reached by lifting to Z2, travelling and
// lowering to the test height, so the nozzle never drags across the bed. The
// last step homes, then switches the motors off before the flow moves on to
// heating.
QStringList stepLines(int step)
{
    switch (step) {
    case 1:
        return { QStringLiteral("G28"), QStringLiteral("G1 F2000 X205 Y125"), QStringLiteral("G1 F1500 Z1"),
            QStringLiteral("G1 F1500 X195 Y125") };
    case 2:
        return { QStringLiteral("G1 F1500 Z2"), QStringLiteral("G1 F2000 X20 Y220"),
            QStringLiteral("G1 F1500 Z0.2") };
    case 3:
        return { QStringLiteral("G1 F1500 Z2"), QStringLiteral("G1 F2000 X20 Y20"),
            QStringLiteral("G1 F1500 Z-0.05") };
    case 4:
        return { QStringLiteral("G28"), QStringLiteral("M84") };
    default:
        return {};
    }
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
    if (!sendLines(lines))
        return false;
    homedOnConnection = ConnectionCount;
    return true;
}

// The check's writes to its page; each does nothing while no page is built.
void showPage(int pageIndex)
{
    if (page)
        page->showPage(pageIndex);
}

void setCaption(const char* caption)
{
    if (page)
        page->setCaption(QLatin1String(caption));
}

void setMainButtonEnabled(bool enabled)
{
    if (page)
        page->setMainButtonEnabled(enabled);
}

void setFailButtonEnabled(bool enabled)
{
    if (page)
        page->setFailButtonEnabled(enabled);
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
        showMessage(LinkTexts::whilePrinting);
        return;
    }

    switch (SLStep) {
    case 0:
        setCaption("Check First Position");
        setFailButtonEnabled(true);
        showPage(1);
        break;
    case 1:
    case 2:
    case 3:
        if (!sendStepLines(stepLines(SLStep)))
            return;
        setCaption(SLStep == 3 ? "Yes - Start Printing" : "Yes");
        showPage(SLStep + 1);
        break;
    case 4:
        if (!sendStepLines(stepLines(SLStep)))
            return;
        setMainButtonEnabled(false);
        setCaption("Check Complete");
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
    setCaption("Begin Quick Check");
    setMainButtonEnabled(true);
    showPage(0);
    values = {};
    UseQuicker = true;
    gStep = 4;
    gShowStep();
    setFailButtonEnabled(false);
}

} // namespace Globals
