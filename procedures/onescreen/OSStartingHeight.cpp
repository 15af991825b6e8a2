// The starting-height adjustment: home, take the nozzle to the bed centre,
// let the user bring the bed up to it, then make that height the printer's
// Z 0 by changing the Z offset in its memory.

#include "link/Globals.h"
#include "procedures/onescreen/OSEngine.h"
#include "procedures/onescreen/OSProcess.h"
#include "ui/shell/Shell.h"

namespace OSEngine {

namespace {

const char* const waitForOffsetMessage = "The printer has not reported its Z offset yet.  Please wait a "
                                         "moment, then click \"Save Starting Height\" again.";
const char* const noOffsetMessage = "This printer does not report its starting height (its Z offset), so the "
                                    "starting height cannot be saved from here.  Click \"Next\" to go on.";

// Makes `offset` the printer's Z offset for good, then asks for the
// settings again, so that the next report is the offset just stored. Stops
// at a line that drops the link.
bool storeZOffset(double offset)
{
    return send(QStringLiteral("M206 Z") + millimetreText(offset)) && send(QStringLiteral("M500"))
        && askForSettings();
}

bool toTheCentre()
{
    if (!send(QStringLiteral("G28")) || !sendXYMove(1) || !sendZMove(Globals::OSPositionZSafe))
        return false;
    Globals::OSAtStartingHeight = true;
    showPage(10);
    setCaption(QStringLiteral("Save Starting Height"));
    setStatus(QStringLiteral("Adjusting Starting Height 1/1"));
    return true;
}

// Ends the phase: Next goes on, and neither input of the page stays open: a
// bed move would open the main button again, whose click would take no step
// and only disable Next.
void endPhase()
{
    Globals::OSAtStartingHeight = false;
    Globals::OSSettingStartingHeight = false;
    Shell::instance().setNextEnabled(true);
    setBedPanelEnabled(false);
    setMainButtonEnabled(false);
}

// The printer has answered "M503" without an offset this program can read
// (built without the setting, or reporting it in another form): there is
// nothing to compute a new one from, and waiting brings no report. Nothing
// is stored; the phase ends and the owner goes on. The page stays on the
// starting-height instruction, since the finished page would say that the
// height is set.
bool withoutOffset()
{
    Globals::showMessage(QString::fromUtf8(noOffsetMessage));
    endPhase();
    setStatus(QStringLiteral("The Starting Height was not saved."));
    return true;
}

bool save()
{
    // The new offset is computed from the old one, and "M500" makes it
    // permanent: an offset from before the last query (or none at all on a
    // first run) would store a wrong starting height for good.
    if (!settingsReportedSinceQuery()) {
        if (settingsQueryAnswered())
            return withoutOffset();
        Globals::showMessage(QString::fromUtf8(waitForOffsetMessage));
        return true;
    }

    // After homing Z the printer's Z 0 is then the height the user set.
    if (!storeZOffset(Globals::OldZOffset - Globals::ZPosition()))
        return false;
    showPage(11);
    endPhase();
    if (!send(QStringLiteral("G28 Z")))
        return false;
    setCaption(QStringLiteral("Done!"));
    setStatus(QStringLiteral("Done"));
    return true;
}

} // namespace

bool startingHeight()
{
    if (!Globals::OSAtStartingHeight)
        return toTheCentre();
    return save();
}

} // namespace OSEngine
