#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(720, 540);
    window.setWindowTitle(QStringLiteral("Tarvo Ondrello v1.2.1-Beta2"));
    window.show();
    return application.exec();
}
