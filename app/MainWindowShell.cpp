#include "app/MainWindowShell.h"

#include "app/ConnectionWindow.h"
#include "app/MainWindow.h"
#include "app/StepDriver.h"
#include "app/WindowPlacement.h"
#include "procedures/onescreen/OSProcess.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableTabPanel.h"

MainWindowShell::MainWindowShell(MainWindow& window)
    : m_window(window)
{
}

void MainWindowShell::setNextEnabled(bool enabled)
{
    m_window.NextButton()->setEnabled(enabled);
}

void MainWindowShell::selectMainTab(int index)
{
    m_window.MainTabs()->setValue(index);
}

void MainWindowShell::showStep()
{
    StepDriver(m_window).showStep();
}

void MainWindowShell::showConnectionWindow()
{
    ConnectionWindow::instance().ShowModal();
}

void MainWindowShell::enableOneScreenButton()
{
    Globals::OSEnableMainButton();
}

void MainWindowShell::placeOverMainWindow(QWidget& window)
{
    ::placeOverMainWindow(window);
}
