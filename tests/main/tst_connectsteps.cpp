/*
 * Clicks through the opening steps of the main window as a user would, and checks the step number,
 * the Next button, the messages and the serial port along the way. The window is one instance
 * shared by the tests, so init() puts a fresh recorder, simulator and port list around it, and
 * cleanup() returns the link, the shell state and the widgets to their start. Tests about
 * connecting begin with goToTheConnectionPage(); those that need a link already up then call
 * connectToSimulator(). Callbacks on the recorder sample Next at the moment a message or modal
 * window appears.
 */
#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "pages/getstarted/ContainerControl1.h"
#include "pages/getstarted/ContainerControl31.h"
#include "pages/getstarted/ContainerControl32.h"
#include "platform/Clock.h"
#include "platform/SerialPortList.h"
#include "platform/Timer.h"
#include "sim/SimulatedPrinter.h"
#include "support/PlatformRecorder.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableTabPanel.h"
#include "ui/main/ConnectionWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/StatusContainer.h"

#include <QTest>
#include <memory>

using Mode = platform::Timer::Mode;

namespace {
const QString scanOver
    = QStringLiteral("No ports available, or all ports tried - please try a manual connection.");
} // namespace

// The first three steps of the Get Started tab on the real main window:
// "Yes", Next to the driver note, Next to the USB connection page, and the
// connection made there against the simulated printer, listed under a port
// name that holds "USB".
class ConnectStepsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void yesOpensTheWayToTheLinuxDriverNote();
    void automaticConnectionHoldsNextUntilThePrinterAnswers();
    void automaticConnectionGivesUpASilentPrinter();
    void automaticConnectionWhileConnectedOpensNothing();
    void manualConnectionClosedWithoutAnAttemptLeavesNextDisabled();
    void manualConnectionWhileConnectedDoesNothing();

private:
    // Ticks "Yes" and clicks Next until the USB connection page shows.
    void goToTheConnectionPage();
    // Returns false on a timeout instead of failing by itself, so callers wrap it in QVERIFY.
    bool connectToSimulator();

    // Not owned: the address of the MainWindow singleton, set once in initTestCase().
    MainWindow* m_window = nullptr;
    std::unique_ptr<PlatformRecorder> m_recorder;
    std::unique_ptr<SimulatedPrinter> m_sim;
};

void ConnectStepsTest::initTestCase()
{
    m_window = &MainWindow::instance();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void ConnectStepsTest::init()
{
    m_recorder = std::make_unique<PlatformRecorder>();
    platform::setFixedTimeOfDayText(QStringLiteral("12:00:00"));
    m_sim = std::make_unique<SimulatedPrinter>();
    QVERIFY(m_sim->isValid());
    // One entry only, so a scan has a single port to try. The first field is the name that
    // messages show, the second the path that is opened.
    platform::setSerialPortsOverride(
        QList<platform::SerialPortEntry> { { QStringLiteral("ttyUSB-sim"), m_sim->path() } });
}

// The window outlives each test, so whatever a test changed on it must be undone here. The link is
// dropped while the simulator still exists, and the recorder goes last.
void ConnectStepsTest::cleanup()
{
    Globals::Disconnect_Action();
    PrinterLink::instance().resetForTest();
    // Cleared before the two resets, so that anything the box's change writes to Globals is reset
    // too.
    m_window->UIStep1()->ReadManual()->setChecked(false);
    Globals::resetLinkState();
    Globals::resetShellState();
    // Shows the page of the step that resetShellState() has just restored.
    Globals::gShowStep();
    // Changing the page does not touch Next, so it is disabled by hand; the "Yes" test expects it
    // disabled at the start.
    m_window->NextButton()->setEnabled(false);
    // ifOpen() is used so that no window is created just to be closed.
    if (ConnectionWindow* window = ConnectionWindow::ifOpen())
        window->close();
    platform::setSerialPortsOverride(std::nullopt);
    platform::setFixedTimeOfDayText(std::nullopt);
    m_sim.reset();
    m_recorder.reset();
}

// Needs step 1 with the box clear: the click toggles it, so a box already ticked would end up
// unticked. The two clicks on Next then lead from step 1 to 2 and from 2 to 3.
void ConnectStepsTest::goToTheConnectionPage()
{
    QTest::mouseClick(m_window->UIStep1()->ReadManual(), Qt::LeftButton);
    QTest::mouseClick(m_window->NextButton(), Qt::LeftButton);
    QTest::mouseClick(m_window->NextButton(), Qt::LeftButton);
    QCOMPARE(Globals::gStep, 3);
    QVERIFY(m_window->UIStep3()->isVisible());
    QVERIFY(m_window->UIStep3()->ConnectLabelLinux()->isVisible());
    QVERIFY(m_window->NextButton()->isEnabled());
}

// Connects by port index, without the page's buttons. Once the link is ready it also waits until
// no unread bytes are left, so that replies from the start do not run into the test's own checks.
bool ConnectStepsTest::connectToSimulator()
{
    Globals::connectToPort(0);
    return QTest::qWaitFor([] { return Globals::flagCommPortReady(); }, 5000)
        && QTest::qWaitFor([] { return PrinterLink::instance().Serial1().bytesAvailable() == 0; }, 2000);
}

void ConnectStepsTest::yesOpensTheWayToTheLinuxDriverNote()
{
    MainWindow& window = *m_window;
    QVERIFY(window.UIStep1()->isVisible());
    QVERIFY(!window.NextButton()->isEnabled());
    scaleableCheckBox* yes = window.UIStep1()->ReadManual();

    QTest::mouseClick(yes, Qt::LeftButton);
    QVERIFY(window.NextButton()->isEnabled());
    QVERIFY(Globals::gHasClickedYes);
    // On, off and on again: both directions are checked, and the third click leaves the box ticked
    // for Next.
    QTest::mouseClick(yes, Qt::LeftButton);
    QVERIFY(!window.NextButton()->isEnabled());
    QVERIFY(!Globals::gHasClickedYes);
    QTest::mouseClick(yes, Qt::LeftButton);

    QTest::mouseClick(window.NextButton(), Qt::LeftButton);

    QCOMPARE(Globals::gStep, 2);
    // The panel's value is not the step number: step 2 is page 3 here.
    QCOMPARE(window.PagePanel1()->value(), 3);
    QVERIFY(!window.UIStep1()->isVisible());
    QVERIFY(window.UIStep2()->isVisible());
    ContainerControl31& driver = *window.UIStep2();
    QCOMPARE(driver.PagePanel1()->value(), 1);
    QVERIFY(driver.DriverLabelLinux()->isVisible());
    QVERIFY(driver.DriverLabelLinux()->text().startsWith(
        QStringLiteral("A.  Linux users do not need to install a driver")));
    QVERIFY(!driver.DriverLabelMac()->isVisible());
    QVERIFY(!driver.DriverLabelWindows()->isVisible());
    QVERIFY(!driver.WindowsDriverButton()->isVisible());
    QVERIFY(driver.PowerCanvas()->isVisible() && driver.SDCanvas()->isVisible());
    // Showing the page leaves Next as it was.
    QVERIFY(window.NextButton()->isEnabled());
}

void ConnectStepsTest::automaticConnectionHoldsNextUntilThePrinterAnswers()
{
    goToTheConnectionPage();
    MainWindow& window = *m_window;

    QTest::mouseClick(window.UIStep3()->AutoConnectButton(), Qt::LeftButton);

    QVERIFY(!window.NextButton()->isEnabled());
    QCOMPARE(window.AutoConnectionTimer()->mode(), Mode::Single);
    QCOMPARE(window.AutoConnectionTimer()->period(), 2500);
    QVERIFY(m_recorder->messages.isEmpty());

    // Starts as the opposite of what is expected, so the check below fails if no message ever
    // comes.
    bool nextEnabledAtTheMessage = true;
    m_recorder->onMessage
        = [&](const QString&) { nextEnabledAtTheMessage = window.NextButton()->isEnabled(); };
    QVERIFY(QTest::qWaitFor([] { return Globals::flagCommPortReady(); }, 5000));

    QCOMPARE(m_recorder->messages, QStringList { QStringLiteral("Connected to Port: ttyUSB-sim !") });
    // On success the message comes first and Next is enabled after it.
    QVERIFY(!nextEnabledAtTheMessage);
    // The link writes "Tarvo connected"; the indicator's refresh right after
    // gives it its full stop.
    QCOMPARE(window.ContainerControlStatus1()->StatusLabel()->text(), QStringLiteral("Tarvo connected."));
    QVERIFY(window.NextButton()->isEnabled());
    QCOMPARE(window.AutoConnectionTimer()->mode(), Mode::Off);
    QVERIFY(m_recorder->modals.isEmpty());

    QTest::mouseClick(window.NextButton(), Qt::LeftButton);
    QCOMPARE(Globals::gStep, 4);
}

void ConnectStepsTest::automaticConnectionGivesUpASilentPrinter()
{
    // The port can be opened but nothing ever answers, so only the timer can end the attempt.
    m_sim->setStartOnOpen(false);
    m_sim->setSilent(true);
    goToTheConnectionPage();
    MainWindow& window = *m_window;

    QTest::mouseClick(window.UIStep3()->AutoConnectButton(), Qt::LeftButton);
    QVERIFY(!window.NextButton()->isEnabled());
    QVERIFY(window.Serial1()->isOpen());

    bool nextEnabledAtTheMessage = false;
    m_recorder->onMessage
        = [&](const QString&) { nextEnabledAtTheMessage = window.NextButton()->isEnabled(); };
    // Runs the timeout at once instead of waiting out the period. With one port listed, one
    // timeout ends the scan.
    QVERIFY(window.AutoConnectionTimer()->fire());

    QCOMPARE(m_recorder->messages, QStringList { scanOver });
    // The reverse of the successful case: here Next is already enabled when the message appears.
    QVERIFY(nextEnabledAtTheMessage);
    QVERIFY(window.NextButton()->isEnabled());
    QVERIFY(!window.Serial1()->isOpen());
    QCOMPARE(
        window.ContainerControlStatus1()->StatusLabel()->text(), QStringLiteral("Tarvo not yet connected."));
    QCOMPARE(Globals::gStep, 3);
}

void ConnectStepsTest::automaticConnectionWhileConnectedOpensNothing()
{
    goToTheConnectionPage();
    QVERIFY(connectToSimulator());
    // Drops the message that connecting produced, so the list compared below holds only what the
    // click adds.
    m_recorder->clear();
    m_sim->clearReceived();
    MainWindow& window = *m_window;
    // Whatever state Next is in, the click leaves it so.
    window.NextButton()->setEnabled(false);

    QTest::mouseClick(window.UIStep3()->AutoConnectButton(), Qt::LeftButton);

    QCOMPARE(m_recorder->messages, QStringList { QStringLiteral("It looks like we are already connected.") });
    QVERIFY(m_recorder->modals.isEmpty());
    QVERIFY(!ConnectionWindow::ifOpen());
    QVERIFY(!window.NextButton()->isEnabled());
    QCOMPARE(window.AutoConnectionTimer()->mode(), Mode::Off);
    QVERIFY(Globals::flagCommPortReady());
    QVERIFY(window.Serial1()->isOpen());
}

void ConnectStepsTest::manualConnectionClosedWithoutAnAttemptLeavesNextDisabled()
{
    goToTheConnectionPage();
    MainWindow& window = *m_window;
    bool nextEnabledInTheWindow = true;
    bool connectionWindowShown = false;
    // Closes the window from inside the callback, before any connection is tried, after noting its
    // type and the state of Next.
    m_recorder->onModal = [&](QWidget* shown) {
        nextEnabledInTheWindow = window.NextButton()->isEnabled();
        connectionWindowShown = qobject_cast<ConnectionWindow*>(shown) != nullptr;
        shown->close();
    };

    QTest::mouseClick(window.UIStep3()->ConnectionButton(), Qt::LeftButton);

    QCOMPARE(m_recorder->modals.size(), 1);
    QVERIFY(connectionWindowShown);
    QVERIFY(!nextEnabledInTheWindow);
    // Next was enabled on arrival at the page, so it is the click on the button that disabled it,
    // and closing the window does not bring it back.
    QVERIFY(!window.NextButton()->isEnabled());
    QVERIFY(m_recorder->messages.isEmpty());
    QVERIFY(!window.Serial1()->isOpen());
}

// Unlike the automatic button, which reports that a connection exists, this one stays silent and
// leaves Next enabled.
void ConnectStepsTest::manualConnectionWhileConnectedDoesNothing()
{
    goToTheConnectionPage();
    QVERIFY(connectToSimulator());
    m_recorder->clear();

    QTest::mouseClick(m_window->UIStep3()->ConnectionButton(), Qt::LeftButton);

    QVERIFY(m_recorder->modals.isEmpty());
    QVERIFY(m_recorder->messages.isEmpty());
    QVERIFY(m_window->NextButton()->isEnabled());
    QVERIFY(Globals::flagCommPortReady());
}

QTEST_MAIN(ConnectStepsTest)
#include "tst_connectsteps.moc"
