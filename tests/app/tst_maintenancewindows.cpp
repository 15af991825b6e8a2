/*
 * Tests the change-filament and fresh-tape windows against the real main window and a simulated
 * printer. init() offers the simulator as the sole serial port, and tests that need reports
 * connect to it and fire the link's poll timer by hand. PlatformRecorder stands in for modal
 * display, so a window stays open while the test goes on. The windows, the link and the Globals
 * state are shared by the whole program, so cleanup() has to take them down in order before the
 * next test.
 */
#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "pages/maintenance/ChangeFilamentContainer.h"
#include "pages/maintenance/ChangeFilamentWindow.h"
#include "pages/maintenance/TapingWindow.h"
#include "pages/print/PrintContainer1.h"
#include "pages/print/PrintContainerFull.h"
#include "platform/Clock.h"
#include "platform/SerialPortList.h"
#include "platform/Timer.h"
#include "sim/SimulatedPrinter.h"
#include "support/PlatformRecorder.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableProgressBar.h"
#include "app/App.h"
#include "app/MainWindow.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/ExtruderTemperatureDisplay.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <memory>

namespace {

// Waits until the window is really active, because activation is asynchronous and the key
// shortcuts tested here depend on which window is in front.
bool activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    window->raise();
    return QTest::qWaitForWindowActive(window);
}

// The change-filament windows that exist, closed ones waiting for deletion
// included.
int changeFilamentWindows()
{
    int count = 0;
    // The list of top-level widgets includes hidden ones, and the cast gives null for other
    // classes, so a closed window counts until it is destroyed.
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<ChangeFilamentWindow*>(widget) ? 1 : 0;
    return count;
}

// Needs an open window, as ifOpen() is null without one. Going through ifOpen() keeps the reading
// from creating the window whose absence other checks rely on.
QString extruderTitle()
{
    return ChangeFilamentWindow::ifOpen()
        ->ChangeFilamentUI()
        ->ExtruderTemperatureDisplay1()
        ->ExtruderTemp()
        ->text();
}

} // namespace

// The maintenance windows in the program: opened from the full print
// controls over the real main window, refreshed by the printer link while
// open, and served by the menu bar's keys while in front.
class MaintenanceWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reportsRefreshTheOpenWindowAndCreateNoneOnceClosed();
    void linkViewTouchesOnlyAnOpenWindow();
    void textSizeKeyRescalesOnlyTheWindowInFront_data();
    void textSizeKeyRescalesOnlyTheWindowInFront();

private:
    bool connectToSimulator();
    bool pollTemperatures();
    // Opens the change-filament window as its opener does, the modal display
    // leaving it shown.
    void openChangeFilamentWindow();

    MainWindow* m_window = nullptr;
    std::unique_ptr<PlatformRecorder> m_recorder;
    // Its path is what the port list hands out, so it has to live until the link has disconnected.
    std::unique_ptr<SimulatedPrinter> m_sim;
};

void MaintenanceWindowsTest::initTestCase()
{
    m_window = &MainWindow::instance();
    QVERIFY(activate(m_window));
}

void MaintenanceWindowsTest::init()
{
    App::AppTargetTextSize = 12;
    // Applies the size just set, since a failed text-size test can leave both the number and the
    // window's texts changed.
    App::scaleAll(*m_window);
    QVERIFY(activate(m_window));
    m_recorder = std::make_unique<PlatformRecorder>();
    platform::setFixedTimeOfDayText(QStringLiteral("12:00:00"));
    m_sim = std::make_unique<SimulatedPrinter>();
    QVERIFY(m_sim->isValid());
    platform::setSerialPortsOverride(
        QList<platform::SerialPortEntry> { { QStringLiteral("ttyUSB-sim"), m_sim->path() } });
}

void MaintenanceWindowsTest::cleanup()
{
    delete ChangeFilamentWindow::ifOpen();
    delete TapingWindow::ifOpen();
    // Carries out pending deleteLater() calls now. Otherwise a window closed in one test could
    // still be counted by changeFilamentWindows() in the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Disconnects while the simulator still exists; m_sim is released only after the link and the
    // port list have let go of it.
    Globals::Disconnect_Action();
    PrinterLink::instance().resetForTest();
    platform::setSerialPortsOverride(std::nullopt);
    platform::setFixedTimeOfDayText(std::nullopt);
    m_sim.reset();
    m_recorder.reset();
    Globals::resetLinkState();
    Globals::resetShellState();
    App::AppTargetTextSize = 12;
    App::scaleAll(*m_window);
}

bool MaintenanceWindowsTest::connectToSimulator()
{
    // Index 0 is the simulator, the single entry init() put in the port list.
    Globals::connectToPort(0);
    // Being ready is not enough: the input must also be drained, so that replies to the connection
    // do not mix with those of the first poll.
    return QTest::qWaitFor([] { return Globals::flagCommPortReady(); }, 5000)
        && QTest::qWaitFor([] { return PrinterLink::instance().Serial1().bytesAvailable() == 0; }, 2000);
}

// Ticks the status poll until its temperature query has been answered.
bool MaintenanceWindowsTest::pollTemperatures()
{
    platform::Timer& poll = PrinterLink::instance().MonitorTimer();
    const auto running = [&] { return poll.isRunning(); };
    // A tick may send something other than the temperature query, so up to four are tried. The
    // received bytes are cleared before each one, to show what that tick alone sent.
    for (int tick = 0; tick < 4; ++tick) {
        m_sim->clearReceived();
        if (!QTest::qWaitFor(running, 2000))
            return false;
        // The first tick after connecting only sets the pace.
        const bool paceOnly = Globals::lastUpdateSent == 0;
        if (!poll.fire())
            return false;
        // paceOnly was read before fire(), as the tick itself may change lastUpdateSent. Such a
        // tick sends no query, so waiting for one would time out.
        if (paceOnly)
            continue;
        // A trailing newline means the whole command has arrived, and the timer running again
        // means that polling has resumed after it.
        if (!QTest::qWaitFor([&] { return m_sim->received().endsWith('\n'); }, 2000)
            || !QTest::qWaitFor(running, 2000))
            return false;
        if (m_sim->received() == "M105\n")
            return QTest::qWaitFor(
                [] { return PrinterLink::instance().Serial1().bytesAvailable() == 0; }, 2000);
    }
    return false;
}

void MaintenanceWindowsTest::openChangeFilamentWindow()
{
    // Activates the window in place of a blocking modal loop. A QVERIFY failing in here leaves
    // only the lambda, yet still marks the test as failed.
    m_recorder->onModal = [](QWidget* window) { QVERIFY(activate(window)); };
    m_window->PrintUI1()->PrintUIFull()->PushButton1_Action();
    QVERIFY(ChangeFilamentWindow::ifOpen());
    QVERIFY(Globals::changeFilamentWindowVisible);
}

void MaintenanceWindowsTest::reportsRefreshTheOpenWindowAndCreateNoneOnceClosed()
{
    QVERIFY(connectToSimulator());
    openChangeFilamentWindow();
    // Extruder at 181 with target 220, platform at 60 with target 70. The four numbers differ, so
    // a display that took the wrong one would show.
    m_sim->setTemperatures(181, 220, 60, 70);
    QVERIFY(pollTemperatures());
    QCOMPARE(extruderTitle(), QStringLiteral("Extruder Temperature: 181 °C"));
    ExtruderTemperatureDisplay* display
        = ChangeFilamentWindow::ifOpen()->ChangeFilamentUI()->ExtruderTemperatureDisplay1();
    QCOMPARE(display->ExtruderTargetTemp()->text(), QStringLiteral("220 °C"));
    QCOMPARE(display->ExtruderTempBar()->value(), 181);

    ChangeFilamentWindow::ifOpen()->close();
    QVERIFY(!Globals::changeFilamentWindowVisible);
    // Closing does not destroy the window at once, so the count is retried while events are
    // processed.
    QTRY_COMPARE(changeFilamentWindows(), 0);
    // Moves from 181 to 190 so that T0Current() proves a new report was handled. Without that
    // proof, finding no window would say nothing.
    m_sim->setTemperatures(190, 220, 60, 70);
    QVERIFY(pollTemperatures());
    QCOMPARE(Globals::T0Current(), 190);
    QCOMPARE(changeFilamentWindows(), 0);
    QVERIFY(!ChangeFilamentWindow::ifOpen());
}

// The link's own refresh of the window's display, apart from the refresh of
// every temperature widget: the open window only, and never a new one, even
// when the flag outlived its window.
void MaintenanceWindowsTest::linkViewTouchesOnlyAnOpenWindow()
{
    LinkView& view = PrinterLink::instance().view();
    // Sets the flag with no window behind it, the state in which a refresh relying on the flag
    // alone could create one.
    Globals::changeFilamentWindowVisible = true;
    view.refreshTemperatureDisplay(LinkView::Display::ChangeFilamentExtruder);
    QCOMPARE(changeFilamentWindows(), 0);

    openChangeFilamentWindow();
    // Written directly, as this test never connects: the title must come from these stored values
    // and not from a report.
    Globals::mT0Current = 150;
    Globals::mT0Set = 200;
    view.refreshTemperatureDisplay(LinkView::Display::ChangeFilamentExtruder);
    QCOMPARE(extruderTitle(), QStringLiteral("Extruder Temperature: 150 °C"));
}

void MaintenanceWindowsTest::textSizeKeyRescalesOnlyTheWindowInFront_data()
{
    QTest::addColumn<bool>("changeFilament");
    QTest::newRow("change filament") << true;
    QTest::newRow("fresh tape") << false;
}

// Shown modally, the window blocks the main window and its menu bar, but
// the keys of the items it binds act on it.
void MaintenanceWindowsTest::textSizeKeyRescalesOnlyTheWindowInFront()
{
    QFETCH(bool, changeFilament);
    // The two window classes need a common pointer type here; casting one branch lets the other
    // convert by itself. instance() creates the window if needed, so the ifOpen() calls below are
    // not null.
    scaleableWindow* window = changeFilament
        ? static_cast<scaleableWindow*>(&ChangeFilamentWindow::instance())
        : &TapingWindow::instance();
    // Turns null when the window is destroyed, which lets the end of the test detect the deletion
    // without touching a dead object.
    QPointer<scaleableWindow> guard(window);
    ScaleablePushButton* done = changeFilament ? ChangeFilamentWindow::ifOpen()->DoneButton()
                                               : TapingWindow::ifOpen()->DoneButton();
    // Has to be set before the window is shown, as Qt applies a change of modality only on the
    // next show.
    window->setWindowModality(Qt::ApplicationModal);
    QVERIFY(activate(window));
    QCOMPARE(done->textSize(), 12.0f);

    QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(App::AppTargetTextSize, 11);
    QCOMPARE(done->textSize(), 11.0f);
    // The size setting is shared, but only the window in front is rescaled: it drops from 12 to 11
    // while the main window's button stays at 12.
    QCOMPARE(m_window->NextButton()->textSize(), 12.0f);

    QTest::keyClick(window, Qt::Key_Equal, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(App::AppTargetTextSize, 12);
    QCOMPARE(done->textSize(), 12.0f);

    QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
    // The window is destroyed some time after the key closes it, so neither window nor done may be
    // used from here on.
    QTRY_VERIFY(guard.isNull());
    QVERIFY(!Globals::changeFilamentWindowVisible);
    QVERIFY(m_window->isVisible());
}

QTEST_MAIN(MaintenanceWindowsTest)
#include "tst_maintenancewindows.moc"
