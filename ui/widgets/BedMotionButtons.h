#pragma once

#include "ui/kit/scaleableContainerControl.h"

class QString;
class ScaleableLabel;
class scaleableBevelButton;

// The "Bed Height" panel: jogs the bed up or down by 1, 0.1 or 0.01 mm. Every
// click, moved or not, enables the one-screen page's main button, so that a
// levelling step waiting for the user to touch the bed can go on. Levelling
// pages embed it and switch it on and off as a whole.
class BedMotionButtons : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit BedMotionButtons(QWidget* parent);

    ScaleableLabel* Label1() const { return m_Label1; }
    ScaleableLabel* Label2() const { return m_Label2; }
    scaleableBevelButton* MoveDown() const { return m_MoveDown; }
    scaleableBevelButton* MoveDown10th() const { return m_MoveDown10th; }
    scaleableBevelButton* MoveUp() const { return m_MoveUp; }
    scaleableBevelButton* MoveUp10th() const { return m_MoveUp10th; }
    ScaleableLabel* Label3() const { return m_Label3; }
    scaleableBevelButton* MoveDown100th() const { return m_MoveDown100th; }
    scaleableBevelButton* MoveUp100th() const { return m_MoveUp100th; }
    ScaleableLabel* Label4() const { return m_Label4; }

    void MoveDown_Action();
    void MoveDown10th_Action();
    void MoveUp_Action();
    void MoveUp10th_Action();
    void MoveDown100th_Action();
    void MoveUp100th_Action();

private:
    // One relative Z move of the distance as written, then the main button.
    void moveBed(const QString& distance);

    ScaleableLabel* m_Label1;
    ScaleableLabel* m_Label2;
    scaleableBevelButton* m_MoveDown;
    scaleableBevelButton* m_MoveDown10th;
    scaleableBevelButton* m_MoveUp;
    scaleableBevelButton* m_MoveUp10th;
    ScaleableLabel* m_Label3;
    scaleableBevelButton* m_MoveDown100th;
    scaleableBevelButton* m_MoveUp100th;
    ScaleableLabel* m_Label4;
};
