#pragma once

#include "ui/kit/scaleableContainerControl.h"

class BedMotionButtons;
class QPainter;
class ScaleableLabel;
class ScaleablePushButton;
class scaleableCanvas;
class scaleablePagePanel;

// The one-screen levelling page: one of fourteen instructions (six with a
// picture), the bed-motion panel, the main button that runs one step of the
// procedure per click, Reset and a status line. The procedure decides what
// shows; the page decides, per instruction, whether the user works with the
// bed-motion panel or with the main button.
class OneScreen : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit OneScreen(QWidget* parent);
    ~OneScreen() override;

    static constexpr int pageCount = 14;
    // The instruction of a page as designed: paragraphs broken by carriage
    // returns (its label shows them as line feeds).
    static QString pageText(int page);
    static QString footnoteText();

    BedMotionButtons* BedMotionButtons1() const { return m_BedMotionButtons1; }
    scaleablePagePanel* scaleablePagePanel1() const { return m_scaleablePagePanel1; }
    // DisplayLabel (page 0), DisplayLabel1 (page 1), DisplayLabel3 to
    // DisplayLabel14 (pages 2 to 13): there is no DisplayLabel2.
    ScaleableLabel* DisplayLabel() const { return m_DisplayLabels[0]; }
    ScaleableLabel* DisplayLabel1() const { return m_DisplayLabels[1]; }
    ScaleableLabel* DisplayLabel3() const { return m_DisplayLabels[2]; }
    ScaleableLabel* DisplayLabel4() const { return m_DisplayLabels[3]; }
    ScaleableLabel* DisplayLabel5() const { return m_DisplayLabels[4]; }
    ScaleableLabel* DisplayLabel6() const { return m_DisplayLabels[5]; }
    ScaleableLabel* DisplayLabel7() const { return m_DisplayLabels[6]; }
    ScaleableLabel* DisplayLabel8() const { return m_DisplayLabels[7]; }
    ScaleableLabel* DisplayLabel9() const { return m_DisplayLabels[8]; }
    ScaleableLabel* DisplayLabel10() const { return m_DisplayLabels[9]; }
    ScaleableLabel* DisplayLabel11() const { return m_DisplayLabels[10]; }
    ScaleableLabel* DisplayLabel12() const { return m_DisplayLabels[11]; }
    ScaleableLabel* DisplayLabel13() const { return m_DisplayLabels[12]; }
    ScaleableLabel* DisplayLabel14() const { return m_DisplayLabels[13]; }
    // The text label of a page, 0 to 13.
    ScaleableLabel* pageLabel(int page) const { return m_DisplayLabels[page]; }
    scaleableCanvas* LevelingScrewsCanvas() const { return m_LevelingScrewsCanvas; }
    scaleableCanvas* BedLeveling1Canvas() const { return m_BedLeveling1Canvas; }
    scaleableCanvas* StartingHeightCanvas() const { return m_StartingHeightCanvas; }
    scaleableCanvas* StartingHeightCanvas1() const { return m_StartingHeightCanvas1; }
    scaleableCanvas* BedLeveling1Canvas1() const { return m_BedLeveling1Canvas1; }
    scaleableCanvas* BedLeveling1Canvas2() const { return m_BedLeveling1Canvas2; }
    ScaleablePushButton* Reset() const { return m_Reset; }
    ScaleableLabel* Label1() const { return m_Label1; }
    ScaleablePushButton* PushButton1() const { return m_PushButton1; }
    ScaleableLabel* StatusLabel() const { return m_StatusLabel; }

    // Shows an instruction page and runs the page-change rule, also when
    // that page is already showing: a step that stops at the same page again
    // (one corner after the other) must make the user move the bed again
    // before the main button takes the next click.
    void selectPage(int page);

    void scaleablePagePanel1_Change();
    void LevelingScrewsCanvas_Paint(QPainter& g);
    void BedLeveling1Canvas_Paint(QPainter& g);
    void StartingHeightCanvas_Paint(QPainter& g);
    void StartingHeightCanvas1_Paint(QPainter& g);
    void BedLeveling1Canvas1_Paint(QPainter& g);
    void BedLeveling1Canvas2_Paint(QPainter& g);
    void Reset_Action();
    void PushButton1_Action();

private:
    BedMotionButtons* m_BedMotionButtons1;
    scaleablePagePanel* m_scaleablePagePanel1;
    ScaleableLabel* m_DisplayLabels[pageCount];
    scaleableCanvas* m_LevelingScrewsCanvas;
    scaleableCanvas* m_BedLeveling1Canvas;
    scaleableCanvas* m_StartingHeightCanvas;
    scaleableCanvas* m_StartingHeightCanvas1;
    scaleableCanvas* m_BedLeveling1Canvas1;
    scaleableCanvas* m_BedLeveling1Canvas2;
    ScaleablePushButton* m_Reset;
    ScaleableLabel* m_Label1;
    ScaleablePushButton* m_PushButton1;
    ScaleableLabel* m_StatusLabel;
};
