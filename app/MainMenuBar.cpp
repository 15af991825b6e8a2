/*
 * Builds the File and Edit menus and looks their entries up again by object name. The constructor
 * runs Untitled0() and then Untitled1(), and both go through addMenuItem() and addItem() for menus
 * and routed entries. An entry's name does three jobs: it finds the key in shortcutOf(), finds the
 * action in item(), and is what MenuRouter::route() receives on a trigger. Quit is made by hand
 * and goes straight to the application. Renaming an entry therefore means changing its line in the
 * key table too.
 */
#include "app/MainMenuBar.h"

#include "ui/kit/MenuRouter.h"

#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QShortcut>

MainMenuBar& MainMenuBar::instance()
{
    // QPointer turns null when the bar's owner deletes it, so a later call builds a new bar
    // instead of returning a dead one.
    static QPointer<MainMenuBar> bar;
    if (!bar)
        bar = new MainMenuBar;
    return *bar;
}

QKeySequence MainMenuBar::shortcutOf(const QString& name)
{
    static const QHash<QString, QKeySequence> keys {
        { QStringLiteral("CloseWindow"), QKeySequence(QStringLiteral("Ctrl+W")) },
        { QStringLiteral("FileQuit"), QKeySequence(QStringLiteral("Ctrl+Q")) },
        { QStringLiteral("FontAdjustmentIncrease"), QKeySequence(QStringLiteral("Ctrl+Alt++")) },
        { QStringLiteral("FontAdjustmentDefault"), QKeySequence(QStringLiteral("Ctrl+Alt+=")) },
        { QStringLiteral("FontAdjustmentDecrease"), QKeySequence(QStringLiteral("Ctrl+Alt+-")) },
    };
    return keys.value(name);
}

MainMenuBar::MainMenuBar()
{
    setObjectName(QStringLiteral("MainMenuBar"));
    // File comes before Edit because a menu bar shows its menus in the order they are added.
    Untitled0();
    Untitled1();
}

void MainMenuBar::Untitled0()
{
    QMenu* fileMenu = addMenuItem(this, QStringLiteral("FileMenu"), QStringLiteral("&File"));
    QAction* closeWindow
        = addItem(fileMenu, QStringLiteral("CloseWindow"), QStringLiteral("Close Window"), false);
    // Qt switches off the shortcut of a hidden action; the item stays hidden
    // and its key still closes the window that holds the bar.
    m_closeWindowShortcut = new QShortcut(closeWindow->shortcut(), this);
    m_closeWindowShortcut->setContext(Qt::WindowShortcut);
    connect(m_closeWindowShortcut, &QShortcut::activated, this,
        [] { MenuRouter::route(QStringLiteral("CloseWindow")); });

    addItem(fileMenu, QStringLiteral("Disconnect"), QStringLiteral("Disconnect"), true, 0);

    auto* quit = new QAction(QStringLiteral("&Quit"), fileMenu);
    quit->setObjectName(QStringLiteral("FileQuit"));
    // On macOS the role lets Qt move the item into the application menu.
    quit->setMenuRole(QAction::QuitRole);
    quit->setShortcut(shortcutOf(QStringLiteral("FileQuit")));
    quit->setShortcutContext(Qt::ApplicationShortcut);
    // Queued, so the trigger returns first and the quit runs from the event loop.
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    fileMenu->addAction(quit);
}

void MainMenuBar::Untitled1()
{
    QMenu* editMenu = addMenuItem(this, QStringLiteral("EditMenu"), QStringLiteral("&Edit"));

    QMenu* fontMenu
        = addMenuItem(editMenu, QStringLiteral("EditFontAdjustment"), QStringLiteral("Adjust Font Size"));
    addItem(fontMenu, QStringLiteral("FontAdjustmentIncrease"), QStringLiteral("Increase"), true);
    addItem(fontMenu, QStringLiteral("FontAdjustmentDefault"), QStringLiteral("Default"), true);
    addItem(fontMenu, QStringLiteral("FontAdjustmentDecrease"), QStringLiteral("Decrease"), true);

    QMenu* logging = addMenuItem(editMenu, QStringLiteral("Logging"), QStringLiteral("Logging"));
    // Level 3, for example, gives the name "LoggingLogLevel3" and the caption "Log Level 3".
    for (int level = 1; level <= 6; ++level) {
        const QString number = QString::number(level);
        addItem(
            logging, QStringLiteral("LoggingLogLevel") + number, QStringLiteral("Log Level ") + number, true);
    }
    QAction* separator = logging->addSeparator();
    separator->setObjectName(QStringLiteral("UntitledSeparator"));
    addItem(logging, QStringLiteral("LoggingExportLog"), QStringLiteral("Export Log"), true);
}

QMenu* MainMenuBar::addMenuItem(QWidget* parent, const QString& name, const QString& caption)
{
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(name);
    // The menu and its own action share one name, so menu() finds the first and item() the second.
    menu->menuAction()->setObjectName(name);
    if (auto* parentMenu = qobject_cast<QMenu*>(parent))
        parentMenu->addMenu(menu);
    else
        addMenu(menu);
    return menu;
}

QAction* MainMenuBar::addItem(
    QMenu* parent, const QString& name, const QString& caption, bool visible, int index)
{
    auto* action = new QAction(caption, parent);
    action->setObjectName(name);
    action->setVisible(visible);
    action->setShortcut(shortcutOf(name));
    MenuRouter::setItemKeys(name, action->shortcut());
    action->setShortcutContext(Qt::WindowShortcut);
    // The lambda copies the name, since the reference is gone by the time the item is triggered.
    connect(action, &QAction::triggered, this, [name, index] { MenuRouter::route(name, index); });
    parent->addAction(action);
    return action;
}

QAction* MainMenuBar::item(const QString& name) const
{
    // The search is recursive, so entries of submenus are found from the bar.
    const QList<QAction*> actions = findChildren<QAction*>(name);
    return actions.isEmpty() ? nullptr : actions.first();
}

QMenu* MainMenuBar::menu(const QString& name) const
{
    return findChild<QMenu*>(name);
}
