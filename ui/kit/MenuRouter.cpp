#include "ui/kit/MenuRouter.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QWidget>

namespace {

class MenuHandlerTable;

QHash<QString, QKeySequence>& itemKeyTable()
{
    static QHash<QString, QKeySequence> keys;
    return keys;
}

QList<MenuHandlerTable*>& liveTables()
{
    static QList<MenuHandlerTable*> tables;
    return tables;
}

// Kept as a child of its window so that the bindings live exactly as long as
// the window does.
//
// The keys of the bound items belong to the window itself: a shortcut of the
// menu bar, which lies in the main window, is blocked while a modal window is
// in front, and a window's own items must act on it modal or not. A window
// whose own menu bar carries an item leaves that item's key to the bar.
class MenuHandlerTable : public QObject {
    Q_OBJECT
public:
    explicit MenuHandlerTable(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
        liveTables().append(this);
    }
    ~MenuHandlerTable() override { liveTables().removeOne(this); }

    QHash<QString, MenuRouter::Handler> handlers;

    bool run(const QString& itemName, int index)
    {
        const auto it = handlers.constFind(itemName);
        if (it == handlers.constEnd())
            return false;
        // A copy: the handler may close its window and so delete the table.
        const MenuRouter::Handler handler = it.value();
        return handler(index);
    }

    // Gives the window a key for each bound item that has one and that its
    // own menu bar does not carry.
    void syncKeys()
    {
        for (auto it = handlers.cbegin(); it != handlers.cend(); ++it) {
            const QString& name = it.key();
            const QKeySequence keys = itemKeyTable().value(name);
            const bool wanted = !keys.isEmpty() && !menuBarCarries(name);
            QShortcut* shortcut = m_keys.value(name);
            if (wanted && !shortcut) {
                shortcut = new QShortcut(keys, m_window, nullptr, nullptr, Qt::WindowShortcut);
                connect(shortcut, &QShortcut::activated, this, [this, name] { run(name, 0); });
                m_keys.insert(name, shortcut);
            } else if (!wanted && shortcut) {
                m_keys.remove(name);
                delete shortcut;
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Show)
            syncKeys();
        return QObject::eventFilter(watched, event);
    }

private:
    bool menuBarCarries(const QString& itemName) const
    {
        const auto* mainWindow = qobject_cast<const QMainWindow*>(m_window);
        const auto* bar = mainWindow ? qobject_cast<const QMenuBar*>(mainWindow->menuWidget()) : nullptr;
        return bar && bar->findChild<QAction*>(itemName);
    }

    QWidget* m_window;
    QHash<QString, QShortcut*> m_keys;
};

MenuHandlerTable* tableOf(const QWidget* window, bool create)
{
    if (!window)
        return nullptr;
    const QWidget* topLevel = window->window();
    if (auto* table = topLevel->findChild<MenuHandlerTable*>(QString(), Qt::FindDirectChildrenOnly))
        return table;
    return create ? new MenuHandlerTable(const_cast<QWidget*>(topLevel)) : nullptr;
}

} // namespace

void MenuRouter::bind(QWidget* window, const QString& itemName, Handler handler)
{
    MenuHandlerTable* table = tableOf(window, true);
    table->handlers.insert(itemName, std::move(handler));
    table->syncKeys();
}

void MenuRouter::bind(QWidget* window, const QString& itemName, std::function<bool()> handler)
{
    bind(window, itemName, Handler([handler = std::move(handler)](int) { return handler(); }));
}

void MenuRouter::setItemKeys(const QString& itemName, const QKeySequence& keys)
{
    itemKeyTable().insert(itemName, keys);
    for (MenuHandlerTable* table : std::as_const(liveTables()))
        table->syncKeys();
}

bool MenuRouter::hasHandler(const QWidget* window, const QString& itemName)
{
    const MenuHandlerTable* table = tableOf(window, false);
    return table && table->handlers.contains(itemName);
}

bool MenuRouter::route(const QString& itemName, int index)
{
    MenuHandlerTable* table = tableOf(QApplication::activeWindow(), false);
    return table && table->run(itemName, index);
}

#include "MenuRouter.moc"
