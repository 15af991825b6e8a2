#pragma once

#include "ui/kit/scaleableContainerControl.h"

class ScaleableLabel;

// The apply-fresh-tape window's page: what the user needs, then the steps
// that cover the glass build plate with fresh polyimide tape.
class ContainerControl2 : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit ContainerControl2(QWidget* parent);

    ScaleableLabel* Label1() const { return m_Label1; }
    ScaleableLabel* Label3() const { return m_Label3; }

private:
    ScaleableLabel* m_Label1;
    ScaleableLabel* m_Label3;
};
