/*
 * Keeps one ConnectionWindow in a QPointer that turns null on deletion, after which instance()
 * builds another.
 */
#include "ui/main/ConnectionWindow.h"

#include <QPointer>

namespace {
QPointer<ConnectionWindow> openWindow;
} // namespace

ConnectionWindow& ConnectionWindow::instance()
{
    if (!openWindow)
        openWindow = new ConnectionWindow;
    return *openWindow;
}

ConnectionWindow* ConnectionWindow::ifOpen()
{
    return openWindow.data();
}

ConnectionWindow::ConnectionWindow()
{
    // This sizes the content; a menu bar would add to the window's height.
    setDesignSize(320, 320);
    setWindowTitle(QStringLiteral("Connection"));
}
