#include "pages/print/PrintContainerSimple.h"

#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/kit/scaleableRadioButton.h"
#include "ui/shell/Shell.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/Fonts.h"

PrintContainerSimple::PrintContainerSimple(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_FirstPrintLabel(new ScaleableLabel(this))
    , m_LoadedLabel(new ScaleableLabel(this))
    , m_Label1(new ScaleableLabel(this))
    , m_LoadedRadios(new scaleableCanvas(this))
    , m_LoadedNo(new scaleableRadioButton(m_LoadedRadios))
    , m_LoadedYes(new scaleableRadioButton(m_LoadedRadios))
    , m_LoadedYesCheck(new scaleableCheckBox(this))
{
    resize(680, 386);

    designText(m_FirstPrintLabel, QRect(20, 52, 180, 140),
        QStringLiteral("These are the G-code files on your Tarvo’s removable SD card.  Choose BRACELET.G."));
    designText(
        m_LoadedLabel, QRect(500, 292, 150, 48), QStringLiteral("Is the filament loaded into the extruder?"));
    setBold(m_LoadedLabel);
    designText(m_Label1, QRect(20, 20, 120, 59), QStringLiteral("First Test Print"));
    setBold(m_Label1);

    // The two radio buttons are one group inside this canvas; the canvas
    // draws nothing and is never shown, so the question is answered only
    // with the check box. Their places are given in the canvas's coordinates
    // (the panel's 387, 336 and 312, 336).
    m_LoadedRadios->setGeometry(292, 326, 180, 60);
    m_LoadedRadios->setVisible(false);
    m_LoadedNo->setGeometry(387 - 292, 336 - 326, 50, 20);
    m_LoadedNo->setText(QStringLiteral("No"));
    m_LoadedNo->setVisible(false);
    m_LoadedYes->setGeometry(312 - 292, 336 - 326, 50, 20);
    m_LoadedYes->setText(QStringLiteral("Yes"));
    m_LoadedYes->setVisible(false);

    m_LoadedYesCheck->setGeometry(500, 326, 100, 20);
    m_LoadedYesCheck->setText(QStringLiteral("Yes"));

    connect(m_LoadedNo, &QRadioButton::toggled, this, &PrintContainerSimple::LoadedNo_Action);
    connect(m_LoadedYes, &QRadioButton::toggled, this, &PrintContainerSimple::LoadedYes_Action);
    connect(m_LoadedYesCheck, &QCheckBox::toggled, this, &PrintContainerSimple::LoadedYesCheck_Action);
}

void PrintContainerSimple::setPrintButtonEnabled(bool enabled)
{
    if (m_printButton)
        m_printButton->setEnabled(enabled);
}

void PrintContainerSimple::LoadedNo_Action(bool checked)
{
    // A radio button acts when it becomes the chosen one of its group.
    if (!checked)
        return;
    setPrintButtonEnabled(false);
    Shell::instance().selectMainTab(0);
    Shell::instance().setNextEnabled(true);
    // Back to the heating step, which the load-filament step follows.
    Globals::gStep = Globals::gNumberOfSteps - Globals::gLoadFilamentNumberOfStepsBeforePrint;
    Globals::gShowStep();
}

void PrintContainerSimple::LoadedYes_Action(bool checked)
{
    if (!checked)
        return;
    setPrintButtonEnabled(true);
}

void PrintContainerSimple::LoadedYesCheck_Action(bool checked)
{
    setPrintButtonEnabled(checked);
}
