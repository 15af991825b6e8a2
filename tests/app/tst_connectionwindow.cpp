/*
 * Drives the connection window through real mouse and key events and checks what reaches the
 * serial port, the timeout timer, the main window's status and the log. Around each case, init()
 * and cleanup() build and drop a fixture that holds a simulated printer and a recorder, and
 * setPorts() decides which ports the program sees. Cases with a recorded modal display act inside
 * the recorder's callback, store what they see in locals and compare it afterwards. Cases with a
 * real modal display act from a polling timer, because the call that shows the window blocks, and
 * a Watchdog bounds that wait.
 */
#include "app/App.h"
#include "app/ConnectionWindow.h"
#include "app/MainWindow.h"
#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "platform/ModalWindow.h"
#include "platform/Numbers.h"
#include "platform/SerialPortList.h"
#include "platform/Timer.h"
#include "sim/SimulatedPrinter.h"
#include "support/ActiveWindow.h"
#include "support/DesignRow.h"
#include "support/MainWindowFixture.h"
#include "support/StatusIcons.h"
#include "ui/kit/MenuRouter.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/kit/scaleableListBox.h"
#include "ui/shell/Shell.h"
#include "ui/shell/ShellState.h"
#include "ui/shell/WebAddresses.h"
#include "ui/widgets/StatusContainer.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSerialPort>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

using Mode = platform::Timer::Mode;

// No such path exists, so opening it fails with DeviceNotFoundError, which the failure cases
// compare by number.
const QString missingDevice = QStringLiteral("/nonexistent/tarvo-test-port");
// The name is what a list row shows; the device path travels beside it in setPorts(), so the two
// need not match.
const QString simName = QStringLiteral("ttyS-sim");
const QString missingName = QStringLiteral("ttyS-missing");
// First debug line of a list build, which also lets a case find where the latest build starts in
// the log.
const QString lookingLine = QStringLiteral("Looking for devices, attempting connection...");

PrinterLink& link()
{
    return PrinterLink::instance();
}

// Clicks a row of the port list, as the user picks a port.
void clickRow(ConnectionWindow* window, int row)
{
    // visualItemRect() answers in viewport coordinates, so the click has to go to the viewport and
    // not to the list itself. The row must exist, as item() returns null for an index out of
    // range; the list therefore has to be built before this is called.
    QListWidget* list = window->ConnectionList();
    const QRect cell = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

void doubleClickRow(ConnectionWindow* window, int row)
{
    QListWidget* list = window->ConnectionList();
    const QRect cell = list->visualItemRect(list->item(row));
    // A double click starts as a click: the first press selects the row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

QStringList rows(ConnectionWindow* window)
{
    QStringList texts;
    for (int i = 0; i < window->ConnectionList()->count(); ++i)
        texts.append(window->ConnectionList()->item(i)->text());
    return texts;
}

// Counts windows that still exist, hidden ones too. A closed window stays in this count until Qt
// carries out its deferred deletion, while ConnectionWindow::ifOpen() already returns null for it,
// so the two can differ for a moment.
int connectionWindowsAlive()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<ConnectionWindow*>(widget) ? 1 : 0;
    return count;
}

// For a real modal display: closes the connection window if it is still
// open after the given time, so that a case that fails ends all the same.
class Watchdog {
public:
    // The time runs from construction, so the object is made right before the blocking call. The
    // window is looked up when the time is up, not held from the start, as it may have been closed
    // and deleted by then.
    explicit Watchdog(int milliseconds)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (ConnectionWindow* window = ConnectionWindow::ifOpen())
                window->close();
        });
        m_timer.start(milliseconds);
    }
    // The timer is single shot and nothing here stops it, so inactive means that the time ran out.
    // That holds even if no window was open to be closed.
    bool fired() const { return !m_timer.isActive(); }

private:
    QTimer m_timer;
};

// Builds the expected message from Qt's error number: DeviceNotFoundError is 1, so the text ends
// in "device: 1".
QString couldNotOpen(QSerialPort::SerialPortError code)
{
    return QStringLiteral("Couldn't open the device: ") + platform::numberText(int(code));
}

} // namespace

// The connection window with the real main window and printer link, the
// simulated printer on a pseudo-terminal in the port list beside a port that
// does not exist. Modal displays are recorded: a test acts in the window
// while it is "shown" from inside the recorder.
class ConnectionWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each test function, and around each data row of one
    // that has a _data function, so no case sees the ports or records of the one before.
    void init();
    void cleanup();

    void designValues();
    void menuItemsActOnTheWindowInFront();
    void listShowsThePortsWithTheDebugLines_data();
    void listShowsThePortsWithTheDebugLines();
    void refreshListClearsTheSelection();
    void connectingFromTheStatusIcon();
    void startLineEndsTheModalDisplay();
    void restartAloneDoesNotConnect();
    void missingPortShowsTheCodeAndKeepsTheWindow();
    void noRowSelectedDoesNothing();
    void doubleClickOpensWithoutTheDebugLine();
    void vanishedPortTakesTheFailurePath();
    void secondConnectClosesTheFirstAttempt();
    void escapeClosesAndLeavesThePortOpen();
    void returnPressesConnect();
    void ownIconRaisesTheOpenWindowInstead();
    void ownIconDoesNotNestARealModalDisplay();
    void minimisedWindowStaysModalAndComesBack();
    void mainIconWhileConnectedDoesNothing();
    void helpOpensTheSupportPage();
    void automaticConnectionBuildsNoWindow();
    void hiddenDisconnectButtonDisconnects();

private:
    ConnectionWindow* openWindow();
    void setPorts(const QList<platform::SerialPortEntry>& ports);

    // The one main window of the program, not owned here; it lives on through all cases, so
    // cleanup() has to put its text size back.
    MainWindow* m_window = nullptr;
    // Owned and rebuilt for each case. Pointers to its simulator or recorder must not outlive the
    // case.
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void ConnectionWindowTest::initTestCase()
{
    // The base size that the menu case counts from and cleanup() restores.
    App::AppTargetTextSize = 12;
    m_window = &MainWindow::instance();
    // If this fails, Qt Test runs none of the cases, which all need a window that can be brought
    // to the front.
    QVERIFY(MainWindowFixture::showWindowInFront());
}

void ConnectionWindowTest::init()
{
    m_fixture = std::make_unique<MainWindowFixture>(simName);
    // Without a working pseudo-terminal the case is not run, as Qt Test skips a test function
    // whose init() failed.
    QVERIFY(m_fixture->sim.isValid());
    // The order matters: the cases pick by index, row 0 for the simulated printer and row 1 for
    // the port that cannot be opened.
    setPorts({ { simName, m_fixture->sim.path() }, { missingName, missingDevice } });
}

void ConnectionWindowTest::cleanup()
{
    // A case may leave its window open, by design or because a check failed halfway. The window
    // goes first, while the fixture it may have been working with still exists.
    if (ConnectionWindow* window = ConnectionWindow::ifOpen())
        window->close();
    // The window deletes itself on close, but through a deferred event that would otherwise wait
    // for an event loop. Sending it now keeps a dying window out of the next case, where
    // connectionWindowsAlive() would count it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_fixture.reset();
    Globals::resetShellState();
    // Setting the number alone is not enough; scaleAll() then applies it to the controls of the
    // main window.
    App::AppTargetTextSize = 12;
    App::scaleAll(*m_window);
    QVERIFY(MainWindowFixture::showWindowInFront());
}

// Changes what the program finds when it next looks for ports. A list already on screen keeps its
// old rows until it is rebuilt, which vanishedPortTakesTheFailurePath() makes use of.
void ConnectionWindowTest::setPorts(const QList<platform::SerialPortEntry>& ports)
{
    platform::setSerialPortsOverride(ports);
}

// The window shown (not modally) and in front; its activation has built the
// port list.
ConnectionWindow* ConnectionWindowTest::openWindow()
{
    // instance() builds the window if none is open and otherwise returns the open one. The result
    // is null if the window could not be activated, so callers check it before use; a QVERIFY in
    // here would leave only this function.
    ConnectionWindow* window = &ConnectionWindow::instance();
    if (!activate(window))
        return nullptr;
    return window;
}

void ConnectionWindowTest::designValues()
{
    // Taken from instance() and not from openWindow(), since activation would fill the list and
    // write debug lines, and this case checks the state before either happens.
    ConnectionWindow& window = ConnectionWindow::instance();
    QCOMPARE(ConnectionWindow::ifOpen(), &window);
    QCOMPARE(&ConnectionWindow::instance(), &window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Connection"));
    QCOMPARE(QSize(window.Width(), window.Height()), QSize(320, 320));
    QCOMPARE(window.content()->minimumSize(), QSize(320, 320));
    QCOMPARE(window.content()->maximumSize(), QSize(32000, 32000));
    QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
    // It opens over the main window.
    QVERIFY((window.geometry().center() - m_window->geometry().center()).manhattanLength() <= 8);
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);

    // Its text, place and own visible switch, and whether it can be used.
    const auto row = [](const QString& text, const QRect& geometry, bool visible, bool enabled) {
        // The visible switch is the control's own, so it can be true here although the window has
        // not been shown.
        return DesignRow().text(text).at(geometry).ownVisible(visible).enabled(enabled);
    };
    // Hidden controls are checked at their design place as well: Done and Install Driver stand at
    // x 416 and 445, beyond the 320 wide content.
    const DesignTable controls {
        { window.DoneButton(), row("Done", QRect(416, 267, 110, 20), false, false) },
        { window.TryAgainButton(), row("Refresh List", QRect(20, 280, 110, 20), true, true) },
        { window.WindowsDriverButton(), row("Install Driver", QRect(445, 193, 110, 20), false, false) },
        { window.SelectLabel(), row("Select Your Tarvo", QRect(20, 20, 110, 20), true, true) },
        { window.ConnectionList(), row(QString(), QRect(20, 52, 280, 184), true, true) },
        { window.ContainerControlStatus(), row(QString(), QRect(20, 248, 232, 20), true, true) },
        { window.LinkConnection(), row("Help", QRect(252, 248, 48, 20), true, true) },
        { window.ConnectButton(), row("Connect", QRect(190, 280, 110, 20), true, true) },
        { window.DisconnectButton(), row("Disconnect", QRect(190, 19, 110, 22), false, false) },
    };
    // Created in this order, which is also the focus order.
    const QList<QWidget*> children = window.content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Equal counts, nine here, also keep children.at(i) in range in the loop below.
    QCOMPARE(children.size(), controls.size());
    for (int i = 0; i < controls.size(); ++i)
        QCOMPARE(children.at(i), controls.at(i).first);
    VERIFY_DESIGN(controls);
    QVERIFY(window.SelectLabel()->font().bold());
    QVERIFY(window.LinkConnection()->font().underline());
    QCOMPARE(window.LinkConnection()->textColor(), QColor(0x00, 0x00, 0xCC));
    QVERIFY(window.LinkConnection()->alignment() & Qt::AlignRight);
    // As the default button it answers Return pressed in the list; returnPressesConnect() checks
    // that effect.
    QVERIFY(window.ConnectButton()->isDefault());
    QCOMPARE(window.ConnectionList()->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(window.ConnectionList()->count(), 0);
    QCOMPARE(
        window.ContainerControlStatus()->StatusLabel()->text(), QStringLiteral("Tarvo not yet connected."));
    // The plain button is no kit control: the scaling pass never touches it.
    QVERIFY(!dynamic_cast<kit::ScaleableObject*>(window.DisconnectButton()));

    // These items must act on this window itself. The item's name is passed as the failure text,
    // so a failing loop says which one is missing.
    for (const char* item :
        { "CloseWindow", "FontAdjustmentDecrease", "FontAdjustmentDefault", "FontAdjustmentIncrease" })
        QVERIFY2(MenuRouter::hasHandler(&window, QLatin1String(item)), item);
    // Items that this window must not take over, so that choosing them while it is in front has no
    // effect.
    for (const char* item : { "Disconnect", "LoggingExportLog", "LoggingLogLevel1" })
        QVERIFY2(!MenuRouter::hasHandler(&window, QLatin1String(item)), item);

    // Building sends, opens and logs nothing.
    QVERIFY(m_fixture->recorder.debugLines.isEmpty());
    QVERIFY(!link().Serial1().isOpen());
    QCOMPARE(m_fixture->sim.received(), QByteArray());
}

void ConnectionWindowTest::menuItemsActOnTheWindowInFront()
{
    // CloseWindow at the end deletes the window; a QPointer turns null then, where a plain pointer
    // would dangle.
    QPointer<ConnectionWindow> window = openWindow();
    QVERIFY(window);
    // Kept to show that a change of size reaches the controls of the window in front and leaves
    // those of the main window alone.
    const float mainSize = m_window->NextButton()->textSize();

    // One step is one point: 12 becomes 13, two decreases give 12 and then 11, and the default
    // item returns to 12.
    QVERIFY(MenuRouter::route(QStringLiteral("FontAdjustmentIncrease")));
    QCOMPARE(App::AppTargetTextSize, 13);
    QCOMPARE(window->ConnectButton()->textSize(), 13.0f);
    QCOMPARE(m_window->NextButton()->textSize(), mainSize);
    QVERIFY(MenuRouter::route(QStringLiteral("FontAdjustmentDecrease")));
    QVERIFY(MenuRouter::route(QStringLiteral("FontAdjustmentDecrease")));
    QCOMPARE(App::AppTargetTextSize, 11);
    QCOMPARE(window->ConnectButton()->textSize(), 11.0f);
    QVERIFY(MenuRouter::route(QStringLiteral("FontAdjustmentDefault")));
    QCOMPARE(App::AppTargetTextSize, 12);
    QCOMPARE(window->ConnectButton()->textSize(), 12.0f);

    // The main window's items do nothing with this window in front.
    QVERIFY(!MenuRouter::route(QStringLiteral("LoggingLogLevel1")));
    QCOMPARE(Globals::loggingLevel, 4);

    // The result is false although the item does its work, so the lines below look at the window
    // itself. ifOpen() is null at once, while the deletion needs the event loop and is waited for.
    QVERIFY(!MenuRouter::route(QStringLiteral("CloseWindow")));
    QCOMPARE(ConnectionWindow::ifOpen(), nullptr);
    QTRY_VERIFY(window.isNull());
    QVERIFY(m_window->isVisible());
}

void ConnectionWindowTest::listShowsThePortsWithTheDebugLines_data()
{
    QTest::addColumn<bool>("withPorts");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("debugLines");
    // One build logs the opening line and then two lines for each port, the total and the port's
    // index. Two ports give 1 + 2 * 2 = 5 lines; with no port the opening line stands alone.
    QTest::newRow("simulator and a missing port")
        << true << QStringList { simName, missingName }
        << QStringList { lookingLine, "Number of ports: 2", "0", "Number of ports: 2", "1" };
    QTest::newRow("no port") << false << QStringList() << QStringList { lookingLine };
}

void ConnectionWindowTest::listShowsThePortsWithTheDebugLines()
{
    QFETCH(bool, withPorts);
    QFETCH(QStringList, names);
    QFETCH(QStringList, debugLines);
    // init() has already set the two ports, so just the empty row has to change them.
    if (!withPorts)
        setPorts({});

    ConnectionWindow* window = openWindow();
    QVERIFY(window);

    // Its activation built the list.
    QCOMPARE(rows(window), names);
    // Showing and activating the window may log more than one build. Cutting at the last opening
    // line leaves the latest build to compare.
    QCOMPARE(m_fixture->recorder.debugLines.mid(m_fixture->recorder.debugLines.lastIndexOf(lookingLine)),
        debugLines);
    // -1 stands for no selected row; building the list must not pick one for the user.
    QCOMPARE(window->ListIndex(), -1);
    QVERIFY(window->ConnectionList()->selectedItems().isEmpty());

    m_fixture->recorder.debugLines.clear();
    // A second build on a filled list: the rows must be replaced, not appended, and the same lines
    // logged again.
    window->Event_Activate();
    QCOMPARE(m_fixture->recorder.debugLines, debugLines);
    QCOMPARE(rows(window), names);
    // Building the list touched neither port nor connection.
    QVERIFY(!link().Serial1().isOpen());
    QVERIFY(m_fixture->recorder.messages.isEmpty());
}

void ConnectionWindowTest::refreshListClearsTheSelection()
{
    ConnectionWindow* window = openWindow();
    QVERIFY(window);
    clickRow(window, 1);
    // Proves that there is a selection to lose; without it the -1 further down would show nothing.
    QCOMPARE(window->ListIndex(), 1);

    // A device plugged in since: the rebuilt list shows it.
    SimulatedPrinter other;
    setPorts(
        { { simName, m_fixture->sim.path() }, { missingName, missingDevice }, { "ttyS-new", other.path() } });
    m_fixture->recorder.debugLines.clear();
    QTest::mouseClick(window->TryAgainButton(), Qt::LeftButton);

    QCOMPARE(rows(window), (QStringList { simName, missingName, "ttyS-new" }));
    QCOMPARE(window->ListIndex(), -1);
    // Three ports give 1 + 3 * 2 = 7 lines, all from the one press, as the log was cleared just
    // before it.
    QCOMPARE(m_fixture->recorder.debugLines,
        (QStringList {
            lookingLine, "Number of ports: 3", "0", "Number of ports: 3", "1", "Number of ports: 3", "2" }));
}

// The click on the main window's icon near the end sets everything off. It asks for a modal
// display, the recorder calls onModal instead, and that callback picks the port, connects and
// waits for the printer. The "Connected!" message arrives within that wait and runs onMessage.
void ConnectionWindowTest::connectingFromTheStatusIcon()
{
    // A QPointer, as the window closes and may be deleted while the callback is still waiting on
    // it.
    QPointer<ConnectionWindow> modal;
    bool connectionWindowShown = false;
    Mode timeoutMode = Mode::Off;
    int timeoutPeriod = 0;
    QStringList debugAfterConnect;
    bool openAfterConnect = false;
    bool closedOnStart = false;
    // A failed check in a callback would leave just the callback, so it stores its findings and
    // the test function compares them at the end.
    m_fixture->recorder.onModal = [&](QWidget* shown) {
        modal = qobject_cast<ConnectionWindow*>(shown);
        connectionWindowShown = modal != nullptr;
        if (!modal || !activate(modal))
            return;
        clickRow(modal, 0);
        // Drops the lines of the list build, so that what Connect itself logs can be compared
        // exactly.
        m_fixture->recorder.debugLines.clear();
        QTest::mouseClick(modal->ConnectButton(), Qt::LeftButton);
        // Read straight after the click, before the wait below lets the printer's "start" be
        // handled; at this point the attempt is still pending and its timer running.
        timeoutMode = link().TimeoutTimer().mode();
        timeoutPeriod = link().TimeoutTimer().period();
        debugAfterConnect = m_fixture->recorder.debugLines;
        openAfterConnect = link().Serial1().isOpen() && modal && modal->isVisible();
        // The printer's "start" closes the window while it is up.
        closedOnStart = QTest::qWaitFor([&] { return modal.isNull() || !modal->isVisible(); }, 5000);
    };
    QString statusAtMessage;
    // The icon of a connected printer is the one to show.
    const StatusIcons icons(QStringLiteral("Status-Icon-OK.png"));
    QImage iconAtMessage;
    bool windowGoneAtMessage = false;
    QString ownStatusAtMessage;
    // Samples the state at the moment of the message, which tests the order: the window must be
    // closed and both status texts changed before the user is told.
    m_fixture->recorder.onMessage = [&](const QString&) {
        // Closed, though Qt has not deleted it yet.
        if (modal)
            ownStatusAtMessage = modal->ContainerControlStatus()->StatusLabel()->text();
        statusAtMessage = m_window->ContainerControlStatus1()->StatusLabel()->text();
        iconAtMessage = picturecheck::painted(*m_window->ContainerControlStatus1()->StatusCanvas());
        windowGoneAtMessage = ConnectionWindow::ifOpen() == nullptr;
    };

    // Returns after onModal has finished, so all the locals are filled in when the comparisons
    // begin.
    QTest::mouseClick(m_window->ContainerControlStatus1()->StatusCanvas(), Qt::LeftButton);

    QCOMPARE(m_fixture->recorder.modals.size(), 1);
    QVERIFY(connectionWindowShown);
    QCOMPARE(timeoutMode, Mode::Single);
    QCOMPARE(timeoutPeriod, 10000);
    // The index of the chosen row, logged by the Connect button.
    QCOMPARE(debugAfterConnect, QStringList { "0" });
    QVERIFY(openAfterConnect);
    QVERIFY(closedOnStart);
    QVERIFY(Globals::flagCommPortReady());
    QCOMPARE(m_fixture->recorder.messages, QStringList { "Connected!" });
    // Right as soon as the printer has connected, not only after a repaint.
    QVERIFY(windowGoneAtMessage);
    QCOMPARE(ownStatusAtMessage, QStringLiteral("Tarvo connected."));
    QCOMPARE(statusAtMessage, QStringLiteral("Tarvo connected."));
    QCOMPARE(iconAtMessage.size(), QSize(20, 20));
    // An empty text means that the painted icon matched; otherwise it says what was wrong and
    // becomes the failure message.
    const QString wrongIcon = icons.check(iconAtMessage);
    QVERIFY2(wrongIcon.isEmpty(), qPrintable(wrongIcon));
    QCOMPARE(m_window->ContainerControlStatus1()->StatusLabel()->text(), QStringLiteral("Tarvo connected."));
    QCOMPARE(ConnectionWindow::ifOpen(), nullptr);
}

void ConnectionWindowTest::startLineEndsTheModalDisplay()
{
    // The real modal display this time: its nested event loop must end when
    // the printer link closes the window.
    platform::setModalOverride({});
    // showConnectionWindow() blocks in its own event loop, so the clicks have to come from a timer
    // that this loop serves.
    QTimer driver;
    bool clicked = false;
    connect(&driver, &QTimer::timeout, this, [&] {
        ConnectionWindow* window = ConnectionWindow::ifOpen();
        // The driver keeps ticking, so it waits until activation has filled the list and then acts
        // once. A click before that would find no row 0.
        if (clicked || !window || window->ConnectionList()->count() == 0)
            return;
        clicked = true;
        clickRow(window, 0);
        QTest::mouseClick(window->ConnectButton(), Qt::LeftButton);
    });
    driver.start(10);
    // If the display did not end by itself, this would close the window after ten seconds and the
    // check of fired() would fail, instead of the test hanging.
    const Watchdog watchdog(10000);

    Shell::instance().showConnectionWindow();

    QVERIFY(!watchdog.fired());
    QVERIFY(clicked);
    QVERIFY(Globals::flagCommPortReady());
    QCOMPARE(m_fixture->recorder.messages, QStringList { "Connected!" });
    QCOMPARE(ConnectionWindow::ifOpen(), nullptr);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void ConnectionWindowTest::restartAloneDoesNotConnect()
{
    // The simulated printer stays silent when its port opens. Its "start" would complete the
    // connection and close the window before the case could send its own line.
    m_fixture->sim.setStartOnOpen(false);
    ConnectionWindow* window = openWindow();
    QVERIFY(window);
    clickRow(window, 0);
    QTest::mouseClick(window->ConnectButton(), Qt::LeftButton);
    QCOMPARE(link().TimeoutTimer().mode(), Mode::Single);
    // The printer's side notices the opening through the event loop, so this is waited for; a line
    // sent earlier could be lost.
    QTRY_VERIFY(m_fixture->sim.isPortOpen());

    // Some time of the wait has gone when the line comes.
    QTest::qWait(300);
    m_fixture->sim.sendLine(QStringLiteral("restart"));

    // The line only starts the wait afresh.
    QTRY_VERIFY(receivedLog().contains(QStringLiteral("Received: restart\n")));
    // The mode and period alone would look the same had the line been ignored; the remaining time
    // tells the difference. After the 300 ms wait an untouched timer has at most 10000 - 300 =
    // 9700 ms left, so more than 9800 means it was started again.
    QCOMPARE(link().TimeoutTimer().mode(), Mode::Single);
    QCOMPARE(link().TimeoutTimer().period(), 10000);
    QVERIFY(link().TimeoutTimer().remainingTime() > 9800);
    QVERIFY(!Globals::flagCommPortReady());
    QVERIFY(link().Serial1().isOpen());
    QCOMPARE(ConnectionWindow::ifOpen(), window);
    QVERIFY(window->isVisible());
    QVERIFY(m_fixture->recorder.messages.isEmpty());
    QCOMPARE(
        window->ContainerControlStatus()->StatusLabel()->text(), QStringLiteral("Tarvo not yet connected."));
}

void ConnectionWindowTest::missingPortShowsTheCodeAndKeepsTheWindow()
{
    ConnectionWindow* window = openWindow();
    QVERIFY(window);
    clickRow(window, 1);
    m_fixture->recorder.debugLines.clear();

    QTest::mouseClick(window->ConnectButton(), Qt::LeftButton);

    // The number in this text is Qt's error code, while the "1" in the debug log below is the row.
    // They are equal by chance and come from different places.
    QCOMPARE(m_fixture->recorder.messages, QStringList { couldNotOpen(QSerialPort::DeviceNotFoundError) });
    QCOMPARE(m_fixture->recorder.debugLines.first(), QStringLiteral("1"));
    QVERIFY(!Globals::flagCommPortReady());
    QVERIFY(!link().Serial1().isOpen());
    QVERIFY(!link().Serial1().dtr());
    // A port that did not open leaves no wait behind, so no timeout message can follow later.
    QCOMPARE(link().TimeoutTimer().mode(), Mode::Off);
    QCOMPARE(ConnectionWindow::ifOpen(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(m_window->ContainerControlStatus1()->StatusLabel()->text(),
        QStringLiteral("Tarvo not yet connected."));
}

void ConnectionWindowTest::noRowSelectedDoesNothing()
{
    ConnectionWindow* window = openWindow();
    QVERIFY(window);
    m_fixture->recorder.debugLines.clear();

    QTest::mouseClick(window->ConnectButton(), Qt::LeftButton);
    // Called directly, since a real double click on a row would select it first. Without a
    // selection it must return before it touches the log, the port or the timer, just like
    // Connect.
    window->ConnectionList_DoubleClick();
    // A double click below the last row.
    QWidget* viewport = window->ConnectionList()->viewport();
    // The list is 184 high and has two rows at its top, so y 170 lies in the empty space beneath
    // them.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(10, 170));
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(10, 170));

    QCOMPARE(window->ListIndex(), -1);
    QVERIFY(m_fixture->recorder.messages.isEmpty());
    QVERIFY(m_fixture->recorder.debugLines.isEmpty());
    QVERIFY(!link().Serial1().isOpen());
    QVERIFY(!link().Serial1().dtr());
    QCOMPARE(link().TimeoutTimer().mode(), Mode::Off);
    QCOMPARE(ConnectionWindow::ifOpen(), window);
}

void ConnectionWindowTest::doubleClickOpensWithoutTheDebugLine()
{
    // With a silent printer the attempt stays pending, so the port, the timer and the open window
    // can all be examined.
    m_fixture->sim.setStartOnOpen(false);
    ConnectionWindow* window = openWindow();
    QVERIFY(window);
    m_fixture->recorder.debugLines.clear();

    doubleClickRow(window, 0);

    QVERIFY(link().Serial1().isOpen());
    // The row shows a name, but the port has to be opened by the path that belongs to it.
    QCOMPARE(link().Serial1().systemLocation(), m_fixture->sim.path());
    QVERIFY(link().Serial1().dtr());
    QCOMPARE(link().Serial1().baudRate(), 115200);
    QCOMPARE(link().TimeoutTimer().mode(), Mode::Single);
    QCOMPARE(link().TimeoutTimer().period(), 10000);
    // The row index is what Connect would have logged; other debug lines are allowed here, hence
    // no check for an empty log.
    QVERIFY(!m_fixture->recorder.debugLines.contains(QStringLiteral("0")));
    QVERIFY(m_fixture->recorder.messages.isEmpty());
    QCOMPARE(ConnectionWindow::ifOpen(), window);
}

void ConnectionWindowTest::vanishedPortTakesTheFailurePath()
{
    ConnectionWindow* window = openWindow();
    QVERIFY(window);
    clickRow(window, 1);
    // The second device goes away after the list was built.
    setPorts({ { simName, m_fixture->sim.path() } });
    // Row 1 is still on screen and selected, but the port list now holds one entry, so index 1 is
    // past its end.
    m_fixture->recorder.debugLines.clear();

    QTest::mouseClick(window->ConnectButton(), Qt::LeftButton);

    // The same message as for a device that cannot be found, so the stale row is reported like any
    // other failed opening.
    QCOMPARE(m_fixture->recorder.messages, QStringList { couldNotOpen(QSerialPort::DeviceNotFoundError) });
    QCOMPARE(m_fixture->recorder.debugLines.first(), QStringLiteral("1"));
    QVERIFY(!Globals::flagCommPortReady());
    QVERIFY(!link().Serial1().isOpen());
    // The remaining port must not be opened in place of the one that was chosen.
    QVERIFY(!m_fixture->sim.isPortOpen());
    QCOMPARE(ConnectionWindow::ifOpen(), window);
}

void ConnectionWindowTest::secondConnectClosesTheFirstAttempt()
{
    SimulatedPrinter silent;
    // The first attempt must stay pending, or it would connect and close the window before a
    // second port could be chosen.
    silent.setStartOnOpen(false);
    setPorts({ { "ttyS-silent", silent.path() }, { simName, m_fixture->sim.path() } });
    ConnectionWindow* window = openWindow();
    QVERIFY(window);
    clickRow(window, 0);
    QTest::mouseClick(window->ConnectButton(), Qt::LeftButton);
    // Makes sure that the first port was really open, so that its closing below proves something.
    QTRY_VERIFY(silent.isPortOpen());

    clickRow(window, 1);
    QTest::mouseClick(window->ConnectButton(), Qt::LeftButton);

    // The link has one serial port object for both attempts, so choosing the second port means
    // giving up the first.
    QCOMPARE(link().Serial1().systemLocation(), m_fixture->sim.path());
    QVERIFY(link().Serial1().isOpen());
    // The printer's side learns of the closing through the event loop, later than the link itself.
    QTRY_VERIFY(!silent.isPortOpen());
    QTRY_VERIFY(Globals::flagCommPortReady());
    // One message in all: the abandoned attempt reports neither success nor failure.
    QCOMPARE(m_fixture->recorder.messages, QStringList { "Connected!" });
    QTRY_COMPARE(ConnectionWindow::ifOpen(), nullptr);
}

void ConnectionWindowTest::escapeClosesAndLeavesThePortOpen()
{
    // A "start" from the printer would close the window by itself, and the case could not tell
    // that from the effect of Escape.
    m_fixture->sim.setStartOnOpen(false);
    QPointer<ConnectionWindow> window = openWindow();
    QVERIFY(window);
    clickRow(window, 0);
    QTest::mouseClick(window->ConnectButton(), Qt::LeftButton);
    QVERIFY(link().Serial1().isOpen());

    // Other keys are the list's own.
    window->ConnectionList()->setFocus();
    QTest::keyClick(window->ConnectionList(), Qt::Key_A);
    QTest::keyClick(window->ConnectionList(), Qt::Key_Down);
    QCOMPARE(ConnectionWindow::ifOpen(), window.data());
    QVERIFY(window->isVisible());
    // False means that the window did not use the key, which leaves it to the list.
    QVERIFY(!window->Event_KeyDown(QStringLiteral("a")));

    QTest::keyClick(window->ConnectionList(), Qt::Key_Escape);

    QCOMPARE(ConnectionWindow::ifOpen(), nullptr);
    QTRY_VERIFY(window.isNull());
    // Closing the window does nothing else.
    QVERIFY(link().Serial1().isOpen());
    // The attempt goes on without its window: the port stays open and the ten seconds keep
    // running.
    QCOMPARE(link().TimeoutTimer().mode(), Mode::Single);
    QCOMPARE(link().TimeoutTimer().period(), 10000);
    QVERIFY(m_fixture->recorder.messages.isEmpty());
}

void ConnectionWindowTest::returnPressesConnect()
{
    m_fixture->sim.setStartOnOpen(false);
    ConnectionWindow* window = openWindow();
    QVERIFY(window);
    clickRow(window, 0);
    m_fixture->recorder.debugLines.clear();

    // Sent to the list, not to the button, as the list is where the user is after picking a row.
    QTest::keyClick(window->ConnectionList(), Qt::Key_Return);

    QVERIFY(link().Serial1().isOpen());
    QCOMPARE(link().TimeoutTimer().mode(), Mode::Single);
    // Connect, not the double click: the row goes to the debug log.
    QCOMPARE(m_fixture->recorder.debugLines, QStringList { "0" });
}

void ConnectionWindowTest::ownIconRaisesTheOpenWindowInstead()
{
    QPointer<ConnectionWindow> modal;
    // The start value -1 cannot be a count, so a callback that left early fails the comparison
    // below.
    int modalsAfterPress = -1;
    bool openAfterPress = false;
    m_fixture->recorder.onModal = [&](QWidget* shown) {
        // A second display inside the first is only counted.
        if (m_fixture->recorder.modals.size() > 1)
            return;
        modal = qobject_cast<ConnectionWindow*>(shown);
        if (!modal || !activate(modal))
            return;
        // The window's own status icon asks Shell for the connection window while that window is
        // already being shown.
        QTest::mouseClick(modal->ContainerControlStatus()->StatusCanvas(), Qt::LeftButton);
        modalsAfterPress = int(m_fixture->recorder.modals.size());
        openAfterPress = ConnectionWindow::ifOpen() == modal && modal->isVisible();
    };

    Shell::instance().showConnectionWindow();

    QCOMPARE(modalsAfterPress, 1);
    QVERIFY(openAfterPress);
    QCOMPARE(m_fixture->recorder.modals.size(), 1);
    QCOMPARE(connectionWindowsAlive(), 1);

    // Once the modal display is over, the window can be shown modally again.
    Shell::instance().showConnectionWindow();
    // The recorder returned without closing the window, so this shows the same one again. The
    // count goes from 1 to 2, and onModal leaves at once because of its first check.
    QCOMPARE(m_fixture->recorder.modals.size(), 2);
}

void ConnectionWindowTest::ownIconDoesNotNestARealModalDisplay()
{
    // A real modal display, begun by an opener that shows the window itself.
    platform::setModalOverride({});
    QTimer driver;
    bool pressed = false;
    bool backWhileOpen = false;
    connect(&driver, &QTimer::timeout, this, [&] {
        ConnectionWindow* window = ConnectionWindow::ifOpen();
        if (pressed || !window || !window->isVisible())
            return;
        pressed = true;
        // The click returns here at once if no second display was begun, and the window is then
        // still open.
        QTest::mouseClick(window->ContainerControlStatus()->StatusCanvas(), Qt::LeftButton);
        // A nested display would return only once the watchdog closed it.
        backWhileOpen = ConnectionWindow::ifOpen() == window && window->isVisible();
        // Ends the display that was begun below, so the blocking call returns before the watchdog
        // is needed.
        window->close();
    });
    driver.start(10);
    const Watchdog watchdog(5000);

    // Goes around Shell, which has therefore not begun this display itself. The icon must still
    // find that the window is up and not show it a second time.
    platform::showModal(&ConnectionWindow::instance());

    QVERIFY(pressed);
    QVERIFY(backWhileOpen);
    QCOMPARE(ConnectionWindow::ifOpen(), nullptr);
}

void ConnectionWindowTest::minimisedWindowStaysModalAndComesBack()
{
    // A real modal display, begun by an opener.
    platform::setModalOverride({});
    QTimer driver;
    // 0 waits for the window, 1 has minimised it and 2 has asked for it again. The step moves on
    // before the action, so a later tick cannot repeat it.
    int step = 0;
    bool modalWhileMinimised = false;
    bool backAfterAsking = false;
    connect(&driver, &QTimer::timeout, this, [&] {
        ConnectionWindow* window = ConnectionWindow::ifOpen();
        if (!window)
            return;
        if (step == 0 && window->isVisible()) {
            step = 1;
            // The result is examined on the next tick, which gives the event loop time to carry
            // out the change of state.
            window->showMinimized();
        } else if (step == 1) {
            // Minimised: still the modal window, still blocking the others.
            step = 2;
            // Taken before the window is asked for again, as that call brings it back from being
            // minimised.
            modalWhileMinimised = window->isMinimized() && QApplication::activeModalWidget() == window;
            // Asked for again, it comes back as it was, still modal.
            Shell::instance().showConnectionWindow();
            backAfterAsking = !window->isMinimized() && window->isVisible()
                && QApplication::activeModalWidget() == window;
            // Ends the outer display, so that showConnectionWindow() below returns.
            window->close();
        }
    });
    driver.start(20);
    const Watchdog watchdog(5000);

    Shell::instance().showConnectionWindow();

    QCOMPARE(step, 2);
    QVERIFY(modalWhileMinimised);
    QVERIFY(backAfterAsking);
    QVERIFY(!watchdog.fired());
    QCOMPARE(ConnectionWindow::ifOpen(), nullptr);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void ConnectionWindowTest::mainIconWhileConnectedDoesNothing()
{
    // Connects to the first port, the simulated printer, without going through the window.
    Globals::connectToPort(0);
    QTRY_VERIFY(Globals::flagCommPortReady());
    // Connecting has left its own message; what the recorder holds from here on comes from the
    // clicks.
    m_fixture->recorder.clear();

    QTest::mouseClick(m_window->ContainerControlStatus1()->StatusCanvas(), Qt::LeftButton);
    QTest::mouseClick(m_window->ContainerControlStatus1()->StatusLabel(), Qt::LeftButton);

    QVERIFY(m_fixture->recorder.modals.isEmpty());
    QCOMPARE(ConnectionWindow::ifOpen(), nullptr);
}

void ConnectionWindowTest::helpOpensTheSupportPage()
{
    ConnectionWindow* window = openWindow();
    QVERIFY(window);
    QTest::mouseClick(window->LinkConnection(), Qt::LeftButton);
    // The recorder takes the address, so the case can compare it exactly, and the window must stay
    // open.
    QCOMPARE(m_fixture->recorder.openedUrls, QList<QUrl> { WebAddresses::supportPage() });
    QCOMPARE(ConnectionWindow::ifOpen(), window);
}

void ConnectionWindowTest::automaticConnectionBuildsNoWindow()
{
    setPorts({ { "ttyUSB-sim", m_fixture->sim.path() } });
    // Stays -1 if no message came at all, which is not the same as a message with no window alive.
    int windowsAtMessage = -1;
    // Looks during the message and counts windows that exist, so one that was built and closed but
    // not yet deleted would be noticed too.
    m_fixture->recorder.onMessage = [&](const QString&) { windowsAtMessage = connectionWindowsAlive(); };

    Globals::autoConnect();
    QTRY_VERIFY(Globals::flagCommPortReady());

    // This text names the port, unlike the plain "Connected!" of a connection made from the
    // window.
    QCOMPARE(m_fixture->recorder.messages, QStringList { "Connected to Port: ttyUSB-sim !" });
    QCOMPARE(windowsAtMessage, 0);
    QCOMPARE(ConnectionWindow::ifOpen(), nullptr);
}

void ConnectionWindowTest::hiddenDisconnectButtonDisconnects()
{
    ConnectionWindow* window = openWindow();
    QVERIFY(window);
    // Not connected: nothing to drop.
    window->DisconnectButton_Action();
    QVERIFY(m_fixture->recorder.messages.isEmpty());

    Globals::connectToPort(0);
    QTRY_VERIFY(Globals::flagCommPortReady());
    // Fetched again, since the printer's "start" closes an open connection window and the old
    // pointer may be dangling by now.
    window = openWindow();
    QVERIFY(window);
    // Called directly, because the button is hidden and disabled and a click could not reach it.
    window->DisconnectButton_Action();

    QVERIFY(!Globals::flagCommPortReady());
    QVERIFY(!link().Serial1().isOpen());
    QVERIFY(!link().Serial1().dtr());
    QCOMPARE(m_window->ContainerControlStatus1()->StatusLabel()->text(),
        QStringLiteral("Tarvo not yet connected."));
}

// The test class is declared in a .cpp, so the code that moc writes for its Q_OBJECT has to be
// included here. Without it the class has no meta-object, through which Qt Test finds the slots to
// run.
QTEST_MAIN(ConnectionWindowTest)
#include "tst_connectionwindow.moc"
