/*
 * Stores the shared step values in one struct and exposes them as references in Globals. Writing
 * through a reference changes the struct, and gShowStep() hands over to the installed Shell.
 */
#include "ui/shell/ShellState.h"

#include "ui/shell/Shell.h"

namespace Globals {

namespace {

// The start value of every value resetShellState() puts back, written once.
struct ShellValues {
    int gStep = 1;
    int gNumberOfSteps = 8;
    int gLevelStep = 4;
    int gZEndstopStep = 4;
    int gLoadFilamentNumberOfStepsBeforePrint = 2;
    bool gHasClickedYes = false;
    QColor gDisabledColor { 0x7F, 0x7F, 0x7F };
    bool UseTaper = false;
    bool UseQuicker = true;
    double gMoveIncrement = 1.0;
};

ShellValues values;

} // namespace

int& gStep = values.gStep;
int& gNumberOfSteps = values.gNumberOfSteps;
int& gLevelStep = values.gLevelStep;
int& gZEndstopStep = values.gZEndstopStep;
int& gLoadFilamentNumberOfStepsBeforePrint = values.gLoadFilamentNumberOfStepsBeforePrint;
bool& gHasClickedYes = values.gHasClickedYes;
QColor& gDisabledColor = values.gDisabledColor;
bool& UseTaper = values.UseTaper;
bool& UseQuicker = values.UseQuicker;
double& gMoveIncrement = values.gMoveIncrement;

void gShowStep()
{
    Shell::instance().showStep();
}

void resetShellState()
{
    // Assigns into the same object, so the references above stay bound. A gStep of 6 goes back to
    // 1, its initialiser in ShellValues.
    values = {};
}

} // namespace Globals
