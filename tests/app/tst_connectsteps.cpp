/*
 * Walks through the first steps of the Get Started tab on the real main window and checks when the
 * Next button may be used. A helper brings the tab to the USB connection page; from there the
 * tests connect automatically or through the connection window, with a printer that answers, stays
 * silent or is already connected. The fixture supplies the simulator and records messages and
 * modal displays. The main window is shared, so cleanup unticks "Yes" and goes back to the first
 * step for the next test.
 */
#include "MainWindowFixture.h"
#include "link/Globals.h"
#include "pages/getstarted/ContainerControl1.h"
#include "pages/getstarted/ContainerControl31.h"
#include "pages/getstarted/ContainerControl32.h"
#include "platform/Timer.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableTabPanel.h"
#include "app/ConnectionWindow.h"
#include "app/MainWindow.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/StatusContainer.h"

#include <QTest>
#include <memory>

using Mode = platform::Timer::Mode;

namespace {
// The message that ends an automatic scan without a connection.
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

    // Shared by the tests and not owned; its step and tick have to be reset after each of them.
    MainWindow* m_window = nullptr;
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void ConnectStepsTest::initTestCase()
{
    m_window = &MainWindow::instance();
    QVERIFY(MainWindowFixture::showWindow());
}

void ConnectStepsTest::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(m_fixture->sim.isValid());
}

void ConnectStepsTest::cleanup()
{
    // The fixture goes first and the tab is put back afterwards. The tick must be removed because
    // the tests click the box, and a click on a box left ticked would clear it and disable Next.
    m_fixture.reset();
    m_window->UIStep1()->ReadManual()->setChecked(false);
    MainWindowFixture::returnToTheFirstStep();
    if (ConnectionWindow* window = ConnectionWindow::ifOpen())
        window->close();
}

// Expects the first step with "Yes" unticked. The tick enables Next, and two clicks lead from step
// 1 over 2 to 3. A failed check here returns only from this helper, so the calling test goes on,
// though it is marked as failed.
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

void ConnectStepsTest::yesOpensTheWayToTheLinuxDriverNote()
{
    MainWindow& window = *m_window;
    QVERIFY(window.UIStep1()->isVisible());
    QVERIFY(!window.NextButton()->isEnabled());
    scaleableCheckBox* yes = window.UIStep1()->ReadManual();

    QTest::mouseClick(yes, Qt::LeftButton);
    QVERIFY(window.NextButton()->isEnabled());
    QVERIFY(Globals::gHasClickedYes);
    // The second click takes the tick away and must undo both effects, so Next follows the box and
    // is not merely enabled once. The third click restores the tick for the way forward.
    QTest::mouseClick(yes, Qt::LeftButton);
    QVERIFY(!window.NextButton()->isEnabled());
    QVERIFY(!Globals::gHasClickedYes);
    QTest::mouseClick(yes, Qt::LeftButton);

    QTest::mouseClick(window.NextButton(), Qt::LeftButton);

    QCOMPARE(Globals::gStep, 2);
    // Step number and page value are different counts: step 2 shows the page with value 3.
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

// Checks the order of events: Next is disabled by the click, still disabled while the message is
// up, and enabled after it.
void ConnectStepsTest::automaticConnectionHoldsNextUntilThePrinterAnswers()
{
    goToTheConnectionPage();
    MainWindow& window = *m_window;

    QTest::mouseClick(window.UIStep3()->AutoConnectButton(), Qt::LeftButton);

    QVERIFY(!window.NextButton()->isEnabled());
    // The scan gives a port one shot of 2500 ms to answer. The message list is still empty because
    // the answer needs the event loop, which runs only in the wait below.
    QCOMPARE(window.AutoConnectionTimer()->mode(), Mode::Single);
    QCOMPARE(window.AutoConnectionTimer()->period(), 2500);
    QVERIFY(m_fixture->recorder.messages.isEmpty());

    // Starts as true, the opposite of what is expected, so the check fails if the message does not
    // come at all.
    bool nextEnabledAtTheMessage = true;
    m_fixture->recorder.onMessage
        = [&](const QString&) { nextEnabledAtTheMessage = window.NextButton()->isEnabled(); };
    QVERIFY(QTest::qWaitFor([] { return Globals::flagCommPortReady(); }, 5000));

    QCOMPARE(m_fixture->recorder.messages, QStringList { QStringLiteral("Connected to Port: ttyUSB-sim !") });
    QVERIFY(!nextEnabledAtTheMessage);
    // The link writes "Tarvo connected"; the indicator's refresh right after
    // gives it its full stop.
    QCOMPARE(window.ContainerControlStatus1()->StatusLabel()->text(), QStringLiteral("Tarvo connected."));
    QVERIFY(window.NextButton()->isEnabled());
    // The timer must be off once the printer has answered, as its expiry would otherwise treat the
    // port as a failed try.
    QCOMPARE(window.AutoConnectionTimer()->mode(), Mode::Off);
    QVERIFY(m_fixture->recorder.modals.isEmpty());

    QTest::mouseClick(window.NextButton(), Qt::LeftButton);
    QCOMPARE(Globals::gStep, 4);
}

void ConnectStepsTest::automaticConnectionGivesUpASilentPrinter()
{
    // Both are set before the port is opened, so that neither the opening nor anything sent
    // afterwards brings an answer.
    m_fixture->sim.setStartOnOpen(false);
    m_fixture->sim.setSilent(true);
    goToTheConnectionPage();
    MainWindow& window = *m_window;

    QTest::mouseClick(window.UIStep3()->AutoConnectButton(), Qt::LeftButton);
    QVERIFY(!window.NextButton()->isEnabled());
    QVERIFY(window.Serial1()->isOpen());

    bool nextEnabledAtTheMessage = false;
    m_fixture->recorder.onMessage
        = [&](const QString&) { nextEnabledAtTheMessage = window.NextButton()->isEnabled(); };
    // Runs the time-out by hand instead of waiting 2500 ms. The fixture lists a single port, so
    // one expiry already uses up the ports and ends the scan.
    QVERIFY(window.AutoConnectionTimer()->fire());

    QCOMPARE(m_fixture->recorder.messages, QStringList { scanOver });
    // The order is the reverse of the successful case: here Next is enabled before the message
    // appears, so the user can go on as soon as it is read.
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
    QVERIFY(m_fixture->connectAndForget());
    MainWindow& window = *m_window;
    // Whatever state Next is in, the click leaves it so.
    window.NextButton()->setEnabled(false);

    QTest::mouseClick(window.UIStep3()->AutoConnectButton(), Qt::LeftButton);

    QCOMPARE(m_fixture->recorder.messages,
        QStringList { QStringLiteral("It looks like we are already connected.") });
    QVERIFY(m_fixture->recorder.modals.isEmpty());
    QVERIFY(!ConnectionWindow::ifOpen());
    QVERIFY(!window.NextButton()->isEnabled());
    // No scan may begin while connected: the timer stays off and the open port is left alone.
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
    // Runs in place of the modal display and closes the window without picking a port. The state
    // of Next is read before that, which shows that it is disabled by the time the window appears.
    m_fixture->recorder.onModal = [&](QWidget* shown) {
        nextEnabledInTheWindow = window.NextButton()->isEnabled();
        connectionWindowShown = qobject_cast<ConnectionWindow*>(shown) != nullptr;
        shown->close();
    };

    QTest::mouseClick(window.UIStep3()->ConnectionButton(), Qt::LeftButton);

    QCOMPARE(m_fixture->recorder.modals.size(), 1);
    QVERIFY(connectionWindowShown);
    QVERIFY(!nextEnabledInTheWindow);
    // Closing the window does not enable Next again; without a connection attempt it stays as the
    // click left it.
    QVERIFY(!window.NextButton()->isEnabled());
    QVERIFY(m_fixture->recorder.messages.isEmpty());
    QVERIFY(!window.Serial1()->isOpen());
}

void ConnectStepsTest::manualConnectionWhileConnectedDoesNothing()
{
    goToTheConnectionPage();
    QVERIFY(m_fixture->connectAndForget());

    QTest::mouseClick(m_window->UIStep3()->ConnectionButton(), Qt::LeftButton);

    QVERIFY(m_fixture->recorder.modals.isEmpty());
    // Unlike the automatic button, which reports that a connection exists, the manual one stays
    // quiet, and Next keeps its enabled state.
    QVERIFY(m_fixture->recorder.messages.isEmpty());
    QVERIFY(m_window->NextButton()->isEnabled());
    QVERIFY(Globals::flagCommPortReady());
}

QTEST_MAIN(ConnectStepsTest)
#include "tst_connectsteps.moc"
