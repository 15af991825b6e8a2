#include "procedures/onescreen/OSProcess.h"

#include "link/Globals.h"
#include "procedures/onescreen/OSEngine.h"
#include "procedures/onescreen/OneScreen.h"
#include "ui/shell/Shell.h"

#include <QPointer>

namespace Globals {

namespace {

// The start value of every value OSProcessReset() puts back, written once.
struct OSValues {
    bool OSChecking = true;
    bool OSLeveling = false;
    bool OSSettingStartingHeight = false;
    bool OSAtStartingHeight = false;
    int OSPositionCurrent = 0;
    int OSLevelingTripSteps = 0;
    int OSPositionHighest = 0;
    double OSPositionHighestZ = 0;

    bool OSStartingHeightIsCorrect = false;
    bool OSBedIsLevel = false;
    double OSPosition1Z = 0;
    double OSPosition2Z = 0;
    double OSPosition3Z = 0;
    double OSPosition4Z = 0;
    double OSPosition5Z = 0;
};

OSValues values;

} // namespace

bool& OSChecking = values.OSChecking;
bool& OSLeveling = values.OSLeveling;
bool& OSSettingStartingHeight = values.OSSettingStartingHeight;
bool& OSAtStartingHeight = values.OSAtStartingHeight;
int& OSPositionCurrent = values.OSPositionCurrent;
int& OSLevelingTripSteps = values.OSLevelingTripSteps;
int& OSPositionHighest = values.OSPositionHighest;
double& OSPositionHighestZ = values.OSPositionHighestZ;

bool& OSStartingHeightIsCorrect = values.OSStartingHeightIsCorrect;
bool& OSBedIsLevel = values.OSBedIsLevel;
double& OSPosition1Z = values.OSPosition1Z;
double& OSPosition2Z = values.OSPosition2Z;
double& OSPosition3Z = values.OSPosition3Z;
double& OSPosition4Z = values.OSPosition4Z;
double& OSPosition5Z = values.OSPosition5Z;

namespace {
QPointer<OneScreen> page;
} // namespace

OneScreen* OSPage()
{
    return page;
}

void setOSPage(OneScreen* onePage)
{
    page = onePage;
}

void OSEnableMainButton()
{
    OSEngine::setMainButtonEnabled(true);
}

void OSProcess()
{
    if (!flagCommPortReady())
        return;
    Shell::instance().setNextEnabled(false);

    // Heights measured on a hot bed change as it cools.
    if (T0Current() > 40 || BedCurrent() > 40) {
        Globals::showMessage(QStringLiteral("We can't proceed while the printer is hot.  Please try again "
                                            "once both the hotend and bed have cooled down."));
        return;
    }

    // Not alternatives: a phase that hands over lets the next one make its
    // first step in the same click. A phase that lost the link stops the
    // click, since the disconnection has reset the procedure.
    if (OSChecking && !OSEngine::checkingPass())
        return;
    if (OSLeveling && !OSEngine::levelingTour())
        return;
    if (OSSettingStartingHeight)
        OSEngine::startingHeight();
}

void OSProcessResetOnConnectionChange()
{
    Shell::instance().setNextEnabled(true);

    // The page reads none of the values, so they all go back at once.
    values = {};

    // Page 0's rule switches the bed panel off and the main button on.
    OSEngine::showPage(0);
    OSEngine::setCaption(QStringLiteral("Begin Checking Starting Height"));

    OSEngine::setMainButtonEnabled(true);
}

void OSProcessReset()
{
    OSProcessResetOnConnectionChange();

    // The printer link resets without asking, so only the Reset button asks
    // a connected printer; the answer's Z offset arrives after this has
    // returned.
    if (flagCommPortReady())
        OSEngine::askForSettings();
}

} // namespace Globals
