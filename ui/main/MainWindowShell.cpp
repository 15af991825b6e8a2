/*
 * Lets code that knows only an abstract shell read and change the main window's navigation. The
 * calls go straight to the window's buttons and panels and keep no copy, so the getters also see
 * changes made elsewhere.
 */
#include "ui/main/MainWindowShell.h"

#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableTabPanel.h"
#include "ui/main/ConnectionWindow.h"
#include "ui/main/MainWindow.h"

// Only a reference is kept, so the window must outlive this object.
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
    return !m_window.NextButton()->testAttribute(Qt::WA_Disabled);
}

void MainWindowShell::setBackVisible(bool visible)
{
    m_window.BackButton()->setVisible(visible);
}

bool MainWindowShell::isBackVisible() const
{
    // isHidden() reads the button's own flag. After setBackVisible(true) this answers true even
    // while the tab around the button is hidden, where isVisible() would be false.
    return !m_window.BackButton()->isHidden();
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
    // The step pages are stand-ins so far: there is no step to show.
}

void MainWindowShell::showConnectionWindow()
{
    ConnectionWindow::instance().ShowModal();
}
