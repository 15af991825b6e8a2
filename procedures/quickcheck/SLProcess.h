#pragma once

class SimpleLevelCheck;

// The quick level check: the nozzle is placed at three positions in turn and
// the user confirms each with the feeler gauge. Whether the levelling step
// offers it at all is Globals::UseQuicker (ui/shell/ShellState.h).
namespace Globals {

// The clicks handled so far, and so the next one: 0 before the first click,
// 4 before the last, 5 once the check is complete. Only the page's hidden
// duplicate of the main button takes it past 5; those clicks do nothing else.
extern int& SLStep;

// One click of the page's main button: the lines of the current step, then
// the page, then the flow. Not connected, the click is ignored without a
// word. While a print runs it is refused with one message and nothing is
// sent or changed: the moves would be refused, and the last step's "M84"
// would switch the motors off in the middle of the print. When a line of
// the step does not reach the printer (the link dropped on the way) the
// step counts as not done: the page keeps asking what it asked before and
// the next click repeats the step. The check keeps its place over a
// disconnection, but the printer restarts with every connection: the first
// click after one that moves the nozzle sends "G28" before its own lines.
void SLProcess();

// Back to the start of the check on step 4 of the flow, without moving the
// printer and whether connected or not.
void SLProcessReset();

// The page the check writes; the page announces itself when it is built and
// withdraws when it goes. Without one the check still counts its steps and
// moves the flow.
SimpleLevelCheck* SLPage();
void setSLPage(SimpleLevelCheck* page);

} // namespace Globals
