#pragma once

#include <QRect>
#include <QStringList>

class BedMotionButtons;
class FourCornerPositionButtons;

// What the feeler-gauge levelling pages and the starting-height pages do
// alike: the way they embed the two panels, a click's question for the
// printer before it sends anything, and the way to the bed centre.
namespace feeler {

void embedBedPanel(BedMotionButtons* panel, const QRect& place, bool enabled);
// The corner panel is laid out for 220 by 246; the pages give it less room,
// so its buttons shrink with it and stay whole and clickable.
void embedCornerPanel(FourCornerPositionButtons* panel, const QRect& place, bool enabled);

// Without a printer a click shows "Not Connected!" and then looks again: a
// connection made while the box was up lets the click go on.
bool connectedAfterAsking();

// Homes Z, then X and Y, and brings the nozzle over the bed centre with the
// bed at `bedHeight` (mm): the place where the starting height is set and
// checked.
QStringList toTheCentreLines(int bedHeight);

} // namespace feeler

namespace Globals {

// The bed height (mm) the starting-height page and the first levelling page
// move to before the user brings the bed up to the nozzle.
inline constexpr int ZCalibrationStartPoint = 10;

} // namespace Globals
