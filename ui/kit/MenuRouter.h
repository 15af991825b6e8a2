#pragma once

#include <QString>
#include <functional>

class QKeySequence;
class QWidget;

// Every window binds its own handlers to the menu items' names; a chosen item
// runs the handler that the frontmost window bound for that name, so one
// menu bar serves every window. The key of a bound item acts on the window
// that bound it whenever that window is in front, modal or not. A window's
// bindings go away with it.
class MenuRouter {
public:
    // A handler gets the item's index (0 for items outside an item array)
    // and tells whether it handled the command.
    using Handler = std::function<bool(int index)>;

    static void bind(QWidget* window, const QString& itemName, Handler handler);
    static void bind(QWidget* window, const QString& itemName, std::function<bool()> handler);
    static bool hasHandler(const QWidget* window, const QString& itemName);

    // The key of an item, as the menu bar gives it when it builds the item;
    // the windows that bind the item get it, now or when they bind.
    static void setItemKeys(const QString& itemName, const QKeySequence& keys);

    // Runs the active window's handler for the item and returns its result;
    // false, doing nothing, when that window bound none.
    static bool route(const QString& itemName, int index = 0);
};
