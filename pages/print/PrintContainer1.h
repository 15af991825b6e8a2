#pragma once

#include "ui/kit/scaleableContainerControl.h"

class PrintContainerFull;
class PrintContainerSimple;
class scaleableCheckBox;
class scaleableListBox;

// The Print tab's file chooser: the printer's SD card listing, with the
// first-print guidance or the full controls beside it.
class PrintContainer1 : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit PrintContainer1(QWidget* parent);

    PrintContainerSimple* PrintUISimple() const { return m_PrintUISimple; }
    PrintContainerFull* PrintUIFull() const { return m_PrintUIFull; }
    scaleableCheckBox* FullControlsCheckbox() const { return m_FullControlsCheckbox; }
    scaleableListBox* SDFileList() const { return m_SDFileList; }

private:
    PrintContainerSimple* m_PrintUISimple;
    PrintContainerFull* m_PrintUIFull;
    scaleableCheckBox* m_FullControlsCheckbox;
    scaleableListBox* m_SDFileList;
};
