#pragma once

#include <QMenuBar>

class QAction;
class QMenu;
class QShortcut;

// The program's one menu bar: File (close window, disconnect, quit) and Edit
// (text size, log level, log export). It binds no handler itself: each item
// is routed by its name to the frontmost window (MenuRouter). The keys of its
// items act while the window that holds the bar is in front; every other
// window gets the keys of the items it binds (MenuRouter). Quit's key acts
// in every window that is not blocked by a modal one.
class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    // The single menu bar, built on first use. The main window installs it
    // and so owns it.
    static MainMenuBar& instance();

    // The item (or the menu's own action) of the given name; nullptr for an
    // unknown name.
    QAction* item(const QString& name) const;
    QMenu* menu(const QString& name) const;

    // The key of the item of the given name; empty for an item without one.
    static QKeySequence shortcutOf(const QString& name);

    // The key sequence of the hidden "Close Window" item, which a hidden
    // action can't take.
    QShortcut* closeWindowShortcut() const { return m_closeWindowShortcut; }

private:
    MainMenuBar();

    void Untitled0();
    void Untitled1();

    QMenu* addMenuItem(QWidget* parent, const QString& name, const QString& caption);
    QAction* addItem(QMenu* parent, const QString& name, const QString& caption, bool visible, int index = 0);

    QShortcut* m_closeWindowShortcut = nullptr;
};
