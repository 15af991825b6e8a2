#pragma once

#include "ui/kit/scaleableContainerControl.h"

class ExtruderTemperatureControl;
class ExtruderTemperatureDisplay;
class ScaleableLabel;
class ScaleablePushButton;
class scaleableComboBox;
class scaleableProgressBar;

// The change-filament window's unload page: the extruder's temperature and
// set-point, "Retract 50 mm" to pull the old filament out, and "Load
// Filament >" on to the load page. The old temperature labels, bar and
// set-point box are built hidden, outside the page.
class ChangeFilamentContainer : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit ChangeFilamentContainer(QWidget* parent);

    // The load page that "Load Filament >" shows in this page's place.
    void setLoadPage(QWidget* loadPage) { m_loadPage = loadPage; }

    ScaleableLabel* ExtruderTemp() const { return m_ExtruderTemp; }
    scaleableProgressBar* ExtruderTempBar() const { return m_ExtruderTempBar; }
    ScaleableLabel* ExtruderTargetTemp() const { return m_ExtruderTargetTemp; }
    ScaleableLabel* ExtruderLowTemp() const { return m_ExtruderLowTemp; }
    ScaleableLabel* Label1() const { return m_Label1; }
    ScaleablePushButton* LoadNewButton() const { return m_LoadNewButton; }
    ScaleableLabel* T0Label() const { return m_T0Label; }
    ScaleablePushButton* RetractButton() const { return m_RetractButton; }
    ScaleableLabel* Label2() const { return m_Label2; }
    ScaleableLabel* Label3() const { return m_Label3; }
    scaleableComboBox* T0SetPoint() const { return m_T0SetPoint; }
    ScaleableLabel* Label4() const { return m_Label4; }
    ::ExtruderTemperatureDisplay* ExtruderTemperatureDisplay1() const
    {
        return m_ExtruderTemperatureDisplay1;
    }
    ::ExtruderTemperatureControl* ExtruderTemperatureControl1() const
    {
        return m_ExtruderTemperatureControl1;
    }

    // Shows the load page in this page's place, for good.
    void LoadNewButton_Action();
    // Pulls 50 mm of filament back out of the extruder.
    void RetractButton_Action();
    // Sends the box's text as the extruder's new target.
    void T0SetPoint_TextChanged();

private:
    QWidget* m_loadPage = nullptr;
    ScaleableLabel* m_ExtruderTemp;
    scaleableProgressBar* m_ExtruderTempBar;
    ScaleableLabel* m_ExtruderTargetTemp;
    ScaleableLabel* m_ExtruderLowTemp;
    ScaleableLabel* m_Label1;
    ScaleablePushButton* m_LoadNewButton;
    ScaleableLabel* m_T0Label;
    ScaleablePushButton* m_RetractButton;
    ScaleableLabel* m_Label2;
    ScaleableLabel* m_Label3;
    scaleableComboBox* m_T0SetPoint;
    ScaleableLabel* m_Label4;
    ::ExtruderTemperatureDisplay* m_ExtruderTemperatureDisplay1;
    ::ExtruderTemperatureControl* m_ExtruderTemperatureControl1;
};
