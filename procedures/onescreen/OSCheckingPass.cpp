// The checking pass: the starting height at the bed centre, then the heights
// of the four corners, then the verdict on the bed.

#include "link/Globals.h"
#include "platform/Numbers.h"
#include "procedures/onescreen/OSEngine.h"
#include "procedures/onescreen/OSProcess.h"
#include "ui/shell/Shell.h"

#include <algorithm>

namespace OSEngine {

namespace {

// A centre height strictly inside this many thousandths of a millimetre
// either way is the right starting height.
constexpr int startingHeightTolerance = 40;
// Corners whose heights spread over more than this are not level.
constexpr int levelTolerance = 50;

// The height at a position: the Z the printer last reported, which the user
// has brought the bed to, less the corner's offset.
void storeHeight(int at)
{
    measuredHeight(at) = Globals::ZPosition() - zOffset(at);
}

// Homes, then takes the nozzle to the bed centre with the bed at the safe
// height, in one move.
bool firstStep()
{
    if (!send(QStringLiteral("M84 S0")) || !send(QStringLiteral("G28")))
        return false;
    if (!send(xyMoveLine(1) + QStringLiteral(" Z") + millimetreText(Globals::OSPositionZSafe)))
        return false;
    Globals::OSPositionCurrent = 1;
    showPage(1);
    setCaption(QStringLiteral("Begin Checking Bed Level"));
    setStatus(QStringLiteral("Checking Starting Height 1/1"));
    return true;
}

// The click at the centre or at one of the first three corners: measures
// there, then lowers the bed and travels to the next corner.
bool measureAndMoveOn(int at)
{
    storeHeight(at);
    if (at == 1) {
        const int centre = thousandths(Globals::OSPosition1Z);
        if (centre > -startingHeightTolerance && centre < startingHeightTolerance)
            Globals::OSStartingHeightIsCorrect = true;
    }
    if (!sendZMove(Globals::OSPositionZSafe) || !sendXYMove(at + 1))
        return false;
    Globals::OSPositionCurrent = at + 1;
    showPage(2);
    setCaption(at == 4 ? QStringLiteral("Next") : QStringLiteral("Next Corner"));
    setStatus(QStringLiteral("Checking Bed Level ") + platform::numberText(at) + QStringLiteral("/4"));
    return true;
}

// The highest corner is the one measured at the largest Z; on equal heights
// the lower corner number wins.
void chooseHighestCorner()
{
    int highest = 2;
    for (int corner = 3; corner <= 5; ++corner) {
        if (thousandths(measuredHeight(corner)) > thousandths(measuredHeight(highest)))
            highest = corner;
    }
    Globals::OSPositionHighest = highest;
    Globals::OSPositionHighestZ = measuredHeight(highest);
}

// The click at the last corner judges the bed and hands over to the phase
// that comes next, or finishes the procedure.
bool endOfPass()
{
    storeHeight(5);
    int corners[4];
    for (int corner = 2; corner <= 5; ++corner)
        corners[corner - 2] = thousandths(measuredHeight(corner));
    const auto [lowest, highest] = std::minmax_element(std::begin(corners), std::end(corners));

    if (*highest - *lowest > levelTolerance) {
        Globals::OSBedIsLevel = false;
        Globals::OSStartingHeightIsCorrect = false;
        // The offset the starting height is computed from at the end.
        if (!askForSettings())
            return false;
        Globals::OSChecking = false;
        Globals::OSLeveling = true;
        showPage(4);
        setCaption(QStringLiteral("Begin Leveling"));
        setStatus(QStringLiteral("Adjusting Bed Level 0/8"));
    } else {
        Globals::OSBedIsLevel = true;
        if (Globals::OSStartingHeightIsCorrect) {
            // Nothing to change: the procedure is done, and only a reset
            // starts it again.
            showPage(3);
            Shell::instance().setNextEnabled(true);
            setMainButtonEnabled(false);
            if (!send(QStringLiteral("G28 Z")))
                return false;
            setCaption(QStringLiteral("Done!"));
            setStatus(QStringLiteral("Done."));
        } else {
            Globals::OSChecking = false;
            Globals::OSLeveling = false;
            Globals::OSSettingStartingHeight = true;
            if (!askForSettings())
                return false;
            showPage(5);
            setCaption(QStringLiteral("Begin Starting Height Adjustment"));
            setStatus(QStringLiteral("Adjusting Starting Height 0/1"));
        }
    }

    if (!Globals::OSBedIsLevel)
        chooseHighestCorner();
    Globals::OSPositionCurrent = 0;
    return true;
}

} // namespace

bool checkingPass()
{
    const int at = Globals::OSPositionCurrent;
    if (at == 0)
        return firstStep();
    if (at >= 1 && at <= 4)
        return measureAndMoveOn(at);
    if (at == 5)
        return endOfPass();
    return true;
}

} // namespace OSEngine
