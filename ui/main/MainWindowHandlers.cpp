// The main window's member event handlers and window events.
#include "link/Globals.h"
#include "link/LogExport.h"
#include "platform/Pictures.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/main/App.h"
#include "ui/main/MainWindow.h"
#include "ui/shell/ShellState.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>

// --- Member event handlers ---------------------------------------------------

void MainWindow::IncrementControl_Action(int index)
{
    static const double steps[] = { 0.1, 1.0, 10.0, 20.0 };
    if (index >= 0 && index < int(std::size(steps)))
        Globals::gMoveIncrement = steps[index];
}

void MainWindow::paintAxisPicture(scaleableCanvas* canvas, QPainter& g, const QString& fileName)
{
    g.drawPixmap(
        QRect(0, 0, canvas->width(), canvas->height()), platform::picture(fileName), QRect(0, 0, 250, 268));
}

void MainWindow::CanvasX_Paint(QPainter& g)
{
    paintAxisPicture(m_CanvasX, g, QStringLiteral("TarvoViewX.png"));
}

void MainWindow::CanvasY_Paint(QPainter& g)
{
    paintAxisPicture(m_CanvasY, g, QStringLiteral("TarvoViewY.png"));
}

void MainWindow::CanvasZ_Paint(QPainter& g)
{
    paintAxisPicture(m_CanvasZ, g, QStringLiteral("TarvoViewZ.png"));
}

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
        if (isMaximized() && !(change->oldState() & Qt::WindowMaximized))
            Event_Maximize();
    }
}

void MainWindow::Event_Maximize()
{
    App::scaleAll(*this);
    App::scaleAll(*this);
}
