#pragma once

#include "procedures/quickcheck/FourCornerFeelerPage.h"

class QPainter;
class ScaleableLabel;
class scaleableCanvas;

// Feeler-gauge levelling, third page: the bed set to the gauge at its
// highest corner, then the levelling screws of the other three turned until
// every corner meets the gauge alike. Controls in creation order: the two
// panels, Label1 to Label4, LevelingScrewsCanvas.
class FourCorner3Feeler : public FourCornerFeelerPage {
    Q_OBJECT
public:
    explicit FourCorner3Feeler(QWidget* parent);

    ScaleableLabel* Label1() const { return m_Label1; }
    ScaleableLabel* Label2() const { return m_Label2; }
    ScaleableLabel* Label3() const { return m_Label3; }
    ScaleableLabel* Label4() const { return m_Label4; }
    scaleableCanvas* LevelingScrewsCanvas() const { return m_LevelingScrewsCanvas; }

    void LevelingScrewsCanvas_Paint(QPainter& g);

private:
    ScaleableLabel* m_Label1;
    ScaleableLabel* m_Label2;
    ScaleableLabel* m_Label3;
    ScaleableLabel* m_Label4;
    scaleableCanvas* m_LevelingScrewsCanvas;
};
