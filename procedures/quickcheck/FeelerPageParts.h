#pragma once

#include <QRect>
#include <QStringList>

class BedMotionButtons;
class FourCornerPositionButtons;

// What the quick check, the feeler-gauge levelling pages and the
// starting-height pages do alike: the way the pages embed the two panels and
// the way a click talks to the printer.
namespace feeler {

void embedBedPanel(BedMotionButtons* panel, const QRect& place, bool enabled);
// The corner panel is laid out for 220 by 246; the pages give it less room,
// so its buttons shrink with it and stay whole and clickable.
void embedCornerPanel(FourCornerPositionButtons* panel, const QRect& place, bool enabled);

// Without a printer a click shows "Not Connected!" and then looks again: a
// connection made while the box was up lets the click go on.
bool connectedAfterAsking();

// Sends the lines one after another, each with the ordinary reply time-out,
// without waiting for the printer's answers. All are tried even after one is
// refused (the write path tells each refusal); true only if every one was
// written, so that a page changes what it shows only for a click that
// reached the printer.
bool sendFeelerLines(const QStringList& lines);

} // namespace feeler
