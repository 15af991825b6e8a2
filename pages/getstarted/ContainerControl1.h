#pragma once

#include "ui/kit/scaleableContainerControl.h"

class scaleableCheckBox;

// The welcome page of the Get Started flow. Its "Yes" box (the user has read
// the guide and set the printer up) opens the way on: Next follows it.
class ContainerControl1 : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit ContainerControl1(QWidget* parent);

    scaleableCheckBox* ReadManual() const { return m_ReadManual; }

    void ReadManual_Action(bool checked);

private:
    scaleableCheckBox* m_ReadManual;
};
