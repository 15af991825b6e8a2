#pragma once

#include "app/MainWindow.h"
#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "link/SerialPort.h"
#include "platform/Clock.h"
#include "platform/SerialPortList.h"
#include "sim/SimulatedPrinter.h"
#include "support/ActiveWindow.h"
#include "support/LinkTestSupport.h"
#include "support/PlatformRecorder.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/shell/ShellState.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

// One test case of the program's real main window against the simulated
// printer: the platform services recorded, the communication log stamped
// with the link fixture's fixed time (so that logEntry() matches), and the
// simulator as the system's only serial port, listed as `portName`. Going
// out of scope disconnects the link, empties its receive buffer and puts the
// port list, the clock and the link's state back; what a test changed on
// the window, its cleanup() puts back after that. Construct one in init(),
// or keep one for the whole program where building the window must be
// recorded too (then it is a member of the test object, alive before
// initTestCase()).
class MainWindowFixture {
public:
    PlatformRecorder recorder;
    SimulatedPrinter sim;

    explicit MainWindowFixture(const QString& portName = QStringLiteral("ttyUSB-sim"))
    {
        platform::setFixedTimeOfDayText(QString::fromLatin1(LinkFixture::timeOfDay));
        platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { portName, sim.path() } });
    }

    ~MainWindowFixture()
    {
        // The port's lock file goes with the port.
        Globals::Disconnect_Action();
        LinkFixture::link().resetForTest();
        platform::setSerialPortsOverride(std::nullopt);
        platform::setFixedTimeOfDayText(std::nullopt);
        Globals::resetLinkState();
    }

    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;

    // Shows the main window and waits until it is on screen; once per
    // program, in initTestCase().
    static bool showWindow()
    {
        MainWindow& window = MainWindow::instance();
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // Shows the main window in front and waits until it has the keyboard,
    // for programs that press keys or need it to be the active window; also
    // brings it back to the front after a case opened other windows.
    static bool showWindowInFront() { return activate(&MainWindow::instance()); }

    // Connects the link to the simulator, the only port listed, as choosing
    // it in the connection window does, and waits until the printer's "start"
    // has connected it and the rest of its banner has been handled too.
    static bool connect()
    {
        Globals::connectToPort(0);
        return QTest::qWaitFor([] { return Globals::flagCommPortReady(); }, 5000)
            && QTest::qWaitFor([] { return PrinterLink::instance().Serial1().bytesAvailable() == 0; }, 2000);
    }

    // connect(), then forgets what it recorded and what the printer got, so
    // that a test sees only what it did itself.
    bool connectAndForget()
    {
        const bool connected = connect();
        forget();
        return connected;
    }

    void forget()
    {
        sim.clearReceived();
        recorder.clear();
    }

    // The Get Started flow back at its first step, as the window opens: the
    // flow's values reset, the welcome page shown and Next disabled.
    static void returnToTheFirstStep()
    {
        Globals::resetShellState();
        Globals::gShowStep();
        MainWindow::instance().NextButton()->setEnabled(false);
    }
};

// Runs the application's event loop until something quits it, as the
// running program does; false when nothing quit it within five seconds.
inline bool runUntilQuit()
{
    QTimer stopper;
    stopper.setSingleShot(true);
    QObject::connect(&stopper, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    stopper.start(5000);
    return QCoreApplication::exec() == 0;
}
