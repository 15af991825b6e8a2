#pragma once

#include "ui/kit/scaleableContainerControl.h"

class QPainter;
class ScaleableLabel;
class ScaleablePushButton;
class scaleableBevelButton;
class scaleableCanvas;
class scaleablePagePanel;

// The quick level check page, offered in place of the full procedure: an
// introduction, the instructions and one question page per check position.
// The main button runs the check (Globals::SLProcess) one click at a time,
// "No" hands over to the full procedure and "Restart" starts again. The
// check writes the panel's page, the main button and "No", through the four
// functions below; nothing else here changes after it is built.
class SimpleLevelCheck : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit SimpleLevelCheck(QWidget* parent);
    ~SimpleLevelCheck() override;

    // A question's design text; the question pages show all three.
    static QString questionText(int question);

    // What the check (Globals::SLProcess) writes: the panel's page (0 the
    // introduction, 1 the instructions, 2 to 4 the questions), the main
    // button's caption and switch, and the switch of "No".
    void showPage(int page);
    void setCaption(const QString& caption);
    void setMainButtonEnabled(bool enabled);
    void setFailButtonEnabled(bool enabled);

    ScaleablePushButton* Reset() const { return m_Reset; }
    ScaleablePushButton* PushButton1() const { return m_PushButton1; }
    ScaleableLabel* StatusLabel() const { return m_StatusLabel; }
    ScaleablePushButton* FailButtonold() const { return m_FailButtonold; }
    scaleablePagePanel* PagePanel1() const { return m_PagePanel1; }
    ScaleableLabel* ScaleableLabel3() const { return m_ScaleableLabel3; }
    ScaleableLabel* ScaleableLabel2() const { return m_ScaleableLabel2; }
    ScaleableLabel* Label2() const { return m_Label2; }
    scaleableCanvas* SL1Picture1() const { return m_SL1Picture1; }
    ScaleableLabel* Label1() const { return m_Label1; }
    scaleableCanvas* SL1Picture2() const { return m_SL1Picture2; }
    ScaleableLabel* ScaleableLabel4() const { return m_ScaleableLabel4; }
    scaleableCanvas* SL2Picture() const { return m_SL2Picture; }
    ScaleableLabel* ScaleableLabel6() const { return m_ScaleableLabel6; }
    scaleableCanvas* SL3Picture() const { return m_SL3Picture; }
    ScaleableLabel* ScaleableLabel5() const { return m_ScaleableLabel5; }
    ScaleableLabel* ScaleableLabel7() const { return m_ScaleableLabel7; }
    ScaleableLabel* ScaleableLabel8() const { return m_ScaleableLabel8; }
    ScaleableLabel* Label3() const { return m_Label3; }
    ScaleableLabel* ScaleableLabel15() const { return m_ScaleableLabel15; }
    ScaleableLabel* ScaleableLabel16() const { return m_ScaleableLabel16; }
    ScaleableLabel* ScaleableLabel17() const { return m_ScaleableLabel17; }
    ScaleableLabel* ScaleableLabel18() const { return m_ScaleableLabel18; }
    ScaleableLabel* ScaleableLabel19() const { return m_ScaleableLabel19; }
    ScaleableLabel* ScaleableLabel20() const { return m_ScaleableLabel20; }
    scaleableBevelButton* BevelButton1() const { return m_BevelButton1; }
    scaleableBevelButton* FailButton() const { return m_FailButton; }
    scaleableBevelButton* BevelButton2() const { return m_BevelButton2; }

    void Reset_Action();
    void PushButton1_Action();
    void FailButtonold_Action();
    void SL1Picture1_Paint(QPainter& g);
    void SL1Picture2_Paint(QPainter& g);
    void SL2Picture_Paint(QPainter& g);
    void SL3Picture_Paint(QPainter& g);
    void BevelButton1_Action();
    void FailButton_Action();
    void BevelButton2_Action();

private:
    void leaveForFullProcedure();

    ScaleablePushButton* m_Reset;
    ScaleablePushButton* m_PushButton1;
    ScaleableLabel* m_StatusLabel;
    ScaleablePushButton* m_FailButtonold;
    scaleablePagePanel* m_PagePanel1;
    ScaleableLabel* m_ScaleableLabel3;
    ScaleableLabel* m_ScaleableLabel2;
    ScaleableLabel* m_Label2;
    scaleableCanvas* m_SL1Picture1;
    ScaleableLabel* m_Label1;
    scaleableCanvas* m_SL1Picture2;
    ScaleableLabel* m_ScaleableLabel4;
    scaleableCanvas* m_SL2Picture;
    ScaleableLabel* m_ScaleableLabel6;
    scaleableCanvas* m_SL3Picture;
    ScaleableLabel* m_ScaleableLabel5;
    ScaleableLabel* m_ScaleableLabel7;
    ScaleableLabel* m_ScaleableLabel8;
    ScaleableLabel* m_Label3;
    ScaleableLabel* m_ScaleableLabel15;
    ScaleableLabel* m_ScaleableLabel16;
    ScaleableLabel* m_ScaleableLabel17;
    ScaleableLabel* m_ScaleableLabel18;
    ScaleableLabel* m_ScaleableLabel19;
    ScaleableLabel* m_ScaleableLabel20;
    scaleableBevelButton* m_BevelButton1;
    scaleableBevelButton* m_FailButton;
    scaleableBevelButton* m_BevelButton2;
};
