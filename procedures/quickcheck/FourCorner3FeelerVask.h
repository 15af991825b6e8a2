#pragma once

#include "procedures/quickcheck/FourCornerFeelerPage.h"

class QPainter;
class ScaleableLabel;
class scaleableCanvas;

// The taper-gauge twin of the third levelling page: the same screw
// levelling, told more briefly. Controls in creation order: the two panels,
// Label1 to Label4, LevelingScrewsCanvas.
class FourCorner3FeelerVask : public FourCornerFeelerPage {
    Q_OBJECT
public:
    explicit FourCorner3FeelerVask(QWidget* parent);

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
