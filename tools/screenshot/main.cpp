// Starts the application as the program does and saves pictures of the main
// window. By default: one for each tab, at its design size and enlarged.
// With --first-run: the main steps of a new owner's first run against a
// simulated printer (see FirstRunPictures).
//
// Usage: tarvo-screenshot [--first-run] [output-dir]
#include "FirstRunPictures.h"
#include "app/App.h"
#include "app/AppStyle.h"
#include "app/MainWindow.h"
#include "link/Globals.h"
#include "platform/DebugLog.h"
#include "platform/MessageBox.h"
#include "platform/ModalWindow.h"
#include "platform/SerialPortList.h"
#include "platform/Timer.h"
#include "sim/SimulatedPrinter.h"
#include "ui/kit/scaleableTabPanel.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTextStream>
#include <QWidget>

namespace {

void settle()
{
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();
}

bool saveTabs(MainWindow& window, const QString& directory, const QString& suffix)
{
    static const char* const tabs[] = { "get-started", "print", "advanced" };
    bool ok = true;
    for (int tab = 0; tab < 3; ++tab) {
        window.MainTabs()->setValue(tab);
        settle();
        const QString path
            = QDir(directory).filePath(QStringLiteral("main-%1%2.png").arg(QLatin1String(tabs[tab]), suffix));
        const bool saved = window.grab().save(path);
        QTextStream(stdout) << (saved ? "saved " : "FAILED ") << path << '\n';
        ok = ok && saved;
    }
    window.MainTabs()->setValue(0);
    return ok;
}

// Nothing may wait for a person: message boxes are printed and answered, a
// window shown modally (the connection window, which the Print and Advanced
// tabs open while no printer is connected) is closed at once.
void answerAtOnce()
{
    platform::setMessageOverride(
        [](const QString& text) { QTextStream(stdout) << "message: " << text << '\n'; });
    platform::setModalOverride([](QWidget* window) {
        QTextStream(stdout) << "window: " << window->windowTitle() << '\n';
        window->close();
    });
    platform::setDebugLogOverride([](const QString&) {});
}

int saveTabPictures(const QString& directory)
{
    answerAtOnce();
    App app([] { return &MainWindow::instance(); });
    app.Event_Open();
    MainWindow& window = MainWindow::instance();
    settle();

    bool ok = saveTabs(window, directory, QString());
    window.resize(window.width() * 3 / 2, window.height() * 3 / 2);
    settle();
    ok = saveTabs(window, directory, QStringLiteral("-large")) && ok;
    return ok ? 0 : 1;
}

int saveFirstRunPictures(const QString& directory)
{
    answerAtOnce();
    // The walk ticks the status poll itself (see FirstRunPictures).
    platform::Timer::setManualFiring(true);

    SimulatedPrinter printer;
    if (!printer.isValid()) {
        QTextStream(stderr) << "tarvo-screenshot: cannot open a pseudo-terminal\n";
        return 1;
    }
    printer.setSdFiles({ { QStringLiteral("BRACELET.G"), 1000 }, { QStringLiteral("CUBE.G"), 52000 } });
    printer.setHeatingStep(40);
    printer.setPrintStep(100);
    platform::setSerialPortsOverride(
        QList<platform::SerialPortEntry> { { QStringLiteral("ttyUSB0"), printer.path() } });

    App app([] { return &MainWindow::instance(); });
    app.Event_Open();
    MainWindow& window = MainWindow::instance();
    settle();

    FirstRunPictures pictures(window, directory);
    const bool ok = pictures.walk();
    // The port's lock file goes with the port.
    Globals::Disconnect_Action();
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The program's own style, as it starts.
    QApplication::setStyle(new AppStyle);
    QStringList arguments = QApplication::arguments().mid(1);
    const bool firstRun = arguments.removeAll(QStringLiteral("--first-run")) > 0;
    const QString directory = arguments.isEmpty() ? QStringLiteral("screenshots") : arguments.first();
    QDir().mkpath(directory);
    return firstRun ? saveFirstRunPictures(directory) : saveTabPictures(directory);
}
