/*
 * Drives the printer link through scans, manual opens, time-outs and lost devices, and checks the
 * messages, view calls, timer modes and Globals values that result. A test sets the list of ports
 * through the platform override, starts a connection through Globals, then lets the event loop
 * carry the simulator's bytes or fires a link timer by hand, so none of the link's waiting times
 * has to pass. The link is one instance for the whole program, so init() and cleanup() rebuild its
 * surroundings for each case. Message hooks run while a message counts as open, which lets a test
 * see the state between two connection steps.
 */
#include "platform/Numbers.h"
#include "sim/SimulatedPrinter.h"
#include "support/LinkTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QTest>
#include <functional>
#include <memory>

using Mode = platform::Timer::Mode;
using Item = LinkView::Item;

namespace {
// Shown by a scan that has nothing left to try, be it an empty list, ports passed over by name,
// failed opens or printers that stayed silent.
const QString scanOver
    = QStringLiteral("No ports available, or all ports tried - please try a manual connection.");
// The port's lock file is named after the device, so two test programs
// running at once must not share the name.
const QString missingDevice
    = QStringLiteral("/nonexistent/tarvo-test-port-%1").arg(QCoreApplication::applicationPid());

// A recording view that also runs a hook whenever the status label is
// written, which is the first of the connection steps.
class StatusLabelHookView : public RecordingView {
public:
    // May stay empty, and the view then only records. It is called for connecting and
    // disconnecting texts alike, so a hook interested in one of them has to compare the text.
    std::function<void(const QString&)> onStatusLabel;

    void setItemText(Item item, const QString& text) override
    {
        // The base class records first, so the hook already finds this write among the view's
        // texts and calls.
        RecordingView::setItemText(item, text);
        if (item == Item::StatusLabel && onStatusLabel)
            onStatusLabel(text);
    }
};

} // namespace

// Connecting and losing the printer: the automatic scan, the manual open,
// the connection and disconnection steps, the reply time-out and
// File > Disconnect, against simulated printers on pseudo-terminals.
class TestConnection : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and, where there is a data
    // table, around each of its rows, so a row can't lean on the one before it.
    void init();
    void cleanup();

    // Qt Test pairs a table with its test by name: the "_data" slot fills the rows and the slot of
    // the same name without the suffix runs once per row. Both have to be renamed together.
    void scanOpensOnlyPortsThatMayBeThePrinter_data();
    void scanOpensOnlyPortsThatMayBeThePrinter();
    void scanWithoutPortsEndsAtOnce();
    void scanConnectsToThePrinterThatAnswers();
    void scanTakesTheBootLineThroughResetNoise_data();
    void scanTakesTheBootLineThroughResetNoise();
    void scanGivesEachSilentPortItsTime();
    void scanEndsWhenPortsDisappear();

    void manualConnectionInAFreshRunSaysConnected();
    void manualConnectionAfterAScanNamesTheOpenPort();
    void manualOpenFailureDisconnects();
    void manualConnectionWithoutARowDoesNothing();
    void manualConnectionOnAVanishedPortFails();
    void secondManualConnectionClosesTheFirstAttempt();
    void manualConnectionEndsAWaitingScan();
    void scanClosesAManualAttemptStillWaiting();

    void connectionStepsRunInOrder();
    void connectionStepsRunAgainWhenSetTwice();
    void connectionMessageHoldsTheReplyTimeout();
    void commandSentDuringTheConnectionMessageWaitsForItToClose();
    void startLineStopsTheScanBeforeConnecting();
    void linkLostUnderTheConnectionMessageStaysLost_data();
    void linkLostUnderTheConnectionMessageStaysLost();
    void printerIsHeardWhateverItsLineEnds_data();
    void printerIsHeardWhateverItsLineEnds();
    void onlyTheBootLineRunsTheConnectionStepsAgain_data();
    void onlyTheBootLineRunsTheConnectionStepsAgain();
    void reconnectingDuringAnSDPrintKeepsItGuarded_data();
    void reconnectingDuringAnSDPrintKeepsItGuarded();
    void disconnectionStepsRunInOrder();

    void silentPrinterTimesOut();
    void timeoutDisconnectsBeforeItsMessage();
    void silentManualPortTimesOut();
    void fileDisconnectLeavesNextDisabled_data();
    void fileDisconnectLeavesNextDisabled();
    void disconnectButtonOnlyWhileConnected();
    void fileDisconnectEndsAScan();
    void deviceThatVanishesDisconnectsAtOnce();
    void deviceThatVanishesDuringAScanIsPassedOver();
    void interruptedListingLetsTheNextPrinterConnect_data();
    void interruptedListingLetsTheNextPrinterConnect();

private:
    // Kept out of the private slots, because Qt Test would otherwise run it as a test of its own.
    void connectToOnePrinter();

    std::unique_ptr<LinkFixture> f;
    // Owns the simulators; the tests hold references into it, which are good until cleanup()
    // clears it.
    SimulatedPrinters printers;
    // A member and not a local of its test, because the link is handed a plain pointer to it: a
    // check that fails leaves the test function early, and the view must still exist when
    // cleanup() takes the link down.
    std::unique_ptr<StatusLabelHookView> hookedView;
};

void TestConnection::init()
{
    f = std::make_unique<LinkFixture>();
}

void TestConnection::cleanup()
{
    // One test switches this timer off and counts on the connection steps to switch it on again.
    // Should that test stop before they run, the shared link would carry the disabled timer into
    // the next case.
    f->link().TimeoutTimer().setEnabled(true);
    // The fixture goes first: until then the link may still point at the hooked view and hold a
    // simulator's port open, so both have to outlive it.
    f.reset();
    hookedView.reset();
    printers.clear();
}

// Opens an answering simulator by hand and waits until its boot banner has
// connected the link; afterwards nothing is recorded yet.
void TestConnection::connectToOnePrinter()
{
    // The argument tells whether the printer answers: add(true) gives one that sends its boot
    // banner, add(false) one that stays silent on an open port.
    SimulatedPrinter& sim = printers.add(true);
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { "usbmodem-sim", sim.path() } });
    Globals::connectToPort(0);
    QVERIFY(awaitStart());
    f->recorder.clear();
    // Only the list of calls is emptied. Texts and enabled states stay as the connection left
    // them, so a test can still ask for the current label or button.
    f->view.calls.clear();
    sim.clearReceived();
}

void TestConnection::scanOpensOnlyPortsThatMayBeThePrinter_data()
{
    QTest::addColumn<QString>("name");
    // Whether the scan should try to open a port of this name. The match ignores case, as
    // "USBSERIAL" and "cu.MODEM" show.
    QTest::addColumn<bool>("tried");
    QTest::newRow("macOS USB modem") << "usbmodem1421" << true;
    QTest::newRow("macOS USB serial") << "usbserial-A1" << true;
    QTest::newRow("upper case") << "USBSERIAL" << true;
    QTest::newRow("modem in any case") << "cu.MODEM" << true;
    QTest::newRow("Linux USB serial") << "ttyUSB0" << true;
#ifdef Q_OS_LINUX
    // Stated for Linux builds only. Elsewhere the row is left out, not expected to be false, so
    // the test says nothing about this name there.
    QTest::newRow("Linux USB modem") << "ttyACM0" << true;
#endif
    QTest::newRow("built-in serial") << "ttyS0" << false;
    QTest::newRow("Bluetooth") << "Bluetooth-Incoming-Port" << false;
}

void TestConnection::scanOpensOnlyPortsThatMayBeThePrinter()
{
    QFETCH(QString, name);
    QFETCH(bool, tried);
    // The device behind the name does not exist, so the name alone decides the outcome and no
    // simulator is needed. As the open fails either way, the debug lines are what tells a tried
    // port from one passed over.
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { name, missingDevice } });

    Globals::autoConnect();

    const QStringList attempt { "0 - portbeingtried", name };
    // For "ttyUSB0" the lines are "0 - portbeingtried" and "ttyUSB0"; for "ttyS0" there are none.
    QCOMPARE(f->recorder.debugLines, tried ? attempt : QStringList {});
    // The one port can't open, so the scan is over at once either way.
    QCOMPARE(f->recorder.messages, QStringList { scanOver });
    // PortBeingTried is the index the scan would go on with, so a list of one leaves it at 1
    // whether the port was tried or skipped. PortConnected keeps its -1 because no open succeeded.
    QCOMPARE(Globals::PortBeingTried, 1);
    QCOMPARE(Globals::PortConnected, -1);
    QVERIFY(!f->link().Serial1().dtr());
}

void TestConnection::scanWithoutPortsEndsAtOnce()
{
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> {});

    Globals::autoConnect();

    QCOMPARE(f->recorder.messages, QStringList { scanOver });
    QVERIFY(f->recorder.debugLines.isEmpty());
    QVERIFY(!f->link().Serial1().isOpen());
    QCOMPARE(f->link().AutoConnectionTimer().mode(), Mode::Off);
    // An empty list reads as -1 here, not as 0.
    QCOMPARE(Globals::NumberOfPorts, -1);
    // Nothing was open, so the scan ends with its message alone; the disconnection steps, which
    // would reset the one-screen procedure, don't run.
    QVERIFY(f->view.calls.isEmpty());
}

void TestConnection::scanConnectsToThePrinterThatAnswers()
{
    SimulatedPrinter& sim = printers.add(true);
    platform::setSerialPortsOverride(
        QList<platform::SerialPortEntry> { { "ttyS0", missingDevice }, { "usbmodem-sim", sim.path() } });
    // Set beforehand so that the check at the end shows the connection steps clearing it.
    Globals::flagPrinting = true;

    Globals::autoConnect();

    // The index counts the whole list, skipped names included: "ttyS0" at 0 leaves no line, and
    // the simulator is reported as 1.
    QCOMPARE(f->recorder.debugLines, (QStringList { "1 - portbeingtried", "usbmodem-sim" }));
    QVERIFY(f->link().Serial1().isOpen());
    QCOMPARE(f->link().Serial1().systemLocation(), sim.path());
    QVERIFY(f->link().Serial1().dtr());
    // The port has 2.5 s to send its boot line before the scan moves on. Single mode means one
    // expiry per port; the next port arms the timer again.
    QCOMPARE(f->link().AutoConnectionTimer().mode(), Mode::Single);
    QCOMPARE(f->link().AutoConnectionTimer().period(), 2500);
    // Both are set as soon as the port opens, before the printer has said anything: PortConnected
    // names the open entry, PortBeingTried already the one after it.
    QCOMPARE(Globals::PortConnected, 1);
    QCOMPARE(Globals::PortBeingTried, 2);
    QVERIFY(f->recorder.messages.isEmpty());

    QVERIFY(awaitStart());

    // The longer text with the port's name is used because the scan has set PortConnected; with -1
    // the message is a plain "Connected!".
    QCOMPARE(f->recorder.messages, QStringList { "Connected to Port: usbmodem-sim !" });
    QCOMPARE(f->view.texts.value(Item::StatusLabel), QStringLiteral("Tarvo connected"));
    QCOMPARE(f->link().MonitorTimer().mode(), Mode::Multiple);
    QCOMPARE(f->link().AutoConnectionTimer().mode(), Mode::Off);
    // The connection steps arm the 3 s reply time-out, but the "start" line
    // itself, like every line, shows the printer is alive.
    QCOMPARE(f->link().TimeoutTimer().mode(), Mode::Off);
    QVERIFY(f->view.isItemEnabled(Item::NextButton));
    QVERIFY(!Globals::flagPrinting);
    QVERIFY(Globals::flagCommPortReady());
}

void TestConnection::scanTakesTheBootLineThroughResetNoise_data()
{
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<bool>("connects");
    // The length is given because a QByteArray made from a plain literal ends at the first NUL.
    // "\0start\n" is 1 + 5 + 1 = 7 bytes, and the row with two NULs is 2 + 5 + 1 = 8.
    QTest::newRow("a NUL before") << QByteArray("\0start\n", 7) << true;
    // The second escape ends before the "s", which is no hex digit, so this is two noise bytes
    // followed by the word.
    QTest::newRow("8-bit bytes before") << QByteArray("\xFF\xFEstart\n") << true;
    QTest::newRow("NULs before, CR after") << QByteArray("\0\0start\r", 8) << true;
    // From here on the word is part of a longer line. Noise in front of it may be dropped, but
    // readable text may not, or a printer's chatter would count as a boot.
    QTest::newRow("print started") << QByteArray("echo:Print started\n") << false;
    QTest::newRow("a file named start") << QByteArray("File opened: START.GCO Size: 2000\n") << false;
    QTest::newRow("restart") << QByteArray("restart\n") << false;
}

// A USB serial board that resets as its port opens may put noise on the
// line before the printer's first word: the printer is still found.
void TestConnection::scanTakesTheBootLineThroughResetNoise()
{
    QFETCH(QByteArray, firstLine);
    QFETCH(bool, connects);
    SimulatedPrinter& sim = printers.add(true);
    // The simulator's own banner is switched off; otherwise its clean "start" would connect the
    // link whatever the row sends.
    sim.setStartOnOpen(false);
    // Hooked up before the scan opens the port, so the opening can't be missed. The row's bytes
    // are captured by value and go out together with a second line that marks the end.
    connect(&sim, &SimulatedPrinter::portOpened, &sim,
        [&sim, firstLine] { sim.sendRaw(firstLine + "echo:after the first line\n"); });
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { "usbmodem-sim", sim.path() } });

    Globals::autoConnect();

    // Lines are handled in the order they come, so once the second one is in the log the first has
    // been judged. That lets the rows that must not connect be checked without a fixed wait.
    QTRY_VERIFY(receivedLog().contains(QStringLiteral("Received: echo:after the first line\n")));
    QCOMPARE(Globals::flagCommPortReady(), connects);
    if (connects) {
        QCOMPARE(f->recorder.messages, QStringList { "Connected to Port: usbmodem-sim !" });
        QCOMPARE(f->link().AutoConnectionTimer().mode(), Mode::Off);
        return;
    }
    QVERIFY(f->recorder.messages.isEmpty());
    // The line did not count as a boot, so the scan is still waiting on this port. Its expiry
    // finds no further entry and ends the scan.
    QVERIFY(f->link().AutoConnectionTimer().fire());
    QCOMPARE(f->recorder.messages, QStringList { scanOver });
    QVERIFY(!f->link().Serial1().isOpen());
}

void TestConnection::scanGivesEachSilentPortItsTime()
{
    QList<platform::SerialPortEntry> ports;
    for (int i = 0; i < 3; ++i) {
        SimulatedPrinter& sim = printers.add(false);
        ports.append({ QStringLiteral("usbmodem-%1").arg(i), sim.path() });
    }
    platform::setSerialPortsOverride(ports);

    // The first port is opened inside this call; each later one is opened by the expiry of the
    // timer for the port before it.
    Globals::autoConnect();
    QStringList expectedDebug;
    for (int i = 0; i < 3; ++i) {
        expectedDebug << QStringLiteral("%1 - portbeingtried").arg(i) << ports.at(i).name;
        // Compared as a whole each time, which also fixes the order: at the second port the list
        // is "0 - portbeingtried", "usbmodem-0", "AutoConnectionTimer Fired!", "1 -
        // portbeingtried", "usbmodem-1". After three ports it holds 3 x 3 = 9 lines.
        QCOMPARE(f->recorder.debugLines, expectedDebug);
        QCOMPARE(f->link().Serial1().systemLocation(), ports.at(i).systemLocation);
        QVERIFY(f->link().Serial1().isOpen());
        QCOMPARE(f->link().AutoConnectionTimer().mode(), Mode::Single);
        QCOMPARE(f->link().AutoConnectionTimer().period(), 2500);
        // A silent port is given up without a word; the owner sees one message at the end of the
        // scan, not one per port.
        QVERIFY(f->recorder.messages.isEmpty());

        QVERIFY(f->link().AutoConnectionTimer().fire());
        expectedDebug << QStringLiteral("AutoConnectionTimer Fired!");
    }

    QCOMPARE(f->recorder.debugLines, expectedDebug);
    QCOMPARE(f->recorder.messages, QStringList { scanOver });
    QVERIFY(!f->link().Serial1().isOpen());
    QVERIFY(!f->link().Serial1().dtr());
    QVERIFY(!Globals::flagCommPortReady());
    QCOMPARE(f->link().AutoConnectionTimer().mode(), Mode::Off);
    // The last index opened stays behind when the scan ends without a printer. A manual connection
    // later in the run therefore uses the message that names the port.
    QCOMPARE(Globals::PortConnected, 2);
    // Each expiry ran the disconnection steps, whose one-screen reset
    // enables Next.
    QCOMPARE(f->view.calls.count("reset OneScreen"), 3);
    QVERIFY(f->view.isItemEnabled(Item::NextButton));
}

void TestConnection::scanEndsWhenPortsDisappear()
{
    SimulatedPrinter& sim = printers.add(false);
    platform::setSerialPortsOverride(
        QList<platform::SerialPortEntry> { { "usbmodem-a", sim.path() }, { "usbmodem-b", missingDevice } });
    Globals::autoConnect();
    QVERIFY(f->link().Serial1().isOpen());
    // The scan is waiting on index 0 and would go on with index 1, which the shortened list no
    // longer has. It must read the list again at the expiry and end there, not use the entry it
    // saw at the start.
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { "usbmodem-a", sim.path() } });

    QVERIFY(f->link().AutoConnectionTimer().fire());

    QCOMPARE(f->recorder.messages, QStringList { scanOver });
    // No "portbeingtried" line follows the expiry, so the vanished entry was not even tried.
    QCOMPARE(f->recorder.debugLines.last(), QStringLiteral("AutoConnectionTimer Fired!"));
}

void TestConnection::manualConnectionInAFreshRunSaysConnected()
{
    SimulatedPrinter& sim = printers.add(true);
    platform::setSerialPortsOverride(
        QList<platform::SerialPortEntry> { { "ttyS0", missingDevice }, { "usbmodem-sim", sim.path() } });

    // The row counts the whole list, names the scan would skip included, so 1 is the simulator.
    Globals::connectToPort(1);

    QCOMPARE(f->recorder.debugLines, QStringList { "1" });
    QVERIFY(f->link().Serial1().isOpen());
    QVERIFY(f->link().Serial1().dtr());
    QCOMPARE(f->link().Serial1().baudRate(), 115200);
    QCOMPARE(f->link().TimeoutTimer().mode(), Mode::Single);
    // A manual attempt is limited by the reply time-out at 10 s; the scan's timer with its 2.5 s
    // has no part in it.
    QCOMPARE(f->link().TimeoutTimer().period(), 10000);
    // A manual open doesn't touch PortConnected. In a run without an earlier scan it is still -1,
    // which is why the message below names no port.
    QCOMPARE(Globals::PortConnected, -1);

    QVERIFY(awaitStart());

    QCOMPARE(f->recorder.messages, QStringList { "Connected!" });
    QVERIFY(Globals::flagCommPortReady());
}

void TestConnection::manualConnectionAfterAScanNamesTheOpenPort()
{
    SimulatedPrinter& scanned = printers.add(true);
    SimulatedPrinter& chosen = printers.add(true);
    // The scan passes over names such as "ttyS-chosen", so it can only find the first printer,
    // while a manual connection takes any row. Other tests here use the same kind of name to keep
    // a port away from the scan.
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> {
        { "usbmodem-scanned", scanned.path() }, { "ttyS-chosen", chosen.path() } });
    Globals::autoConnect();
    QVERIFY(awaitStart());
    QVERIFY(Globals::Disconnect_Action());
    f->recorder.clear();

    Globals::connectToPort(1);
    QVERIFY(awaitStart());

    // Any scan of the run that opened a port chooses this message; the name
    // is the port open now, not the one the scan found.
    QCOMPARE(Globals::PortConnected, 0);
    QCOMPARE(f->recorder.messages, QStringList { "Connected to Port: ttyS-chosen !" });
}

void TestConnection::manualOpenFailureDisconnects()
{
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { "usbmodem-gone", missingDevice } });
    f->view.setItemEnabled(Item::NextButton, false);
    f->view.calls.clear();

    Globals::connectToPort(0);

    const QString code = platform::numberText(int(QSerialPort::DeviceNotFoundError));
    // The number is QSerialPort's own error code, so the expected text is built from the enum and
    // not written out.
    QCOMPARE(f->recorder.messages, QStringList { "Couldn't open the device: " + code });
    QVERIFY(!Globals::flagCommPortReady());
    QVERIFY(!f->link().Serial1().isOpen());
    QVERIFY(!f->link().Serial1().dtr());
    QVERIFY(f->view.calls.contains("reset OneScreen"));
    // The 10 s must not be left running after a failed open, or a second message about a time-out
    // would follow this one.
    QCOMPARE(f->link().TimeoutTimer().mode(), Mode::Off);
}

void TestConnection::manualConnectionWithoutARowDoesNothing()
{
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { "usbmodem-gone", missingDevice } });

    // -1 means that no row is chosen. Both forms return before the debug line, the message and the
    // disconnection steps, unlike a row past the end of the list, which counts as a failed open.
    Globals::connectToPort(-1);
    Globals::connectToPort(-1, false);

    QVERIFY(f->recorder.debugLines.isEmpty());
    QVERIFY(f->recorder.messages.isEmpty());
    QVERIFY(f->view.calls.isEmpty());
    QVERIFY(!f->link().Serial1().isOpen());
}

void TestConnection::manualConnectionOnAVanishedPortFails()
{
    SimulatedPrinter& sim = printers.add(true);
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { "usbmodem-sim", sim.path() } });

    // A row the list showed before the second device went away.
    Globals::connectToPort(1, false);

    const QString code = platform::numberText(int(QSerialPort::DeviceNotFoundError));
    QCOMPARE(f->recorder.messages, QStringList { "Couldn't open the device: " + code });
    // The second argument, false, leaves out the debug line with the row number; nothing else
    // about the attempt changes.
    QVERIFY(f->recorder.debugLines.isEmpty());
    QVERIFY(!Globals::flagCommPortReady());
    QVERIFY(!f->link().Serial1().isOpen());
    QVERIFY(!f->link().Serial1().dtr());
    QVERIFY(f->view.calls.contains("reset OneScreen"));
    QCOMPARE(f->link().TimeoutTimer().mode(), Mode::Off);
    // The row that is gone must not fall back on the port that is still listed.
    QVERIFY(!sim.isPortOpen());
}

void TestConnection::secondManualConnectionClosesTheFirstAttempt()
{
    SimulatedPrinter& silent = printers.add(false);
    SimulatedPrinter& chosen = printers.add(true);
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> {
        { "ttyS-silent", silent.path() }, { "ttyS-chosen", chosen.path() } });
    Globals::connectToPort(0);
    // The simulator learns of the opening through the event loop. Waiting for it here gives the
    // later check that the port was closed something to prove.
    QTRY_VERIFY(silent.isPortOpen());

    Globals::connectToPort(1, false);

    // The "0" comes from the first call; the second was told not to log its row.
    QCOMPARE(f->recorder.debugLines, QStringList { "0" });
    QCOMPARE(f->link().Serial1().systemLocation(), chosen.path());
    QVERIFY(f->link().Serial1().isOpen());
    QCOMPARE(f->link().TimeoutTimer().mode(), Mode::Single);
    // The second attempt has the full 10 s of a manual open.
    QCOMPARE(f->link().TimeoutTimer().period(), 10000);
    QTRY_VERIFY(!silent.isPortOpen());
    QVERIFY(awaitStart());
    QCOMPARE(f->recorder.messages, QStringList { "Connected!" });
}

void TestConnection::manualConnectionEndsAWaitingScan()
{
    SimulatedPrinter& silent = printers.add(false);
    SimulatedPrinter& chosen = printers.add(true);
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> {
        { "usbmodem-silent", silent.path() }, { "ttyS-chosen", chosen.path() } });
    Globals::autoConnect();
    QCOMPARE(f->link().AutoConnectionTimer().mode(), Mode::Single);
    QTRY_VERIFY(silent.isPortOpen());

    Globals::connectToPort(1);

    // The scan is dropped without its closing message, since the owner has already chosen a port.
    QVERIFY(f->recorder.messages.isEmpty());
    QTRY_VERIFY(!silent.isPortOpen());
    QCOMPARE(f->link().Serial1().systemLocation(), chosen.path());
    QVERIFY(f->link().Serial1().isOpen());
    // The scan's 2.5 s can no longer close the chosen port.
    QCOMPARE(f->link().AutoConnectionTimer().mode(), Mode::Off);
    QVERIFY(awaitStart());
    // The scan had opened the silent port and so set PortConnected, which selects the message with
    // a name; the name itself is that of the port open now.
    QCOMPARE(f->recorder.messages, QStringList { "Connected to Port: ttyS-chosen !" });
}

void TestConnection::scanClosesAManualAttemptStillWaiting()
{
    SimulatedPrinter& silent = printers.add(false);
    SimulatedPrinter& scanned = printers.add(true);
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> {
        { "ttyS-silent", silent.path() }, { "usbmodem-sim", scanned.path() } });
    Globals::connectToPort(0);
    QCOMPARE(f->link().TimeoutTimer().mode(), Mode::Single);
    QTRY_VERIFY(silent.isPortOpen());

    Globals::autoConnect();

    QTRY_VERIFY(!silent.isPortOpen());
    QCOMPARE(f->link().Serial1().systemLocation(), scanned.path());
    QVERIFY(f->link().Serial1().isOpen());
    // The manual attempt's 10 s can no longer drop the scanned port.
    QCOMPARE(f->link().TimeoutTimer().mode(), Mode::Off);
    QVERIFY(awaitStart());
    // The silent port's name is one the scan passes over, so the scan goes straight to index 1,
    // and its open makes the message name the port.
    QCOMPARE(f->recorder.messages, QStringList { "Connected to Port: usbmodem-sim !" });
}

void TestConnection::connectionStepsRunInOrder()
{
    Globals::PortConnected = -1;
    QStringList callsWhenShown;
    Mode monitorWhenShown = Mode::Off;
    // The hook runs in the middle of setFlagCommPortReady(), at the point where the message stands
    // open. Its snapshot splits the recorded calls into those before the message and those after
    // it.
    f->recorder.onMessage = [&](const QString&) {
        callsWhenShown = f->view.calls;
        monitorWhenShown = f->link().MonitorTimer().mode();
    };
    Globals::flagPrinting = true;

    // Setting the flag is enough to run all the steps, so no port or printer is needed to check
    // their order.
    Globals::setFlagCommPortReady(true);

    QCOMPARE(callsWhenShown,
        (QStringList {
            "text StatusLabel=Tarvo connected", "close ConnectionWindow", "refresh StatusIndicator" }));
    QCOMPARE(monitorWhenShown, Mode::Multiple);
    // After the message: the one-screen procedure starts again (its reset
    // opens Next), then Next.
    QCOMPARE(f->view.calls.mid(callsWhenShown.size()),
        (QStringList {
            "reset OneScreen", "enabled NextButton=1", "enabled NextButton=1", "refresh StatusIndicator" }));
    QCOMPARE(f->recorder.messages, QStringList { "Connected!" });
    QVERIFY(!Globals::flagPrinting);
    QCOMPARE(f->link().TimeoutTimer().mode(), Mode::Single);
    // No printer is there to send a line, so the 3 s stay armed. With a real connection the
    // "start" line stops them again, as the scan test shows.
    QCOMPARE(f->link().TimeoutTimer().period(), 3000);
    QVERIFY(f->link().TimeoutTimer().isRunning());
}

void TestConnection::connectionStepsRunAgainWhenSetTwice()
{
    // Setting the flag to the value it already has still runs the steps. The link depends on this
    // when a printer restarts on an open connection.
    Globals::setFlagCommPortReady(true);
    Globals::setFlagCommPortReady(true);

    QCOMPARE(f->recorder.messages, (QStringList { "Connected!", "Connected!" }));
    QCOMPARE(f->view.calls.count("close ConnectionWindow"), 2);
}

void TestConnection::connectionMessageHoldsTheReplyTimeout()
{
    platform::Timer& timeout = f->link().TimeoutTimer();
    // Left switched off and at another period, so that only the connection
    // steps can have armed it by the time the message shows.
    timeout.setEnabled(false);
    QCOMPARE(timeout.mode(), Mode::Off);
    QCOMPARE(timeout.period(), 10000);
    // Each of these starts as the opposite of what is expected, so a hook that never ran makes the
    // checks fail.
    Mode modeWhileShown = Mode::Off;
    int periodWhileShown = 0;
    bool enabledWhileShown = false;
    bool pausedWhileShown = false;
    bool runningWhileShown = true;
    f->recorder.onMessage = [&](const QString&) {
        modeWhileShown = timeout.mode();
        periodWhileShown = timeout.period();
        enabledWhileShown = timeout.enabled();
        pausedWhileShown = timeout.isPaused();
        runningWhileShown = timeout.isRunning();
    };

    Globals::setFlagCommPortReady(true);

    QCOMPARE(f->recorder.messages, QStringList { "Connected!" });
    // Armed before the message, but a person reading "Connected!" is not a
    // silent printer.
    QCOMPARE(modeWhileShown, Mode::Single);
    QCOMPARE(periodWhileShown, 3000);
    QVERIFY(enabledWhileShown);
    // Paused and off are different states: mode and period are already those of the 3 s wait, but
    // no time passes until the message is closed.
    QVERIFY(pausedWhileShown);
    QVERIFY(!runningWhileShown);
    QVERIFY(!timeout.isPaused());
    QVERIFY(timeout.isRunning());
    QCOMPARE(timeout.mode(), Mode::Single);
    QCOMPARE(timeout.period(), 3000);
}

void TestConnection::commandSentDuringTheConnectionMessageWaitsForItToClose()
{
    connectToOnePrinter();
    SimulatedPrinter& sim = printers.last();
    platform::Timer& timeout = f->link().TimeoutTimer();
    bool written = false;
    Mode modeWhileShown = Mode::Off;
    int periodWhileShown = 0;
    bool runningWhileShown = true;
    bool firedWhileShown = true;
    f->recorder.onMessage = [&](const QString& text) {
        // A time-out that fired by mistake shows a box of its own.
        if (text != QLatin1String("Connected!"))
            return;
        // What the status poll does while the box is open.
        written = Globals::serialWrite(QStringLiteral("M114\n"), 45);
        // The second argument of serialWrite() is in seconds: 45 becomes a period of 45000 ms and
        // replaces the 3000 ms the connection steps had just set.
        modeWhileShown = timeout.mode();
        periodWhileShown = timeout.period();
        runningWhileShown = timeout.isRunning();
        // A paused timer refuses to fire and returns false, so the time-out can't drop the link
        // while the box is open.
        firedWhileShown = timeout.fire();
    };

    // The link is connected already; setting the flag again replays the steps, this time with a
    // real port behind them for the hook to write to.
    Globals::setFlagCommPortReady(true);

    QVERIFY(written);
    QCOMPARE(modeWhileShown, Mode::Single);
    QCOMPARE(periodWhileShown, 45000);
    // The reply waits behind the box as well; its time only starts now.
    QVERIFY(!runningWhileShown);
    QVERIFY(!firedWhileShown);
    QCOMPARE(f->recorder.messages, QStringList { "Connected!" });
    QVERIFY(Globals::flagCommPortReady());
    QVERIFY(timeout.isRunning());
    QCOMPARE(timeout.mode(), Mode::Single);
    QCOMPARE(timeout.period(), 45000);
    // The write goes out through the event loop, so the arrival is awaited. The simulator's record
    // was emptied after connecting, which allows the exact comparison.
    QTRY_COMPARE(sim.received(), QByteArray("M114\n"));
}

void TestConnection::startLineStopsTheScanBeforeConnecting()
{
    SimulatedPrinter& sim = printers.add(true);
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { "usbmodem-sim", sim.path() } });
    hookedView = std::make_unique<StatusLabelHookView>();
    // Installed before the scan starts, so the view is in place when the boot line is handled.
    f->link().setView(hookedView.get());
    // The starting values are the wrong ones on purpose: if the hook is never reached, the checks
    // on the first step fail.
    Mode scanAtFirstStep = Mode::Single;
    Mode pollAtFirstStep = Mode::Off;
    hookedView->onStatusLabel = [&](const QString& text) {
        // The disconnection steps write to the same label, so only the connecting text counts.
        if (text != QLatin1String("Tarvo connected"))
            return;
        scanAtFirstStep = f->link().AutoConnectionTimer().mode();
        pollAtFirstStep = f->link().MonitorTimer().mode();
    };
    Mode scanWhileShown = Mode::Single;
    Mode pollWhileShown = Mode::Off;
    bool pollRunningWhileShown = false;
    f->recorder.onMessage = [&](const QString&) {
        scanWhileShown = f->link().AutoConnectionTimer().mode();
        pollWhileShown = f->link().MonitorTimer().mode();
        pollRunningWhileShown = f->link().MonitorTimer().isRunning();
    };

    Globals::autoConnect();
    QCOMPARE(f->link().AutoConnectionTimer().mode(), Mode::Single);
    QCOMPARE(f->link().MonitorTimer().mode(), Mode::Off);
    QVERIFY(awaitStart());

    QCOMPARE(f->recorder.messages, QStringList { "Connected to Port: usbmodem-sim !" });
    // The scan's 2.5 s are over and polling is on before the connection
    // steps begin.
    QCOMPARE(scanAtFirstStep, Mode::Off);
    QCOMPARE(pollAtFirstStep, Mode::Multiple);
    // Only the reply time-out is held while the message is open.
    QCOMPARE(scanWhileShown, Mode::Off);
    QCOMPARE(pollWhileShown, Mode::Multiple);
    QVERIFY(pollRunningWhileShown);
}

void TestConnection::linkLostUnderTheConnectionMessageStaysLost_data()
{
    QTest::addColumn<bool>("vanishes");
    QTest::addColumn<bool>("replyWaiting");
    QTest::newRow("the device vanishes") << true << false;
    QTest::newRow("File > Disconnect") << false << false;
    QTest::newRow("the device vanishes, a reply waiting") << true << true;
    QTest::newRow("File > Disconnect, a reply waiting") << false << true;
}

// The owner has not closed "Connected!" yet when the link goes: closing it
// afterwards must not bring back what the connection steps would show, nor
// act on what the printer had sent before it went.
void TestConnection::linkLostUnderTheConnectionMessageStaysLost()
{
    QFETCH(bool, vanishes);
    QFETCH(bool, replyWaiting);
    SimulatedPrinter& sim = printers.add(true);
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { "usbmodem-sim", sim.path() } });
    // Left set to show how far the steps get: clearing it belongs to the part behind the message.
    Globals::flagPrinting = true;
    // A marker no view call can equal, so the comparison below fails if the hook never came to its
    // end.
    QStringList callsWhenLost { "not lost" };
    f->recorder.onMessage = [&](const QString& text) {
        if (text != QLatin1String("Connected!"))
            return;
        if (replyWaiting) {
            // An "ok" behind the rest of the boot banner, read but not yet
            // handled.
            sim.sendLine(QStringLiteral("ok"));
            QVERIFY(
                QTest::qWaitFor([&] { return f->link().Serial1().lookahead().endsWith("\nok\n"); }, 2000));
        }
        if (vanishes)
            sim.hangUp();
        else
            Globals::Disconnect_Action();
        // A hang-up is noticed only when the event loop runs, so the hook waits until the link has
        // dropped before it takes its snapshot and lets the message close.
        QVERIFY(QTest::qWaitFor([] { return !Globals::flagCommPortReady(); }, 2000));
        callsWhenLost = f->view.calls;
    };

    Globals::connectToPort(0);

    QTRY_VERIFY(f->recorder.messages.contains(QStringLiteral("Connected!")));
    // Time for anything the closed message might still set off; the list of calls must not have
    // grown since the link was lost.
    QTest::qWait(50);
    QCOMPARE(f->view.calls, callsWhenLost);
    // The disconnection steps enable Next. File > Disconnect disables it again afterwards, so only
    // the vanished device leaves it enabled.
    QCOMPARE(f->view.isItemEnabled(Item::NextButton), vanishes);
    QVERIFY(!Globals::flagCommPortReady());
    QVERIFY(!f->link().Serial1().isOpen());
    // The steps behind the message were skipped, so the print guard was not cleared.
    QVERIFY(Globals::flagPrinting);
    QCOMPARE(f->view.texts.value(Item::StatusLabel), QStringLiteral("Tarvo not yet connected."));
    const QStringList messages = vanishes ? QStringList { "Connected!", "Connection Failed - Write Error!" }
                                          : QStringList { "Connected!" };
    QCOMPARE(f->recorder.messages, messages);
    // The poll stays off: no query is tried on the closed port, so no "Not
    // Connected!" follows.
    QCOMPARE(f->link().MonitorTimer().mode(), Mode::Off);
    for (int tick = 0; tick < 2; ++tick)
        f->link().MonitorTimer().fire();
    QCOMPARE(f->recorder.messages, messages);
    // Whatever was still waiting in the receive buffer, such as the "ok", has been thrown away and
    // can't be taken for a reply on the next connection.
    QCOMPARE(f->link().Serial1().bytesAvailable(), 0);
}

void TestConnection::printerIsHeardWhateverItsLineEnds_data()
{
    QTest::addColumn<QByteArray>("ending");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CRLF") << QByteArray("\r\n");
    QTest::newRow("CR alone") << QByteArray("\r");
}

void TestConnection::printerIsHeardWhateverItsLineEnds()
{
    QFETCH(QByteArray, ending);
    SimulatedPrinter& sim = printers.add(true);
    // Set before the port opens, because the boot banner itself has to arrive with this ending.
    sim.setLineEnd(ending);
    // Current and target value of the hot end, then of the bed. The test reads back the first and
    // the last, 181 and 70, so a reply cut short or split in the wrong place shows.
    sim.setTemperatures(181, 220, 60, 70);
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { "usbmodem-sim", sim.path() } });

    Globals::connectToPort(0);

    QTRY_VERIFY(Globals::flagCommPortReady());
    QCOMPARE(f->recorder.messages, QStringList { "Connected!" });
    QVERIFY(Globals::serialWrite(QStringLiteral("M105"), 45));
    QTRY_COMPARE(Globals::T0Current(), 181);
    QCOMPARE(Globals::BedSet(), 70);
    // The reply cancelled the time-out the query armed.
    QCOMPARE(f->link().TimeoutTimer().mode(), Mode::Off);
}

void TestConnection::onlyTheBootLineRunsTheConnectionStepsAgain_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("runs");
    QTest::newRow("print started") << "echo:Print started" << false;
    QTest::newRow("file opened") << "File opened: START.GCO Size: 2000" << false;
    QTest::newRow("start") << "start" << true;
    // Blanks around the word are allowed, in contrast to the two rows above where it stands among
    // other words.
    QTest::newRow("start between blanks") << " start " << true;
}

// A running print keeps its guard through the printer's chatter; only the
// printer starting again connects anew.
void TestConnection::onlyTheBootLineRunsTheConnectionStepsAgain()
{
    QFETCH(QString, line);
    QFETCH(bool, runs);
    connectToOnePrinter();
    SimulatedPrinter& sim = printers.last();
    // The guard shows whether the steps ran: they clear it, and anything else the printer says
    // must leave it set.
    Globals::flagPrinting = true;

    sim.sendLine(line);
    sim.sendLine(QStringLiteral("echo:end of case"));
    // The second line marks the end: once it is logged, the line under test has been handled,
    // whether or not it ran the steps.
    QTRY_VERIFY(receivedLog().contains(QStringLiteral("Received: echo:end of case\n")));

    QCOMPARE(f->recorder.messages, runs ? QStringList { "Connected!" } : QStringList {});
    QCOMPARE(f->view.calls.contains("close ConnectionWindow"), runs);
    QCOMPARE(Globals::flagPrinting, !runs);
    QVERIFY(Globals::flagCommPortReady());
}

void TestConnection::reconnectingDuringAnSDPrintKeepsItGuarded_data()
{
    // How far the print moves between two progress reports after the reconnection. With 1000 the
    // count goes from 1000 to 2000; with 0 it stays at 1000 and yet has to count as a print in
    // progress.
    QTest::addColumn<int>("stepAfterReplug");
    QTest::newRow("printing on") << 1000;
    QTest::newRow("heating: the count stands still") << 0;
}

// The owner connects again while the printer goes on printing from its card
// (a board that does not reset when its cable comes back), or waits for its
// heaters in the middle of the file: the connection steps clear the guard,
// and the printer's next progress report sets it again before any homing
// gets through.
void TestConnection::reconnectingDuringAnSDPrintKeepsItGuarded()
{
    QFETCH(int, stepAfterReplug);
    connectToOnePrinter();
    SimulatedPrinter& sim = printers.last();
    sim.setSdFiles({ { QStringLiteral("CUBE.GCO"), 2000000 } });
    sim.setPrintStep(1000);
    QVERIFY(Globals::serialWrite(QStringLiteral("M23 cube.gco"), 45));
    QVERIFY(Globals::serialWrite(QStringLiteral("M24"), 45));
    // The guard and the card monitoring are set by hand, as they have to be on before the cable
    // comes out.
    Globals::flagPrinting = true;
    Globals::MonitorSD = true;
    QVERIFY(Globals::serialWrite(QStringLiteral("M27"), 45));
    QTRY_COMPARE(Globals::SDPrintState(), 1000.0);

    Globals::disconnectPort();
    QTRY_VERIFY(!sim.isPortOpen());
    // The case rests on this: closing the port stops neither the simulator nor its print.
    QVERIFY(sim.isPrinting());
    sim.setPrintStep(stepAfterReplug);
    Globals::connectToPort(0);
    QVERIFY(awaitStart());
    QVERIFY(!Globals::flagPrinting);
    QVERIFY(Globals::serialWrite(QStringLiteral("M27"), 45));
    SerialPort& port = f->link().Serial1();
    // Waiting for the count would prove nothing in the second row, where it reads 1000 before and
    // after the report. Once as many lines are acknowledged as were written, the reply to "M27" is
    // in.
    QTRY_COMPARE(port.linesAcknowledged(), port.linesWritten());
    QCOMPARE(Globals::SDPrintState(), 1000.0 + stepAfterReplug);
    // The report alone brought the guard back, in the second row without any progress in the
    // count.
    QVERIFY(Globals::flagPrinting);
    f->recorder.clear();
    sim.clearReceived();

    // serialWrite() refuses the homing command itself and returns false, so the guard holds for
    // any caller and not only for a disabled button.
    QVERIFY(!Globals::serialWrite(QStringLiteral("G28"), 45));
    QCOMPARE(f->recorder.messages, QStringList { "Can't do this while printing!" });
    // The message alone would not show that "G28" was held back, so the printer's side is checked
    // too.
    QVERIFY(onlyMarkerArrives(sim));
}

void TestConnection::disconnectionStepsRunInOrder()
{
    SimulatedPrinter& sim = printers.add(true);
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { "usbmodem-sim", sim.path() } });
    Globals::connectToPort(0);
    QVERIFY(awaitStart());
    // Arms the time-out at 45 s, so the checks below can tell a period put back to 10 s from one
    // never changed.
    QVERIFY(Globals::serialWrite(QStringLiteral("M105\n"), 45));
    // Any value other than 0 will do; it shows that the steps reset it.
    Globals::lastUpdateSent = 2;
    f->view.calls.clear();

    Globals::setFlagCommPortReady(false);

    // The reset comes after the flag is False, so it sends no "M503".
    QCOMPARE(f->view.calls,
        (QStringList { "text StatusLabel=Tarvo not yet connected.", "refresh StatusIndicator",
            "reset OneScreen", "enabled NextButton=1", "refresh StatusIndicator" }));
    QCOMPARE(f->link().MonitorTimer().mode(), Mode::Off);
    QCOMPARE(f->link().MonitorTimer().period(), 2000);
    QCOMPARE(f->link().TimeoutTimer().mode(), Mode::Off);
    QCOMPARE(f->link().TimeoutTimer().period(), 10000);
    QCOMPARE(Globals::lastUpdateSent, 0);
    QVERIFY(!f->link().Serial1().isOpen());
    QVERIFY(!f->link().Serial1().dtr());
    // A short wait for bytes still on their way, since the next line checks that something did not
    // arrive.
    QTest::qWait(20);
    QVERIFY(!sim.received().contains("M503"));
}

void TestConnection::silentPrinterTimesOut()
{
    SimulatedPrinter& sim = printers.add(true);
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { "usbmodem-sim", sim.path() } });
    Globals::connectToPort(0);
    QVERIFY(awaitStart());
    // Silenced only after the boot banner, so the link is connected and the query below stays
    // unanswered. A reply of any kind would switch the time-out off before it is fired.
    sim.setSilent(true);
    QVERIFY(Globals::serialWrite(QStringLiteral("M105\n"), 45));
    Globals::lastUpdateSent = 2;
    // Disabled by hand, so that finding it enabled at the end is the work of the one-screen reset.
    f->view.setItemEnabled(Item::NextButton, false);
    f->recorder.clear();
    f->view.calls.clear();

    QVERIFY(f->link().TimeoutTimer().fire());

    QCOMPARE(f->recorder.messages, QStringList { "Connection Failed - Timeout!" });
    QCOMPARE(f->recorder.debugLines, QStringList { "TimeoutTimer Fired!" });
    QCOMPARE(f->view.calls.first(), QStringLiteral("refresh StatusIndicator"));
    QVERIFY(!Globals::flagCommPortReady());
    QCOMPARE(f->link().MonitorTimer().mode(), Mode::Off);
    QCOMPARE(f->link().MonitorTimer().period(), 2000);
    QCOMPARE(f->link().TimeoutTimer().mode(), Mode::Off);
    QCOMPARE(f->link().TimeoutTimer().period(), 10000);
    QCOMPARE(Globals::lastUpdateSent, 0);
    QVERIFY(!f->link().Serial1().isOpen());
    QVERIFY(f->view.isItemEnabled(Item::NextButton));
    QCOMPARE(f->view.texts.value(Item::StatusLabel), QStringLiteral("Tarvo not yet connected."));
}

void TestConnection::timeoutDisconnectsBeforeItsMessage()
{
    connectToOnePrinter();
    printers.last().setSilent(true);
    QVERIFY(Globals::serialWrite(QStringLiteral("M105\n"), 45));
    f->view.calls.clear();
    bool readyWhileShown = true;
    bool openWhileShown = true;
    QStringList callsWhileShown;
    // The marker tells a hook that never ran from one that found no debug lines yet.
    QStringList debugWhileShown { "not shown" };
    f->recorder.onMessage = [&](const QString&) {
        readyWhileShown = Globals::flagCommPortReady();
        openWhileShown = f->link().Serial1().isOpen();
        callsWhileShown = f->view.calls;
        debugWhileShown = f->recorder.debugLines;
    };

    QVERIFY(f->link().TimeoutTimer().fire());

    QCOMPARE(f->recorder.messages, QStringList { "Connection Failed - Timeout!" });
    // The indicator is refreshed first, then the disconnection steps run,
    // all before the message.
    QVERIFY(!readyWhileShown);
    QVERIFY(!openWhileShown);
    const QStringList steps { "refresh StatusIndicator", "text StatusLabel=Tarvo not yet connected.",
        "refresh StatusIndicator", "reset OneScreen", "enabled NextButton=1", "refresh StatusIndicator" };
    QCOMPARE(callsWhileShown, steps);
    // The same list as while the message was open, so no view call comes after it.
    QCOMPARE(f->view.calls, steps);
    // The debug line is written only after the message has been closed.
    QVERIFY(debugWhileShown.isEmpty());
    QCOMPARE(f->recorder.debugLines, QStringList { "TimeoutTimer Fired!" });
}

void TestConnection::silentManualPortTimesOut()
{
    SimulatedPrinter& sim = printers.add(false);
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { "ttyS-silent", sim.path() } });
    Globals::connectToPort(0);
    // This is the wait armed by the manual open itself; no command has been written to this port.
    QCOMPARE(f->link().TimeoutTimer().period(), 10000);

    QVERIFY(f->link().TimeoutTimer().fire());

    QCOMPARE(f->recorder.messages, QStringList { "Connection Failed - Timeout!" });
    QVERIFY(!f->link().Serial1().isOpen());
    // The flag was never true in this case, yet the expiry still has to close the port that was
    // left open.
    QVERIFY(!Globals::flagCommPortReady());
}

void TestConnection::fileDisconnectLeavesNextDisabled_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("connected") << true;
    QTest::newRow("not connected") << false;
}

void TestConnection::fileDisconnectLeavesNextDisabled()
{
    QFETCH(bool, connected);
    SimulatedPrinter& sim = printers.add(true);
    if (connected) {
        platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { "usbmodem-sim", sim.path() } });
        Globals::connectToPort(0);
        QVERIFY(awaitStart());
    }
    f->view.calls.clear();

    // The action also goes through all its steps when nothing is connected, which the second row
    // checks.
    QVERIFY(Globals::Disconnect_Action());

    QVERIFY(!Globals::flagCommPortReady());
    QVERIFY(!f->link().Serial1().isOpen());
    QVERIFY(!f->link().Serial1().dtr());
    // One reset belongs to the disconnection steps, the other to the action itself. Each enables
    // Next, so the action's own disabling has to come last.
    QCOMPARE(f->view.calls.count("reset OneScreen"), 2);
    QCOMPARE(f->view.calls.last(), QStringLiteral("enabled NextButton=0"));
    QVERIFY(!f->view.isItemEnabled(Item::NextButton));
}

void TestConnection::disconnectButtonOnlyWhileConnected()
{
    // Without a connection this does nothing at all, where File > Disconnect would reset the
    // screen and disable Next.
    Globals::disconnectPort();
    QVERIFY(f->view.calls.isEmpty());

    SimulatedPrinter& sim = printers.add(true);
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { "usbmodem-sim", sim.path() } });
    Globals::connectToPort(0);
    QVERIFY(awaitStart());
    f->view.calls.clear();

    Globals::disconnectPort();

    QVERIFY(!Globals::flagCommPortReady());
    QVERIFY(!f->link().Serial1().isOpen());
    QCOMPARE(f->view.calls.count("reset OneScreen"), 2);
    // As with the menu there are two resets, but no disabling follows them, so Next stays open.
    QVERIFY(f->view.isItemEnabled(Item::NextButton));
}

// Whoever chose Disconnect must not be connected again by a scan still
// waiting on a port.
void TestConnection::fileDisconnectEndsAScan()
{
    SimulatedPrinter& first = printers.add(false);
    // This printer would answer, so a scan that went on after the disconnect would end in a
    // connection and fail the checks below.
    SimulatedPrinter& second = printers.add(true);
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> {
        { "usbmodem-first", first.path() }, { "usbmodem-second", second.path() } });
    Globals::autoConnect();
    QTRY_VERIFY(first.isPortOpen());
    QCOMPARE(f->link().AutoConnectionTimer().mode(), Mode::Single);
    f->recorder.clear();

    QVERIFY(Globals::Disconnect_Action());

    QCOMPARE(f->link().AutoConnectionTimer().mode(), Mode::Off);
    // A timer that is off refuses to fire, so no expiry can take the scan on to the second port.
    QVERIFY(!f->link().AutoConnectionTimer().fire());
    QVERIFY(!f->link().Serial1().isOpen());
    QTRY_VERIFY(!first.isPortOpen());
    QTest::qWait(50);
    QVERIFY(!second.isPortOpen());
    QVERIFY(!Globals::flagCommPortReady());
    QVERIFY(f->recorder.messages.isEmpty());
    QCOMPARE(f->link().MonitorTimer().mode(), Mode::Off);
    QCOMPARE(f->link().TimeoutTimer().mode(), Mode::Off);
}

// A pulled cable shows at once, not only when the next command fails.
void TestConnection::deviceThatVanishesDisconnectsAtOnce()
{
    connectToOnePrinter();
    // Nothing is sent meanwhile that could find the device gone instead.
    f->link().MonitorTimer().setMode(Mode::Off);
    // Both start as true, which is wrong by the time the message shows, so the checks also prove
    // that the hook ran.
    bool readyWhileShown = true;
    bool openWhileShown = true;
    f->recorder.onMessage = [&](const QString&) {
        readyWhileShown = Globals::flagCommPortReady();
        openWhileShown = f->link().Serial1().isOpen();
    };
    QElapsedTimer clock;
    clock.start();

    printers.last().hangUp();

    // A time limit is part of the case: the loss has to be noticed by the port itself, with
    // polling off and nothing being written.
    QTRY_VERIFY_WITH_TIMEOUT(!f->recorder.messages.isEmpty(), 1000);
    QVERIFY(clock.elapsed() < 1000);
    QCOMPARE(f->recorder.messages, QStringList { "Connection Failed - Write Error!" });
    QVERIFY(!readyWhileShown);
    QVERIFY(!openWhileShown);
    QVERIFY(!Globals::flagCommPortReady());
    QCOMPARE(f->view.texts.value(Item::StatusLabel), QStringLiteral("Tarvo not yet connected."));
    QVERIFY(f->view.calls.contains("reset OneScreen"));
    // The code the port gave, as a failed write would log it: a hung-up
    // pseudo-terminal reads as a read error, a vanished device node as a
    // resource error.
    const QStringList codes { platform::numberText(int(QSerialPort::ReadError)),
        platform::numberText(int(QSerialPort::ResourceError)) };
    QCOMPARE(f->recorder.debugLines.size(), 1);
    QVERIFY2(codes.contains(f->recorder.debugLines.first()), qPrintable(f->recorder.debugLines.first()));
    QCOMPARE(f->link().TimeoutTimer().mode(), Mode::Off);
    QTest::qWait(50);
    // One loss gives one message, even if the port goes on reporting errors while it is being
    // closed.
    QCOMPARE(f->recorder.messages.size(), 1);
}

void TestConnection::deviceThatVanishesDuringAScanIsPassedOver()
{
    SimulatedPrinter& sim = printers.add(false);
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { "usbmodem-sim", sim.path() } });
    Globals::autoConnect();
    QVERIFY(f->link().Serial1().isOpen());
    f->recorder.clear();

    sim.hangUp();

    QTRY_VERIFY_WITH_TIMEOUT(!f->link().Serial1().isOpen(), 1000);
    // The port was only a candidate, so losing it is no lost connection: no message, and none of
    // the disconnection steps.
    QVERIFY(f->recorder.messages.isEmpty());
    QVERIFY(f->view.calls.isEmpty());
    // The scan keeps its pace. The port is closed at once, but the next entry gets its turn only
    // when the 2.5 s timer expires.
    QCOMPARE(f->link().AutoConnectionTimer().mode(), Mode::Single);
    QVERIFY(f->link().AutoConnectionTimer().fire());
    QCOMPARE(f->recorder.messages, QStringList { scanOver });
}

void TestConnection::interruptedListingLetsTheNextPrinterConnect_data()
{
    QTest::addColumn<QString>("how");
    // Whether the next connection is made by a scan or by hand. Both ways of opening have to end a
    // listing left over from before.
    QTest::addColumn<bool>("scan");
    QTest::newRow("File > Disconnect") << "menu" << false;
    QTest::newRow("reply time-out") << "timeout" << false;
    QTest::newRow("connection window's Disconnect") << "button" << false;
    QTest::newRow("never connected, manual open") << "unconnected" << false;
    QTest::newRow("never connected, scan") << "unconnected" << true;
}

// A listing cut off before its end (cable pulled, printer reset) must not
// outlive the connection it came on: a listing in progress does not take
// "start" as a connection.
void TestConnection::interruptedListingLetsTheNextPrinterConnect()
{
    QFETCH(QString, how);
    QFETCH(bool, scan);
    connectToOnePrinter();
    SimulatedPrinter& sim = printers.last();
    // The list is begun but has no closing line, so ReceivingFiles stays true when the connection
    // goes.
    sim.sendRaw("Begin file list\nCUBE.GCO 12345\n");
    QTRY_VERIFY(Globals::ReceivingFiles);
    QCOMPARE(f->view.fileRows, QStringList { "CUBE.GCO" });

    if (how == QLatin1String("menu")) {
        QVERIFY(Globals::Disconnect_Action());
    } else if (how == QLatin1String("timeout")) {
        QVERIFY(Globals::serialWrite(QStringLiteral("M20\n"), 45));
        sim.setSilent(true);
        QVERIFY(f->link().TimeoutTimer().fire());
        // The same simulator has to answer the next connection, so its silence is lifted again.
        sim.setSilent(false);
    } else if (how == QLatin1String("button")) {
        Globals::disconnectPort();
    } else {
        // Nothing ran the disconnection steps: only the next open can end
        // the listing.
        f->link().Serial1().close();
        // Written directly, because setFlagCommPortReady(false) would run the disconnection steps
        // and with them end the listing this row needs to keep open.
        Globals::mflagCommPortReady = false;
    }
    QVERIFY(!f->link().Serial1().isOpen());
    QVERIFY(!Globals::flagCommPortReady());
    // The simulator has to notice the closing first, so that the next open is a new one and brings
    // a new boot line.
    QTRY_VERIFY(!sim.isPortOpen());
    f->recorder.clear();

    if (scan)
        Globals::autoConnect();
    else
        Globals::connectToPort(0);

    QVERIFY(awaitStart());
    QVERIFY(Globals::flagCommPortReady());
    // The first connection was made by hand and left PortConnected at -1, so only the row that
    // scans gets the message with the port's name.
    QCOMPARE(f->recorder.messages,
        QStringList {
            scan ? QStringLiteral("Connected to Port: usbmodem-sim !") : QStringLiteral("Connected!") });
    QVERIFY(!Globals::ReceivingFiles);
}

// Makes a main() with a QCoreApplication, which gives the serial port its event loop without
// needing a display. The .moc file is included below because the Q_OBJECT class is declared in
// this source file.
QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
