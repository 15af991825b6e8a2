/*
 * Creates, wires and takes down the one main window, and finds its controls by place or name.
 * build() creates the controls before it binds handlers to them, and shows the window to the
 * printer link and the pages last, when it is complete. The destructor withdraws both views again.
 */
#include "app/MainWindow.h"

#include "link/PrinterLink.h"
#include "ui/shell/Shell.h"

#include <QPointer>

MainWindow& MainWindow::instance()
{
    static QPointer<MainWindow> window;
    if (!window) {
        // Stored before it is built: a control that asks for the main window
        // while the window builds gets this one, not a second.
        window = new MainWindow;
        window->build();
    }
    return *window;
}

MainWindow::MainWindow() = default;

void MainWindow::build()
{
    Layout();
    CreateControls();
    AddNavigationHandlers();
    AddMenuHandlers();
    PrinterLink::instance().setView(&m_linkView);
    Shell::install(&m_shell);
}

MainWindow::~MainWindow()
{
    // A view that something else has installed since then stays in place.
    if (&PrinterLink::instance().view() == &m_linkView)
        PrinterLink::instance().setView(nullptr);
    if (&Shell::instance() == &m_shell)
        Shell::install(nullptr);
}

QObject* MainWindow::control(int index) const
{
    return index >= 0 && index < m_members.size() ? m_members.at(index).object : nullptr;
}

QString MainWindow::controlName(int index) const
{
    return index >= 0 && index < m_members.size() ? m_members.at(index).name : QString();
}

QObject* MainWindow::control(const QString& name) const
{
    for (const Member& member : m_members) {
        if (member.name == name)
            return member.object;
    }
    return nullptr;
}
