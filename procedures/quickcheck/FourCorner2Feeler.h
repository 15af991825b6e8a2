#pragma once

#include "procedures/quickcheck/FourCornerFeelerPage.h"

class QPainter;
class ScaleableLabel;
class scaleableCanvas;

// Feeler-gauge levelling, second page: the bed brought up to the gauge at
// one corner and the other corners compared with it. Controls in creation
// order: the two panels, Label1, Label2, Label3, BedLeveling1Canvas,
// ScaleableLabel1.
class FourCorner2Feeler : public FourCornerFeelerPage {
    Q_OBJECT
public:
    explicit FourCorner2Feeler(QWidget* parent);

    ScaleableLabel* Label1() const { return m_Label1; }
    ScaleableLabel* Label2() const { return m_Label2; }
    ScaleableLabel* Label3() const { return m_Label3; }
    scaleableCanvas* BedLeveling1Canvas() const { return m_BedLeveling1Canvas; }
    ScaleableLabel* ScaleableLabel1() const { return m_ScaleableLabel1; }

    void BedLeveling1Canvas_Paint(QPainter& g);

private:
    ScaleableLabel* m_Label1;
    ScaleableLabel* m_Label2;
    ScaleableLabel* m_Label3;
    scaleableCanvas* m_BedLeveling1Canvas;
    ScaleableLabel* m_ScaleableLabel1;
};
