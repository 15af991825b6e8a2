#include "ui/main/App.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    App app;
    app.Event_Open();
    return application.exec();
}
