#pragma once

#include "ui/kit/scaleableContainerControl.h"

class ScaleableLabel;
class ScaleablePushButton;
class scaleableCanvas;
class scaleableCheckBox;
class scaleableRadioButton;

// The file chooser's first-print guidance: the title "First Test Print",
// which file to choose, and whether the filament is loaded. Ticking "Yes"
// enables the chooser's "Prepare Print >".
class PrintContainerSimple : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit PrintContainerSimple(QWidget* parent);

    // The chooser page's "Prepare Print >", which the answer drives.
    void setPrintButton(ScaleablePushButton* printButton) { m_printButton = printButton; }

    ScaleableLabel* FirstPrintLabel() const { return m_FirstPrintLabel; }
    ScaleableLabel* LoadedLabel() const { return m_LoadedLabel; }
    ScaleableLabel* Label1() const { return m_Label1; }
    scaleableCanvas* LoadedRadios() const { return m_LoadedRadios; }
    scaleableRadioButton* LoadedNo() const { return m_LoadedNo; }
    scaleableRadioButton* LoadedYes() const { return m_LoadedYes; }
    scaleableCheckBox* LoadedYesCheck() const { return m_LoadedYesCheck; }

    void LoadedNo_Action(bool checked);
    void LoadedYes_Action(bool checked);
    void LoadedYesCheck_Action(bool checked);

private:
    void setPrintButtonEnabled(bool enabled);

    ScaleablePushButton* m_printButton = nullptr;
    ScaleableLabel* m_FirstPrintLabel;
    ScaleableLabel* m_LoadedLabel;
    ScaleableLabel* m_Label1;
    scaleableCanvas* m_LoadedRadios;
    scaleableRadioButton* m_LoadedNo;
    scaleableRadioButton* m_LoadedYes;
    scaleableCheckBox* m_LoadedYesCheck;
};
