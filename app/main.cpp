/*
 * Starts the Qt application, opens the program through App and runs the event loop, whose result
 * becomes the exit code.
 */
#include "app/App.h"
#include "app/AppStyle.h"
#include "app/MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(new AppStyle);
    // The window is passed as a function because no widget may be built before the QApplication
    // above exists.
    App app([] { return &MainWindow::instance(); });
    app.Event_Open();
    return application.exec();
}
