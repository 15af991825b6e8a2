#pragma once

#include "ui/kit/scaleableContainerControl.h"

class BedTemperatureControl;
class ExtruderTemperatureControl;
class ScaleableLabel;
class ScaleablePushButton;
class scaleableCanvas;
class scaleableRadioButton;

// The file chooser's full controls: the platform and extruder set-points
// under the title "Temperature Controls". The filament type, the checklist
// link and the openers of the change-filament and fresh-tape windows are
// built hidden and disabled.
class PrintContainerFull : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit PrintContainerFull(QWidget* parent);

    ScaleableLabel* FilamentLabel() const { return m_FilamentLabel; }
    scaleableCanvas* FilamentRadios() const { return m_FilamentRadios; }
    scaleableRadioButton* FilamentABS() const { return m_FilamentABS; }
    scaleableRadioButton* FilamentPLA() const { return m_FilamentPLA; }
    ScaleableLabel* LinkChecklist() const { return m_LinkChecklist; }
    ScaleablePushButton* PushButton1() const { return m_PushButton1; }
    ScaleablePushButton* PushButton2() const { return m_PushButton2; }
    ::BedTemperatureControl* BedTemperatureControl1() const { return m_BedTemperatureControl1; }
    ::ExtruderTemperatureControl* ExtruderTemperatureControl1() const
    {
        return m_ExtruderTemperatureControl1;
    }
    ScaleableLabel* Label1() const { return m_Label1; }

    // Opens the support page; asks for no further mouse events.
    bool LinkChecklist_MouseDown(int x, int y);
    // "Change Filament...": the change-filament window.
    void PushButton1_Action();
    // "Apply Fresh Tape...": the apply-fresh-tape window.
    void PushButton2_Action();

private:
    ScaleableLabel* m_FilamentLabel;
    scaleableCanvas* m_FilamentRadios;
    scaleableRadioButton* m_FilamentABS;
    scaleableRadioButton* m_FilamentPLA;
    ScaleableLabel* m_LinkChecklist;
    ScaleablePushButton* m_PushButton1;
    ScaleablePushButton* m_PushButton2;
    ::BedTemperatureControl* m_BedTemperatureControl1;
    ::ExtruderTemperatureControl* m_ExtruderTemperatureControl1;
    ScaleableLabel* m_Label1;
};
