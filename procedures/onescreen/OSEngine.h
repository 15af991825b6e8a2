#pragma once

#include <QString>

// The inside of the one-screen procedure's engine: its three phases and what
// they share (the command lines, the writes to the page, the measured
// heights). Only the procedure's own files use it.
namespace OSEngine {

// --- The phases ------------------------------------------------------------------
// One step of a phase. Each returns false when the link dropped during the
// step: the disconnection has reset the procedure, and nothing of the click
// may land on top of that.
bool checkingPass();
bool levelingTour();
bool startingHeight();

// --- Command lines -----------------------------------------------------------------
// Sends one line as a command of its own and tells whether the link still
// stands afterwards: a step stops at the first line that drops it, where a
// list sent at once would go on. A line the write path refused while
// printing leaves the link up, and the step goes on.
bool send(const QString& line);
// The move "G1 F2000 X<x> Y<y>" to a position (1 centre, 2 to 5 corners):
// the line, and the line sent.
QString xyMoveLine(int position);
bool sendXYMove(int position);
// "G1 F2000 Z<height>", absolute.
bool sendZMove(double height);
// "M503": the printer reports its settings, and the reply parser takes the
// Z offset from them. Remembers the moment, so the save can tell a report
// that answers it from an older one.
bool askForSettings();
// Whether a Z-offset report has arrived since the last askForSettings().
bool settingsReportedSinceQuery();
// Whether the printer has answered that "M503" (its "ok" has come), with a
// report or without one.
bool settingsQueryAnswered();

// Millimetres as a command line writes them: whole thousandths, no exponent,
// no trailing zeros. Reports carry two decimals, so this drops only the
// tails of binary arithmetic (10.37 - 10.36 is 0.009999999999999787).
QString millimetreText(double mm);
// A height in whole thousandths of a millimetre, the unit heights are
// compared in: in doubles 0.17 - 0.12 is 0.05000000000000002, above a
// tolerance of 0.05 that it equals.
int thousandths(double mm);

// --- Positions ---------------------------------------------------------------------
double positionX(int position);
double positionY(int position);
// The corner's Z offset; none at the centre.
double zOffset(int position);
// The height value of a position (Globals::OSPosition1Z to OSPosition5Z).
double& measuredHeight(int position);

// --- The page ----------------------------------------------------------------------
// Each does nothing while no page is built.
void showPage(int page);
void setCaption(const QString& caption);
void setStatus(const QString& status);
void setMainButtonEnabled(bool enabled);
// Switches the bed-motion panel until the next page selection, whose rule
// switches it again.
void setBedPanelEnabled(bool enabled);

} // namespace OSEngine
