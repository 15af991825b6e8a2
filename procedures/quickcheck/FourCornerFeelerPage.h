#pragma once

#include "ui/kit/scaleableContainerControl.h"

class BedMotionButtons;
class FourCornerPositionButtons;
class QRect;
class ScaleablePushButton;

// What the six four-corner levelling pages, the feeler-gauge pages and
// their taper-gauge twins, have alike: the design size, the two embedded
// panels every move of the printer from these pages goes through, and the
// "Position Platform" button of the two first pages with what it does. Each
// page creates its controls in its own order, the panels among them.
class FourCornerFeelerPage : public scaleableContainerControl {
    Q_OBJECT
public:
    FourCornerPositionButtons* FourCornerPositionButtons1() const { return m_FourCornerPositionButtons1; }
    BedMotionButtons* BedMotionButtons1() const { return m_BedMotionButtons1; }

protected:
    explicit FourCornerFeelerPage(QWidget* parent);

    // Creates the corner panel, then the bed-height panel, at their places;
    // both usable, or both waiting for "Position Platform".
    void addPanels(const QRect& corners, const QRect& bed, bool enabled);

    // Creates "Position Platform" at its place.
    ScaleablePushButton* addPositionButton(const QRect& place);

    // "Position Platform": home, go to the levelling start position and give
    // the motors ten minutes before they let go; the panels open once the
    // printer has all of it.
    void positionForLeveling();

private:
    FourCornerPositionButtons* m_FourCornerPositionButtons1 = nullptr;
    BedMotionButtons* m_BedMotionButtons1 = nullptr;
};
