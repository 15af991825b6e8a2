// The levelling tour: twice round the four corners from the highest one. At
// the highest corner the user brings the bed to the nozzle, and that height
// is the target; at each lower corner the nozzle stops at the target height
// and the user tightens that corner's levelling screw until the bed meets it.

#include "link/Globals.h"
#include "platform/Numbers.h"
#include "procedures/onescreen/OSEngine.h"
#include "procedures/onescreen/OSProcess.h"

namespace OSEngine {

namespace {

// The tour makes eight stops: the highest corner, the three others, and the
// same again.
constexpr int lastTripStep = 7;

int nextCorner(int corner)
{
    return corner == 5 ? 2 : corner + 1;
}

QString tourStatus(int count)
{
    return QStringLiteral("Adjusting Bed Level ") + platform::numberText(count) + QStringLiteral("/8");
}

// Right after the check: to the highest corner, at the height measured there.
bool firstStep()
{
    setStatus(tourStatus(1));
    const int highest = Globals::OSPositionHighest;
    if (!sendZMove(Globals::OSPositionZSafe) || !sendXYMove(highest)
        || !sendZMove(Globals::OSPositionHighestZ))
        return false;
    Globals::OSPositionCurrent = highest;
    showPage(6);
    setCaption(QStringLiteral("Next Corner"));
    return true;
}

bool cornerStep(int at)
{
    // The user may have raised or lowered the highest corner again after
    // turning the others' screws: its new height is the target from now on.
    if (at == Globals::OSPositionHighest)
        Globals::OSPositionHighestZ = Globals::ZPosition() - zOffset(at);

    const int next = nextCorner(at);
    if (next == Globals::OSPositionHighest)
        showPage(Globals::OSLevelingTripSteps >= 3 ? 7 : 6);
    else
        showPage(8);

    if (Globals::OSLevelingTripSteps < lastTripStep) {
        Globals::OSPositionCurrent = next;
        ++Globals::OSLevelingTripSteps;
        // Relative: the bed drops 3 mm from wherever the user left it, so the
        // nozzle clears a corner that stands high before it travels.
        Globals::sendMove(QStringLiteral("Z"), QStringLiteral("3"), 0);
        if (!Globals::flagCommPortReady())
            return false;
        if (!sendXYMove(next) || !sendZMove(Globals::OSPositionHighestZ + zOffset(next)))
            return false;
        setCaption(QStringLiteral("Next Corner"));
        setStatus(tourStatus(Globals::OSLevelingTripSteps + 1));
        return true;
    }

    Globals::OSLeveling = false;
    Globals::OSSettingStartingHeight = true;
    // Levelling has moved the bed under the centre too: the starting height
    // is set afresh from the printer's current offset.
    if (!askForSettings())
        return false;
    showPage(9);
    setCaption(QStringLiteral("Begin Starting Height Adjustment"));
    setStatus(tourStatus(Globals::OSLevelingTripSteps + 1));
    return true;
}

} // namespace

bool levelingTour()
{
    const int at = Globals::OSPositionCurrent;
    if (at == 0)
        return firstStep();
    if (at >= 2 && at <= 5)
        return cornerStep(at);
    return true;
}

} // namespace OSEngine
