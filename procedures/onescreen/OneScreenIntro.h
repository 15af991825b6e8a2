#pragma once

#include "ui/kit/scaleableContainerControl.h"

class QPainter;
class ScaleableLabel;
class scaleableCanvas;

// The page before the one-screen procedure: the two hardware checks that
// follow, one sentence on each, beside a picture. It has no buttons; Next
// leads on from it.
class OneScreenIntro : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit OneScreenIntro(QWidget* parent);

    ScaleableLabel* Label1() const { return m_Label1; }
    ScaleableLabel* Label2() const { return m_Label2; }
    ScaleableLabel* Label3() const { return m_Label3; }
    ScaleableLabel* Label4() const { return m_Label4; }
    ScaleableLabel* Label5() const { return m_Label5; }
    scaleableCanvas* Canvas1() const { return m_Canvas1; }

    void Canvas1_Paint(QPainter& g);

private:
    ScaleableLabel* m_Label1;
    ScaleableLabel* m_Label2;
    ScaleableLabel* m_Label3;
    ScaleableLabel* m_Label4;
    ScaleableLabel* m_Label5;
    scaleableCanvas* m_Canvas1;
};
