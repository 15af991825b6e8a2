// The floor the program's start-up and memory are compared with: a bare Qt
// Widgets window of the main window's design size with three tabs, a label
// and a button, started the way the program starts. Nothing of the program
// is linked, so whatever the program costs above this is its own.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tarvo floor window"));
    auto* tabs = new QTabWidget(&window);
    auto* first = new QWidget;
    auto* label = new QLabel(QStringLiteral("Welcome"), first);
    label->setGeometry(20, 20, 300, 20);
    auto* button = new QPushButton(QStringLiteral("Next >"), first);
    button->setGeometry(20, 60, 80, 24);
    tabs->addTab(first, QStringLiteral("Get Started"));
    tabs->addTab(new QWidget, QStringLiteral("Print"));
    tabs->addTab(new QWidget, QStringLiteral("Advanced"));
    window.setCentralWidget(tabs);
    window.resize(720, 540);
    window.show();
    return application.exec();
}
