#pragma once

#include "ui/kit/scaleableContainerControl.h"

class BedTemperatureDisplay;
class ExtruderTemperatureDisplay;
class PrintContainer1;
class QPushButton;
class ScaleableLabel;
class ScaleablePushButton;
class scaleableProgressBar;

// The Print tab's progress page: starts the file the chooser selected once
// the extruder is hot, follows the temperatures and the print's progress,
// and cancels the print with the heaters and motors off.
class PrintContainer2 : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit PrintContainer2(QWidget* parent);

    // The file chooser that "Cancel Print" shows in this page's place.
    void setChooserPage(PrintContainer1* chooserPage) { m_chooserPage = chooserPage; }
    // Shows this page for a file the chooser has just selected: "Print Now"
    // off until the extruder is hot, the bar empty (not at the last print's
    // end), "Cancel Print" shown and the finished button hidden.
    void showPrepared();

    ScaleablePushButton* PrintNowButton() const { return m_PrintNowButton; }
    ScaleablePushButton* CancelPrintButton() const { return m_CancelPrintButton; }
    scaleableProgressBar* PlatformTempBar() const { return m_PlatformTempBar; }
    ScaleableLabel* PlatformLowTemp() const { return m_PlatformLowTemp; }
    ScaleableLabel* PlatformTargetTemp() const { return m_PlatformTargetTemp; }
    ScaleableLabel* PlatformTemp() const { return m_PlatformTemp; }
    scaleableProgressBar* ExtruderTempBar() const { return m_ExtruderTempBar; }
    ScaleableLabel* ExtruderLowTemp() const { return m_ExtruderLowTemp; }
    ScaleableLabel* ExtruderTargetTempLabel() const { return m_ExtruderTargetTempLabel; }
    ScaleableLabel* ExtruderTemp() const { return m_ExtruderTemp; }
    scaleableProgressBar* PrintingBar() const { return m_PrintingBar; }
    ScaleableLabel* PrintingStatus() const { return m_PrintingStatus; }
    ScaleablePushButton* PrintDoneButton() const { return m_PrintDoneButton; }
    ScaleableLabel* FilamentType() const { return m_FilamentType; }
    ExtruderTemperatureDisplay* ExtruderTemperatureDisplay1() const { return m_ExtruderTemperatureDisplay1; }
    BedTemperatureDisplay* BedTemperatureDisplay1() const { return m_BedTemperatureDisplay1; }
    ScaleableLabel* Label1() const { return m_Label1; }
    QPushButton* ColdPause() const { return m_ColdPause; }

    void PrintNowButton_Action();
    void CancelPrintButton_Action();
    void PrintDoneButton_Action();
    // Pauses the running print cold and writes its resume file to the card;
    // with no file chosen for printing it sends nothing and says so.
    void ColdPause_Action();

private:
    void showChooser();

    PrintContainer1* m_chooserPage = nullptr;
    ScaleablePushButton* m_PrintNowButton;
    ScaleablePushButton* m_CancelPrintButton;
    scaleableProgressBar* m_PlatformTempBar;
    ScaleableLabel* m_PlatformLowTemp;
    ScaleableLabel* m_PlatformTargetTemp;
    ScaleableLabel* m_PlatformTemp;
    scaleableProgressBar* m_ExtruderTempBar;
    ScaleableLabel* m_ExtruderLowTemp;
    ScaleableLabel* m_ExtruderTargetTempLabel;
    ScaleableLabel* m_ExtruderTemp;
    scaleableProgressBar* m_PrintingBar;
    ScaleableLabel* m_PrintingStatus;
    ScaleablePushButton* m_PrintDoneButton;
    ScaleableLabel* m_FilamentType;
    ExtruderTemperatureDisplay* m_ExtruderTemperatureDisplay1;
    BedTemperatureDisplay* m_BedTemperatureDisplay1;
    ScaleableLabel* m_Label1;
    QPushButton* m_ColdPause;
};
