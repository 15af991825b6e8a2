// The main window's member event handlers and window events.
#include "link/Globals.h"
#include "link/LogExport.h"
#include "ui/main/App.h"
#include "ui/main/MainWindow.h"
#include "ui/shell/ShellState.h"

#include <QCloseEvent>
#include <QCoreApplication>

// --- Member event handlers ---------------------------------------------------

void MainWindow::Serial1_DataAvailable()
{
    Globals::Serial1_DataAvailable();
}

void MainWindow::MonitorTimer_Action()
{
    Globals::MonitorTimer_Action();
}

void MainWindow::TimeoutTimer_Action()
{
    Globals::TimeoutTimer_Action();
}

void MainWindow::AutoConnectionTimer_Action()
{
    Globals::AutoConnectionTimer_Action();
}

void MainWindow::Quon_Action()
{
    ExportLog();
}

void MainWindow::ExportLog()
{
    LogExport::instance().ExportLog();
}

// --- Window events --------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Accepting without calling the base means this window never refuses a close.
    // scaleableWindow::event() checks the flag once this handler has returned.
    event->accept();
    Event_Close();
}

void MainWindow::Event_Close()
{
    // The main window is the program: with it goes every other window.
    QCoreApplication::quit();
}

void MainWindow::changeEvent(QEvent* event)
{
    scaleableWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        // isMaximized() reports the new state and oldState() the one before, so the handler runs
        // on entering the maximised state and not on later changes made while maximised.
        if (isMaximized() && !(change->oldState() & Qt::WindowMaximized))
            Event_Maximize();
    }
}

void MainWindow::Event_Maximize()
{
    // Runs two passes, as scaleableWindow::Event_Resized() does for a content resize, so both ways
    // of growing the window are treated alike.
    App::scaleAll(*this);
    App::scaleAll(*this);
}
