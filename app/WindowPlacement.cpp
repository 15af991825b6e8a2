/*
 * Centres a window over the first main window found among the application's top-level widgets, and
 * does not move it when there is none.
 */
#include "app/WindowPlacement.h"

#include "app/MainWindow.h"

#include <QApplication>

void placeOverMainWindow(QWidget& window)
{
    // Looked up, not asked for: MainWindow::instance() would build one.
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* candidate : windows) {
        if (auto* main = qobject_cast<MainWindow*>(candidate)) {
            // A 200x100 window over a main window of 800x600 at (100, 100) gets centre (499, 399)
            // and so moves to (400, 350).
            QRect frame(QPoint(), window.size());
            frame.moveCenter(main->geometry().center());
            window.move(frame.topLeft());
            return;
        }
    }
}
