#include "app/StepDriver.h"

#include "pages/getstarted/ContainerControl31.h"
#include "pages/getstarted/ContainerControl32.h"
#include "pages/print/PrintContainer1.h"
#include "pages/print/PrintContainerFull.h"
#include "pages/print/PrintContainerSimple.h"
#include "platform/Numbers.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableTabPanel.h"
#include "app/MainWindow.h"
#include "ui/shell/ShellState.h"

namespace {

const QLatin1String stepPrefix("Step");

// A step label's number is its name behind "Step" ("Step99" is 99); every
// other control has none (-1).
int stepLabelNumber(const QString& name)
{
    if (!name.startsWith(stepPrefix))
        return -1;
    return platform::toInt32(platform::readNumber(QStringView(name).mid(stepPrefix.size())));
}

} // namespace

StepDriver::StepDriver(MainWindow& window)
    : m_window(window)
{
}

void StepDriver::showStep()
{
    if (Globals::gStep == Globals::gNumberOfSteps) {
        leaveForPrintTab();
        return;
    }
    markStepLabel();
    selectStepPage();
    m_window.BackButton()->setVisible(Globals::gStep != 1);
}

void StepDriver::leaveForPrintTab()
{
    // The step stays on the last one of the tab, so that Back there returns
    // to the step before it and Next hands over again. The Get Started page,
    // its labels and buttons stay as they are.
    Globals::gStep = Globals::gNumberOfSteps - 1;
    PrintContainer1* chooser = m_window.PrintUI1();
    chooser->FullControlsCheckbox()->setChecked(false);
    chooser->PrintUIFull()->setVisible(false);
    chooser->PrintUISimple()->setVisible(true);
    // The tab's change handler lists the SD card, or asks for a connection
    // first.
    m_window.MainTabs()->setValue(1);
}

void StepDriver::markStepLabel()
{
    // The step labels come in the control list in increasing order of their
    // numbers, so the current one is the last whose number is not above the
    // step: "1. Connect" (Step2) covers steps 2 and 3.
    ScaleableLabel* current = nullptr;
    for (int index = 0; index < m_window.controlCount(); ++index) {
        const int number = stepLabelNumber(m_window.controlName(index));
        if (number >= 0 && number <= Globals::gStep)
            current = qobject_cast<ScaleableLabel*>(m_window.control(index));
    }
    if (!current)
        return;
    for (int index = 0; index < m_window.controlCount(); ++index) {
        if (!m_window.controlName(index).startsWith(stepPrefix))
            continue;
        if (auto* label = qobject_cast<ScaleableLabel*>(m_window.control(index)))
            label->setTextColor(Globals::gDisabledColor);
    }
    current->setTextColor(Qt::black);
}

void StepDriver::selectStepPage()
{
    scaleablePagePanel* pages = m_window.PagePanel1();
    ScaleablePushButton* next = m_window.NextButton();
    switch (Globals::gStep) {
    case 1:
        pages->setValue(0);
        break;
    case 2:
        pages->setValue(3);
        m_window.UIStep2()->PagePanel1()->setValue(driverNotePage);
        break;
    case 3:
        pages->setValue(4);
        m_window.UIStep3()->PagePanel1()->setValue(portHintPage);
        break;
    case 4:
        // The quick level check must be passed or failed before going on;
        // the one-screen intro only explains.
        if (Globals::UseQuicker) {
            pages->setValue(9);
            next->setEnabled(false);
        } else {
            pages->setValue(5);
        }
        break;
    case 5:
        pages->setValue(Globals::UseQuicker ? 9 : 6);
        next->setEnabled(false);
        break;
    case 6:
        // Heating: the extruder's temperature report opens the way on.
        pages->setValue(7);
        next->setEnabled(false);
        break;
    case 7:
        pages->setValue(8);
        break;
    default:
        break;
    }
}
