#pragma once

#include "ui/kit/scaleableContainerControl.h"

class BedMotionButtons;
class FourCornerPositionButtons;
class QPainter;
class ScaleableLabel;
class scaleableCanvas;

// Feeler-gauge levelling, second page: the bed brought up to the gauge at
// one corner and the other corners compared with it.
class FourCorner2Feeler : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit FourCorner2Feeler(QWidget* parent);

    FourCornerPositionButtons* FourCornerPositionButtons1() const { return m_FourCornerPositionButtons1; }
    BedMotionButtons* BedMotionButtons1() const { return m_BedMotionButtons1; }
    ScaleableLabel* Label1() const { return m_Label1; }
    ScaleableLabel* Label2() const { return m_Label2; }
    ScaleableLabel* Label3() const { return m_Label3; }
    scaleableCanvas* BedLeveling1Canvas() const { return m_BedLeveling1Canvas; }
    ScaleableLabel* ScaleableLabel1() const { return m_ScaleableLabel1; }

    void BedLeveling1Canvas_Paint(QPainter& g);

private:
    FourCornerPositionButtons* m_FourCornerPositionButtons1;
    BedMotionButtons* m_BedMotionButtons1;
    ScaleableLabel* m_Label1;
    ScaleableLabel* m_Label2;
    ScaleableLabel* m_Label3;
    scaleableCanvas* m_BedLeveling1Canvas;
    ScaleableLabel* m_ScaleableLabel1;
};
