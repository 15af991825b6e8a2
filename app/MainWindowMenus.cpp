// The main window's menu items and their handlers.
#include "link/Globals.h"
#include "ui/kit/MenuRouter.h"
#include "app/MainMenuBar.h"
#include "app/MainWindow.h"

// --- Menu items ----------------------------------------------------------------

namespace {
// Looks the item up by name in the one menu bar at every call. The name is plain text, so a
// misspelt one still compiles.
QAction* menuItem(const char* name)
{
    return MainMenuBar::instance().item(QLatin1String(name));
}
} // namespace

// This accessor and those below differ only in the name they pass on. None of them keeps the
// pointer in the window.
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

// Index 0 gives the item and any other index a null pointer, so a caller that passes another index
// has to test the result.
QAction* MainWindow::Disconnect(int index) const
{
    // "Disconnect" is the only element of its item array.
    return index == 0 ? menuItem("Disconnect") : nullptr;
}

// Ties item names to this window's handlers and hands each handler's bool back to the router. The
// lambdas capture this window, so they may only run while it exists. Names such as FileQuit and
// FontAdjustmentIncrease get no line of their own here.
void MainWindow::AddMenuHandlers()
{
    kit::bindWindowItems(*this);
    // The one binding here whose handler takes an index, because Disconnect is an item array; the
    // handlers below take no argument.
    MenuRouter::bind(
        this, QStringLiteral("Disconnect"), [this](int index) { return _Disconnect_Action(index); });
    MenuRouter::bind(this, QStringLiteral("LoggingExportLog"), [this] { return _LoggingExportLog_Action(); });
    // The digit has to agree in the item name, the handler name and the value stored:
    // LoggingLogLevel4 runs _LoggingLogLevel4_Action, which sets the level to 4.
    MenuRouter::bind(this, QStringLiteral("LoggingLogLevel1"), [this] { return _LoggingLogLevel1_Action(); });
    MenuRouter::bind(this, QStringLiteral("LoggingLogLevel2"), [this] { return _LoggingLogLevel2_Action(); });
    MenuRouter::bind(this, QStringLiteral("LoggingLogLevel3"), [this] { return _LoggingLogLevel3_Action(); });
    MenuRouter::bind(this, QStringLiteral("LoggingLogLevel4"), [this] { return _LoggingLogLevel4_Action(); });
    MenuRouter::bind(this, QStringLiteral("LoggingLogLevel5"), [this] { return _LoggingLogLevel5_Action(); });
    MenuRouter::bind(this, QStringLiteral("LoggingLogLevel6"), [this] { return _LoggingLogLevel6_Action(); });
}

// --- Menu handlers ----------------------------------------------------------------

bool MainWindow::_Disconnect_Action(int index)
{
    Q_UNUSED(index);
    // The answer comes from the link's own action, whereas the other handlers in this group return
    // true regardless.
    return Globals::Disconnect_Action();
}

// Returns true whatever the export does, so the result does not tell whether a log was written.
bool MainWindow::_LoggingExportLog_Action()
{
    ExportLog();
    return true;
}

// The six level handlers write one global, so the last choice replaces the one before. They touch
// no menu item themselves.
bool MainWindow::_LoggingLogLevel1_Action()
{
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
