#pragma once

#include <QColor>

// The Get Started flow's shared values and the jog step, beside the printer
// link's values in the same namespace.
namespace Globals {

extern int& gStep;
extern int& gNumberOfSteps;
extern int& gLevelStep;
extern int& gZEndstopStep;
extern int& gLoadFilamentNumberOfStepsBeforePrint;
extern bool& gHasClickedYes;
// The colour of the step labels that are not the current one.
extern QColor& gDisabledColor;
// The feeler-gauge pages are swapped for their taper-gauge twins.
extern bool& UseTaper;
// The quick level check stands in for the full one-screen procedure.
extern bool& UseQuicker;
// Jog step of the Advanced tab's arrows, millimetres.
extern double& gMoveIncrement;

// Shows the page of the current step on the main window (the main window's
// step driver, reached through the installed Shell).
void gShowStep();

// Every value above back to its start value (tests run many cases in one
// program).
void resetShellState();

} // namespace Globals
