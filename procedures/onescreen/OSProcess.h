#pragma once

class OneScreen;

// The one-screen levelling procedure: what it knows between the clicks of its
// page's main button, its engine and its reset.
namespace Globals {

// --- Phase and progress -------------------------------------------------------
// At most one phase flag is set; a click runs the phases in the order
// checking, levelling, starting height, so a phase that hands over lets the
// next one make its first step in the same click.
extern bool& OSChecking;
extern bool& OSLeveling;
extern bool& OSSettingStartingHeight;
// The nozzle stands at the bed centre; the next click saves the Z offset.
extern bool& OSAtStartingHeight;
// Where the nozzle stands in the active phase (1 centre, 2 to 5 corners);
// 0 before the phase has made its first move.
extern int& OSPositionCurrent;
// Corner-to-corner moves made on the levelling tour (0 to 7).
extern int& OSLevelingTripSteps;
// The highest corner (2 to 5), 0 while none is chosen, and its height (mm).
extern int& OSPositionHighest;
extern double& OSPositionHighestZ;

// --- Results of the check -------------------------------------------------------
extern bool& OSStartingHeightIsCorrect;
extern bool& OSBedIsLevel;
// The height measured at each position (mm): the Z the printer reported when
// the user clicked there, less the corner's offset. A larger Z means the bed
// stands lower, so the largest corner height is the highest corner.
extern double& OSPosition1Z;
extern double& OSPosition2Z;
extern double& OSPosition3Z;
extern double& OSPosition4Z;
extern double& OSPosition5Z;

// --- Positions (absolute printer coordinates, mm) --------------------------------
// 1 is the bed centre, 2 to 5 the corners, which the check visits in that
// order and the levelling tour in the cycle 2, 3, 4, 5, 2, ...
inline constexpr double OSPosition1X = 100;
inline constexpr double OSPosition1Y = 125;
inline constexpr double OSPosition2X = 20;
inline constexpr double OSPosition2Y = 50;
inline constexpr double OSPosition3X = 180;
inline constexpr double OSPosition3Y = 30;
inline constexpr double OSPosition4X = 180;
inline constexpr double OSPosition4Y = 230;
inline constexpr double OSPosition5X = 20;
inline constexpr double OSPosition5Y = 210;
inline constexpr double OSPosition2ZOffset = 0;
inline constexpr double OSPosition3ZOffset = 0;
inline constexpr double OSPosition4ZOffset = 0;
inline constexpr double OSPosition5ZOffset = 0;
// The bed is lowered to this Z before the nozzle travels between positions.
inline constexpr double OSPositionZSafe = 3;

// One step of the procedure; the page's main button runs it once per click.
// It does nothing at all while not connected, and refuses a hot printer with
// a message. A step whose write drops the link stops there: the
// disconnection has put the procedure back to its beginning.
void OSProcess();

// Back to the procedure's first state: Next enabled, the page on its first
// instruction with the main button ready. While connected it also asks the
// printer for its stored settings ("M503"), whose Z offset the procedure
// starts from; inside the disconnection steps it sends nothing. The status
// text and the last reported Z offset stay as they are.
void OSProcessReset();

// The same reset, asking the printer nothing: what the printer link runs
// when a connection ends and when one begins. A printer that has just
// started (one that restarted on the open port too) is homed nowhere, so
// nothing the procedure moved to or measured holds any more.
void OSProcessResetOnConnectionChange();

// The page the procedure writes; the page announces itself when it is built
// and withdraws when it goes. Without one the procedure still enables Next
// and asks for the settings.
OneScreen* OSPage();
void setOSPage(OneScreen* page);

// Enables the page's main button, the one way to it from outside the
// procedure: every bed-motion panel, wherever it is hosted, asks for it
// after each click. Nothing while no page is built.
void OSEnableMainButton();

} // namespace Globals
