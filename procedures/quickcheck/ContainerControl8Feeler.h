#pragma once

#include "ui/kit/scaleableContainerControl.h"

class ScaleableLabel;
class ScaleablePushButton;

// The check-starting-height page: homes the printer and brings the nozzle
// over the middle of the bed at Z 0, where the feeler gauge should meet the
// same slight resistance as when the height was set.
class ContainerControl8Feeler : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit ContainerControl8Feeler(QWidget* parent);

    ScaleablePushButton* PositionButton() const { return m_PositionButton; }
    ScaleableLabel* Label8() const { return m_Label8; }
    ScaleablePushButton* HeightIsCorrect() const { return m_HeightIsCorrect; }
    ScaleableLabel* Label1() const { return m_Label1; }

    void PositionButton_Action();
    void HeightIsCorrect_Action();

private:
    ScaleablePushButton* m_PositionButton;
    ScaleableLabel* m_Label8;
    ScaleablePushButton* m_HeightIsCorrect;
    ScaleableLabel* m_Label1;
};
