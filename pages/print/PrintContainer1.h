#pragma once

#include "ui/kit/scaleableContainerControl.h"

class PrintContainer2;
class PrintContainerFull;
class PrintContainerSimple;
class QListWidgetItem;
class ScaleableLabel;
class ScaleablePushButton;
class scaleableCheckBox;
class scaleableListBox;

// The Print tab's file chooser: the printer's SD card listing, with the
// first-print guidance or the full controls beside it. "Prepare Print >"
// selects the chosen file on the printer and hands the tab over to the
// progress page.
class PrintContainer1 : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit PrintContainer1(QWidget* parent);

    // The progress page that "Prepare Print >" shows in this page's place.
    void setProgressPage(PrintContainer2* progressPage) { m_progressPage = progressPage; }

    PrintContainerSimple* PrintUISimple() const { return m_PrintUISimple; }
    PrintContainerFull* PrintUIFull() const { return m_PrintUIFull; }
    scaleableCheckBox* FullControlsCheckbox() const { return m_FullControlsCheckbox; }
    scaleableListBox* SDFileList() const { return m_SDFileList; }
    ScaleableLabel* ChooseFileLabel() const { return m_ChooseFileLabel; }
    ScaleablePushButton* PrintButton() const { return m_PrintButton; }
    ScaleablePushButton* RefreshListButton() const { return m_RefreshListButton; }

    void FullControlsCheckbox_Action(bool checked);
    void SDFileList_DoubleClick(QListWidgetItem* item);
    void PrintButton_Action();
    void RefreshListButton_Action();

private:
    PrintContainer2* m_progressPage = nullptr;
    PrintContainerSimple* m_PrintUISimple;
    PrintContainerFull* m_PrintUIFull;
    scaleableCheckBox* m_FullControlsCheckbox;
    scaleableListBox* m_SDFileList;
    ScaleableLabel* m_ChooseFileLabel;
    ScaleablePushButton* m_PrintButton;
    ScaleablePushButton* m_RefreshListButton;
};
