#pragma once

#include <QTest>
#include <QWidget>

// Shows a window in front of the others and waits until it has the
// keyboard, as a user brings it forward; false when it never became active.
inline bool activate(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}
