#pragma once

#include "ui/kit/scaleableContainerControl.h"

class BedMotionButtons;
class FourCornerPositionButtons;
class ScaleableLabel;
class ScaleablePushButton;

// The taper-gauge twin of the first levelling page: the same positioning,
// with the panels usable from the start, and the gap under the nozzle
// measured with the notches of the tapered gauge.
class FourCorner1FeelerVask : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit FourCorner1FeelerVask(QWidget* parent);

    ScaleableLabel* Label1() const { return m_Label1; }
    ScaleablePushButton* PositionButton() const { return m_PositionButton; }
    ScaleableLabel* Label2() const { return m_Label2; }
    FourCornerPositionButtons* FourCornerPositionButtons1() const { return m_FourCornerPositionButtons1; }
    BedMotionButtons* BedMotionButtons1() const { return m_BedMotionButtons1; }
    ScaleableLabel* Label3() const { return m_Label3; }
    ScaleableLabel* Label4() const { return m_Label4; }

    void PositionButton_Action();

private:
    ScaleableLabel* m_Label1;
    ScaleablePushButton* m_PositionButton;
    ScaleableLabel* m_Label2;
    FourCornerPositionButtons* m_FourCornerPositionButtons1;
    BedMotionButtons* m_BedMotionButtons1;
    ScaleableLabel* m_Label3;
    ScaleableLabel* m_Label4;
};
