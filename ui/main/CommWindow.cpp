/*
 * Keeps one CommWindow in a QPointer, which turns null on deletion so that instance() builds
 * another.
 */
#include "ui/main/CommWindow.h"

#include <QPointer>

namespace {
QPointer<CommWindow> openWindow;
} // namespace

CommWindow& CommWindow::instance()
{
    if (!openWindow)
        openWindow = new CommWindow;
    return *openWindow;
}

CommWindow* CommWindow::ifOpen()
{
    return openWindow.data();
}

CommWindow::CommWindow() = default;
