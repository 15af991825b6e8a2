/*
 * Builds the main window, registers it as the printer link's view, and passes menu items, timers
 * and paint events on to the code that does the work. The constructor creates the controls and
 * binds the menu handlers before it calls setView(), and the destructor withdraws that
 * registration. Menu handlers mostly change values shared through Globals and App, or forward to
 * LogExport. Font changes and maximising end in App::scaleAll(), and closing the window asks the
 * application to quit.
 */
#include "ui/main/MainWindow.h"

#include "link/Globals.h"
#include "link/LogExport.h"
#include "link/PrinterLink.h"
#include "platform/Pictures.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/main/App.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/MenuRouter.h"
#include "ui/main/ShellState.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

MainWindow& MainWindow::instance()
{
    // The pointer does not own the window. It turns null when the window is deleted, so a later
    // call builds a fresh one instead of returning a dangling reference.
    static QPointer<MainWindow> window;
    if (!window)
        window = new MainWindow;
    return *window;
}

MainWindow::MainWindow()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    // Registration comes last because the view's methods reach through the control pointers, which
    // must be set before the link can call them.
    PrinterLink::instance().setView(this);
}

MainWindow::~MainWindow()
{
    // Withdraws only its own registration: if another view has been installed since, that one
    // stays in place.
    if (&PrinterLink::instance().view() == this)
        PrinterLink::instance().setView(nullptr);
}

QObject* MainWindow::control(int index) const
{
    // The range check comes first because at() requires a valid index. With three members, 0 to 2
    // give an object, and -1 or 3 gives nullptr.
    return index >= 0 && index < m_members.size() ? m_members.at(index).object : nullptr;
}

QString MainWindow::controlName(int index) const
{
    return index >= 0 && index < m_members.size() ? m_members.at(index).name : QString();
}

QObject* MainWindow::control(const QString& name) const
{
    // The first member with exactly this name wins, and case counts. An unknown name gives
    // nullptr, so callers must check the result.
    for (const Member& member : m_members) {
        if (member.name == name)
            return member.object;
    }
    return nullptr;
}

// --- Member event handlers ---------------------------------------------------

void MainWindow::IncrementControl_Action(int index)
{
    static const double steps[] = { 0.1, 1.0, 10.0, 20.0 };
    // The index picks the jog step in millimetres: 0 gives 0.1 and 3 gives 20.0. An index outside
    // the table leaves the previous step in force.
    if (index >= 0 && index < int(std::size(steps)))
        Globals::gMoveIncrement = steps[index];
}

void MainWindow::paintAxisPicture(scaleableCanvas* canvas, QPainter& g, const QString& fileName)
{
    // Stretches the 250 by 268 source area over the whole canvas without keeping its proportions:
    // a canvas of 125 by 268 shows the picture at half width and full height.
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

// --- Menu items ----------------------------------------------------------------

namespace {
QAction* menuItem(const char* name)
{
    // Looks the item up by name on each call in the shared menu bar, so the window keeps no action
    // pointers of its own. The name must match the one the menu bar uses.
    return MainMenuBar::instance().item(QLatin1String(name));
}
} // namespace

QAction* MainWindow::EditMenu() const
{
    return menuItem("EditMenu");
}
QAction* MainWindow::Logging() const
{
    return menuItem("Logging");
}
QAction* MainWindow::LoggingExportLog() const
{
    return menuItem("LoggingExportLog");
}
QAction* MainWindow::UntitledSeparator() const
{
    return menuItem("UntitledSeparator");
}
QAction* MainWindow::LoggingLogLevel6() const
{
    return menuItem("LoggingLogLevel6");
}
QAction* MainWindow::LoggingLogLevel5() const
{
    return menuItem("LoggingLogLevel5");
}
QAction* MainWindow::LoggingLogLevel4() const
{
    return menuItem("LoggingLogLevel4");
}
QAction* MainWindow::LoggingLogLevel3() const
{
    return menuItem("LoggingLogLevel3");
}
QAction* MainWindow::LoggingLogLevel2() const
{
    return menuItem("LoggingLogLevel2");
}
QAction* MainWindow::LoggingLogLevel1() const
{
    return menuItem("LoggingLogLevel1");
}
QAction* MainWindow::EditFontAdjustment() const
{
    return menuItem("EditFontAdjustment");
}
QAction* MainWindow::FontAdjustmentDecrease() const
{
    return menuItem("FontAdjustmentDecrease");
}
QAction* MainWindow::FontAdjustmentDefault() const
{
    return menuItem("FontAdjustmentDefault");
}
QAction* MainWindow::FontAdjustmentIncrease() const
{
    return menuItem("FontAdjustmentIncrease");
}
QAction* MainWindow::FileMenu() const
{
    return menuItem("FileMenu");
}
QAction* MainWindow::FileQuit() const
{
    return menuItem("FileQuit");
}
QAction* MainWindow::CloseWindow() const
{
    return menuItem("CloseWindow");
}

QAction* MainWindow::Disconnect(int index) const
{
    // "Disconnect" is the only element of its item array.
    return index == 0 ? menuItem("Disconnect") : nullptr;
}

void MainWindow::AddMenuHandlers()
{
    MenuRouter::bind(this, QStringLiteral("CloseWindow"), [this] { return _CloseWindow_Action(); });
    // Unlike the other handlers, this one takes an index, because the item belongs to an item
    // array.
    MenuRouter::bind(
        this, QStringLiteral("Disconnect"), [this](int index) { return _Disconnect_Action(index); });
    MenuRouter::bind(
        this, QStringLiteral("FontAdjustmentDecrease"), [this] { return _FontAdjustmentDecrease_Action(); });
    MenuRouter::bind(
        this, QStringLiteral("FontAdjustmentDefault"), [this] { return _FontAdjustmentDefault_Action(); });
    MenuRouter::bind(
        this, QStringLiteral("FontAdjustmentIncrease"), [this] { return _FontAdjustmentIncrease_Action(); });
    MenuRouter::bind(this, QStringLiteral("LoggingExportLog"), [this] { return _LoggingExportLog_Action(); });
    MenuRouter::bind(this, QStringLiteral("LoggingLogLevel1"), [this] { return _LoggingLogLevel1_Action(); });
    MenuRouter::bind(this, QStringLiteral("LoggingLogLevel2"), [this] { return _LoggingLogLevel2_Action(); });
    MenuRouter::bind(this, QStringLiteral("LoggingLogLevel3"), [this] { return _LoggingLogLevel3_Action(); });
    MenuRouter::bind(this, QStringLiteral("LoggingLogLevel4"), [this] { return _LoggingLogLevel4_Action(); });
    MenuRouter::bind(this, QStringLiteral("LoggingLogLevel5"), [this] { return _LoggingLogLevel5_Action(); });
    MenuRouter::bind(this, QStringLiteral("LoggingLogLevel6"), [this] { return _LoggingLogLevel6_Action(); });
}

// --- Window events --------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The base closeEvent() is not called, so nothing here can refuse the close. The accepted flag
    // is what scaleableWindow::event() tests afterwards to mark the window closed and close its
    // objects.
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
        // Qt has already applied the new state, so the old one must come from the event. Going
        // from normal to maximised passes; a state change that starts from maximised does not.
        if (isMaximized() && !(change->oldState() & Qt::WindowMaximized))
            Event_Maximize();
    }
}

void MainWindow::Event_Maximize()
{
    App::scaleAll(*this);
    App::scaleAll(*this);
}

// --- Menu handlers ----------------------------------------------------------------

bool MainWindow::_CloseWindow_Action()
{
    // close() delivers the close event before it returns, so closeEvent() has already asked the
    // application to quit. Deletion on close waits for the event loop, which keeps this object
    // alive through the return.
    close();
    return false;
}

bool MainWindow::_Disconnect_Action(int index)
{
    Q_UNUSED(index);
    // The index is dropped because the array has one element; the answer of Globals is passed back
    // unchanged.
    return Globals::Disconnect_Action();
}

bool MainWindow::_FontAdjustmentDecrease_Action()
{
    // App holds the text size, so it must change before the scaling pass that works with it. One
    // step down from the default of 12 gives 11.
    App::AppTargetTextSize -= 1;
    App::scaleAll(*this);
    return true;
}

bool MainWindow::_FontAdjustmentDefault_Action()
{
    // Sets an absolute size, so the number of earlier increases or decreases does not matter.
    App::AppTargetTextSize = 12;
    App::scaleAll(*this);
    return true;
}

bool MainWindow::_FontAdjustmentIncrease_Action()
{
    App::AppTargetTextSize += 1;
    App::scaleAll(*this);
    return true;
}

bool MainWindow::_LoggingExportLog_Action()
{
    ExportLog();
    return true;
}

bool MainWindow::_LoggingLogLevel1_Action()
{
    // The six level handlers differ only in the number they store, which matches the one in their
    // name. No scaling or repaint follows.
    Globals::loggingLevel = 1;
    return true;
}

bool MainWindow::_LoggingLogLevel2_Action()
{
    Globals::loggingLevel = 2;
    return true;
}

bool MainWindow::_LoggingLogLevel3_Action()
{
    Globals::loggingLevel = 3;
    return true;
}

bool MainWindow::_LoggingLogLevel4_Action()
{
    Globals::loggingLevel = 4;
    return true;
}

bool MainWindow::_LoggingLogLevel5_Action()
{
    Globals::loggingLevel = 5;
    return true;
}

bool MainWindow::_LoggingLogLevel6_Action()
{
    Globals::loggingLevel = 6;
    return true;
}
