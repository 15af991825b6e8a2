#pragma once

#include "ui/kit/scaleableContainerControl.h"

class BedMotionButtons;
class FourCornerPositionButtons;
class QPainter;
class ScaleableLabel;
class scaleableCanvas;

// The taper-gauge twin of the second levelling page: where the notches
// differed, the bed is brought to the feeler gauge at one corner and the
// corner closest to the nozzle is found.
class FourCorner2FeelerVask : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit FourCorner2FeelerVask(QWidget* parent);

    FourCornerPositionButtons* FourCornerPositionButtons1() const { return m_FourCornerPositionButtons1; }
    BedMotionButtons* BedMotionButtons1() const { return m_BedMotionButtons1; }
    ScaleableLabel* Label1() const { return m_Label1; }
    scaleableCanvas* BedLeveling1Canvas() const { return m_BedLeveling1Canvas; }
    ScaleableLabel* ScaleableLabel1() const { return m_ScaleableLabel1; }

    void BedLeveling1Canvas_Paint(QPainter& g);

private:
    FourCornerPositionButtons* m_FourCornerPositionButtons1;
    BedMotionButtons* m_BedMotionButtons1;
    ScaleableLabel* m_Label1;
    scaleableCanvas* m_BedLeveling1Canvas;
    ScaleableLabel* m_ScaleableLabel1;
};
