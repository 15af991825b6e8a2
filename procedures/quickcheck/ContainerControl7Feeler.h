#pragma once

#include "ui/kit/scaleableContainerControl.h"

class BedMotionButtons;
class QPainter;
class QToolButton;
class ScaleableLabel;
class ScaleablePushButton;
class scaleableCanvas;

namespace Globals {

// The bed height (mm) the starting-height page and the first levelling page
// move to before the user brings the bed up to the nozzle.
inline constexpr int ZCalibrationStartPoint = 10;

} // namespace Globals

// The set-starting-height page: clears the printer's Z offset and brings the
// nozzle over the middle of the bed; the user raises the bed to the feeler
// gauge with the bed-height panel; "Set Starting Height" stores the height
// reached as the printer's new Z offset and moves the step flow on. That
// height means something only when measured after this page's positioning on
// the connection that stands: until then the set is refused with a message.
class ContainerControl7Feeler : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit ContainerControl7Feeler(QWidget* parent);

    ScaleablePushButton* PositionButton() const { return m_PositionButton; }
    ScaleableLabel* Label2() const { return m_Label2; }
    ScaleableLabel* Label5() const { return m_Label5; }
    ScaleableLabel* Label8() const { return m_Label8; }
    ScaleableLabel* Label6() const { return m_Label6; }
    ScaleableLabel* Label3() const { return m_Label3; }
    ScaleableLabel* Label10() const { return m_Label10; }
    QToolButton* MoveDown1() const { return m_MoveDown1; }
    QToolButton* MoveUp1() const { return m_MoveUp1; }
    QToolButton* MoveDown10th() const { return m_MoveDown10th; }
    QToolButton* MoveUp10th() const { return m_MoveUp10th; }
    ScaleablePushButton* ZEndstopButton() const { return m_ZEndstopButton; }
    ScaleableLabel* Label11() const { return m_Label11; }
    QToolButton* MoveDown100th() const { return m_MoveDown100th; }
    QToolButton* MoveUp100th() const { return m_MoveUp100th; }
    BedMotionButtons* BedMotionButtons1() const { return m_BedMotionButtons1; }
    scaleableCanvas* StartingHeightCanvas() const { return m_StartingHeightCanvas; }
    ScaleableLabel* Label1() const { return m_Label1; }
    ScaleableLabel* ScaleableLabel1() const { return m_ScaleableLabel1; }

    void PositionButton_Action();
    void MoveDown1_Action();
    void MoveUp1_Action();
    void MoveDown10th_Action();
    void MoveUp10th_Action();
    void ZEndstopButton_Action();
    void MoveDown100th_Action();
    void MoveUp100th_Action();
    void StartingHeightCanvas_Paint(QPainter& g);

private:
    ScaleablePushButton* m_PositionButton;
    ScaleableLabel* m_Label2;
    ScaleableLabel* m_Label5;
    ScaleableLabel* m_Label8;
    ScaleableLabel* m_Label6;
    ScaleableLabel* m_Label3;
    ScaleableLabel* m_Label10;
    QToolButton* m_MoveDown1;
    QToolButton* m_MoveUp1;
    QToolButton* m_MoveDown10th;
    QToolButton* m_MoveUp10th;
    ScaleablePushButton* m_ZEndstopButton;
    ScaleableLabel* m_Label11;
    QToolButton* m_MoveDown100th;
    QToolButton* m_MoveUp100th;
    BedMotionButtons* m_BedMotionButtons1;
    scaleableCanvas* m_StartingHeightCanvas;
    ScaleableLabel* m_Label1;
    ScaleableLabel* m_ScaleableLabel1;
    // The connection (Globals::ConnectionCount) on which the positioning
    // last reached the printer; 0 for none.
    int m_positionedOnConnection = 0;
};
