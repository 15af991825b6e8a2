#pragma once

#include "ui/kit/scaleableContainerControl.h"

class BedMotionButtons;
class FourCornerPositionButtons;
class QPainter;
class ScaleableLabel;
class scaleableCanvas;

// The taper-gauge twin of the third levelling page: the same screw
// levelling, told more briefly.
class FourCorner3FeelerVask : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit FourCorner3FeelerVask(QWidget* parent);

    FourCornerPositionButtons* FourCornerPositionButtons1() const { return m_FourCornerPositionButtons1; }
    BedMotionButtons* BedMotionButtons1() const { return m_BedMotionButtons1; }
    ScaleableLabel* Label1() const { return m_Label1; }
    ScaleableLabel* Label2() const { return m_Label2; }
    ScaleableLabel* Label3() const { return m_Label3; }
    ScaleableLabel* Label4() const { return m_Label4; }
    scaleableCanvas* LevelingScrewsCanvas() const { return m_LevelingScrewsCanvas; }

    void LevelingScrewsCanvas_Paint(QPainter& g);

private:
    FourCornerPositionButtons* m_FourCornerPositionButtons1;
    BedMotionButtons* m_BedMotionButtons1;
    ScaleableLabel* m_Label1;
    ScaleableLabel* m_Label2;
    ScaleableLabel* m_Label3;
    ScaleableLabel* m_Label4;
    scaleableCanvas* m_LevelingScrewsCanvas;
};
