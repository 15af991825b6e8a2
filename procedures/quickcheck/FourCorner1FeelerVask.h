#pragma once

#include "procedures/quickcheck/FourCornerFeelerPage.h"

class ScaleableLabel;
class ScaleablePushButton;

// The taper-gauge twin of the first levelling page: the same positioning,
// with the panels usable from the start, and the gap under the nozzle
// measured with the notches of the tapered gauge. Controls in creation
// order: Label1, PositionButton, Label2, the two panels, Label3, Label4.
class FourCorner1FeelerVask : public FourCornerFeelerPage {
    Q_OBJECT
public:
    explicit FourCorner1FeelerVask(QWidget* parent);

    ScaleableLabel* Label1() const { return m_Label1; }
    ScaleablePushButton* PositionButton() const { return m_PositionButton; }
    ScaleableLabel* Label2() const { return m_Label2; }
    ScaleableLabel* Label3() const { return m_Label3; }
    ScaleableLabel* Label4() const { return m_Label4; }

    void PositionButton_Action();

private:
    ScaleableLabel* m_Label1;
    ScaleablePushButton* m_PositionButton;
    ScaleableLabel* m_Label2;
    ScaleableLabel* m_Label3;
    ScaleableLabel* m_Label4;
};
