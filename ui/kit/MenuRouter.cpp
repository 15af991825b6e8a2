#include "ui/kit/MenuRouter.h"

#include <QApplication>
#include <QHash>
#include <QWidget>

namespace {

// Kept as a child of its window so that the bindings live exactly as long as
// the window does.
class MenuHandlerTable : public QObject {
    Q_OBJECT
public:
    explicit MenuHandlerTable(QObject* parent)
        : QObject(parent)
    {
    }
    QHash<QString, MenuRouter::Handler> handlers;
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
    tableOf(window, true)->handlers.insert(itemName, std::move(handler));
}

void MenuRouter::bind(QWidget* window, const QString& itemName, std::function<bool()> handler)
{
    bind(window, itemName, Handler([handler = std::move(handler)](int) { return handler(); }));
}

bool MenuRouter::hasHandler(const QWidget* window, const QString& itemName)
{
    const MenuHandlerTable* table = tableOf(window, false);
    return table && table->handlers.contains(itemName);
}

bool MenuRouter::route(const QString& itemName, int index)
{
    MenuHandlerTable* table = tableOf(QApplication::activeWindow(), false);
    if (!table)
        return false;
    const auto it = table->handlers.constFind(itemName);
    if (it == table->handlers.constEnd())
        return false;
    // A copy: the handler may close its window and so delete the table.
    const Handler handler = it.value();
    return handler(index);
}

#include "MenuRouter.moc"
