/*
 * Carries out the pages' requests on the main window's own controls, so that the pages need to
 * know only the Shell interface. Nothing is cached: each query reads the control as it is now. The
 * object holds a plain reference, so the window must outlive it.
 */
#include "app/MainWindowShell.h"

#include "procedures/onescreen/OneScreen.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableTabPanel.h"
#include "app/ConnectionWindow.h"
#include "app/MainWindow.h"
#include "app/StepDriver.h"
#include "app/WindowPlacement.h"

MainWindowShell::MainWindowShell(MainWindow& window)
    : m_window(window)
{
}

void MainWindowShell::setNextEnabled(bool enabled)
{
    m_window.NextButton()->setEnabled(enabled);
}

bool MainWindowShell::isNextEnabled() const
{
    // Qt also sets this attribute when a parent is disabled, so the answer can be false right
    // after setNextEnabled(true).
    return !m_window.NextButton()->testAttribute(Qt::WA_Disabled);
}

void MainWindowShell::setBackVisible(bool visible)
{
    m_window.BackButton()->setVisible(visible);
}

bool MainWindowShell::isBackVisible() const
{
    // The button's own flag: on the other tabs Qt hides it with its tab.
    return m_window.BackButton()->isDesignVisible();
}

void MainWindowShell::selectMainTab(int index)
{
    m_window.MainTabs()->setValue(index);
}

int MainWindowShell::mainTab() const
{
    return m_window.MainTabs()->value();
}

void MainWindowShell::setStepPage(int page)
{
    m_window.PagePanel1()->setValue(page);
}

int MainWindowShell::stepPage() const
{
    return m_window.PagePanel1()->value();
}

void MainWindowShell::showStep()
{
    // A temporary is enough, since the driver keeps only the window reference and reads the step
    // from Globals::gStep, which has to be set beforehand.
    StepDriver(m_window).showStep();
}

void MainWindowShell::showConnectionWindow()
{
    ConnectionWindow::instance().ShowModal();
}

void MainWindowShell::enableOneScreenButton()
{
    m_window.OneScreen1()->PushButton1()->setEnabled(true);
}

// The leading :: in the body picks the free function; without it this method would call itself
// without end.
void MainWindowShell::placeOverMainWindow(QWidget& window)
{
    ::placeOverMainWindow(window);
}
