#include "ui/shell/ShellState.h"

#include "ui/shell/Shell.h"

namespace Globals {

int gStep = 1;
int gNumberOfSteps = 8;
int gLevelStep = 4;
int gZEndstopStep = 4;
int gLoadFilamentNumberOfStepsBeforePrint = 2;
bool gHasClickedYes = false;
QColor gDisabledColor(0x7F, 0x7F, 0x7F);
bool UseTaper = false;
bool UseQuicker = true;
double gMoveIncrement = 1.0;

void gShowStep()
{
    Shell::instance().showStep();
}

void resetShellState()
{
    gStep = 1;
    gNumberOfSteps = 8;
    gLevelStep = 4;
    gZEndstopStep = 4;
    gLoadFilamentNumberOfStepsBeforePrint = 2;
    gHasClickedYes = false;
    gDisabledColor = QColor(0x7F, 0x7F, 0x7F);
    UseTaper = false;
    UseQuicker = true;
    gMoveIncrement = 1.0;
}

} // namespace Globals
