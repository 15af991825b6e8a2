#pragma once

#include "ui/kit/scaleableContainerControl.h"

class ScaleablePushButton;
class scaleableCheckBox;

// Four large numbered buttons laid out as a plan of the bed (4 and 3 at the
// back, 1 and 2 at the front) that take the nozzle to one corner each, so
// that the user can check the gap there with a feeler gauge. Each move lifts
// first and lowers after, so the nozzle cannot scratch a bed that is not
// level.
//
// The panel is hidden until its host shows it; each host gives it its place,
// size and enabled state.
class FourCornerPositionButtons : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit FourCornerPositionButtons(QWidget* parent);

    ScaleablePushButton* FBPosition1() const { return m_FBPosition1; }
    ScaleablePushButton* FBPosition2() const { return m_FBPosition2; }
    ScaleablePushButton* FBPosition3() const { return m_FBPosition3; }
    ScaleablePushButton* FBPosition4() const { return m_FBPosition4; }
    scaleableCheckBox* LiftBetweenPosition() const { return m_LiftBetweenPosition; }

    void FBPosition1_Action();
    void FBPosition2_Action();
    void FBPosition3_Action();
    void FBPosition4_Action();

    // The corners in printer coordinates (mm) and the feed of the corner
    // moves (mm/min), shared by every panel.
    static int FBPosition1X;
    static int FBPosition1Y;
    static int FBPosition2X;
    static int FBPosition2Y;
    static int FBPosition3X;
    static int FBPosition3Y;
    static int FBPosition4X;
    static int FBPosition4Y;
    static int FCXYspeed;

private:
    void moveToCorner(int x, int y);

    ScaleablePushButton* m_FBPosition1;
    ScaleablePushButton* m_FBPosition2;
    ScaleablePushButton* m_FBPosition3;
    ScaleablePushButton* m_FBPosition4;
    scaleableCheckBox* m_LiftBetweenPosition;
};
