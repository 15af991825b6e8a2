#pragma once

#include "procedures/quickcheck/FourCornerFeelerPage.h"

class QPainter;
class ScaleableLabel;
class scaleableCanvas;

// The taper-gauge twin of the second levelling page: where the notches
// differed, the bed is brought to the feeler gauge at one corner and the
// corner closest to the nozzle is found. Controls in creation order: the
// two panels, Label1, BedLeveling1Canvas, ScaleableLabel1.
class FourCorner2FeelerVask : public FourCornerFeelerPage {
    Q_OBJECT
public:
    explicit FourCorner2FeelerVask(QWidget* parent);

    ScaleableLabel* Label1() const { return m_Label1; }
    scaleableCanvas* BedLeveling1Canvas() const { return m_BedLeveling1Canvas; }
    ScaleableLabel* ScaleableLabel1() const { return m_ScaleableLabel1; }

    void BedLeveling1Canvas_Paint(QPainter& g);

private:
    ScaleableLabel* m_Label1;
    scaleableCanvas* m_BedLeveling1Canvas;
    ScaleableLabel* m_ScaleableLabel1;
};
