#pragma once

#include "procedures/quickcheck/FourCornerFeelerPage.h"

class ScaleableLabel;
class ScaleablePushButton;

// Feeler-gauge levelling, first page: "Position Platform" homes and moves to
// the levelling start position, which opens the bed-height and corner
// panels; the user then looks at the gap under the nozzle at each corner.
// Controls in creation order: Label1, PositionButton, Label2, the two
// panels, Label3, Label4, ScaleableLabel1.
class FourCorner1Feeler : public FourCornerFeelerPage {
    Q_OBJECT
public:
    explicit FourCorner1Feeler(QWidget* parent);

    ScaleableLabel* Label1() const { return m_Label1; }
    ScaleablePushButton* PositionButton() const { return m_PositionButton; }
    ScaleableLabel* Label2() const { return m_Label2; }
    ScaleableLabel* Label3() const { return m_Label3; }
    ScaleableLabel* Label4() const { return m_Label4; }
    ScaleableLabel* ScaleableLabel1() const { return m_ScaleableLabel1; }

    void PositionButton_Action();

private:
    ScaleableLabel* m_Label1;
    ScaleablePushButton* m_PositionButton;
    ScaleableLabel* m_Label2;
    ScaleableLabel* m_Label3;
    ScaleableLabel* m_Label4;
    ScaleableLabel* m_ScaleableLabel1;
};
