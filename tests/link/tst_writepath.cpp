/*
 * Drives the command write path from the global entry points down to a real serial port whose far
 * end is a simulated printer in the same process. A test brings the link into a known state
 * through one of the two opening helpers, issues commands with serialWrite or sendMove, then
 * compares what came out: bytes at the printer, message boxes and debug lines in the recorder,
 * view calls, log entries and the time-out timer. Link state and log are global, so the opening
 * helpers must run before flagPrinting or recorder callbacks are set. The simulator shares the
 * thread and needs the event loop to read, which is why checks on received bytes wait and some
 * tests hold the loop back on purpose.
 */
#include "platform/Numbers.h"
#include "sim/SimulatedPrinter.h"
#include "support/LinkTestSupport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <memory>

// The command write path and the relative move, against the simulated printer
// on a pseudo-terminal: the exact bytes it receives, the guards, the reply
// time-out and what a dead link does.
class TestWritePath : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each data row, not just around each test function, so
    // no row sees the fixture, simulator or port left by the row before it.
    void init();
    void cleanup();

    void writesOneLineFeedOnlyWhenNoneIsThere_data();
    void writesOneLineFeedOnlyWhenNoneIsThere();
    void armsTheReplyTimeout_data();
    void armsTheReplyTimeout();
    void laterCommandNeverShortensTheReplyTimeout_data();
    void laterCommandNeverShortensTheReplyTimeout();
    void logsTheCommandAsPassed_data();
    void logsTheCommandAsPassed();

    void refusesHomingAndMovesWhilePrinting_data();
    void refusesHomingAndMovesWhilePrinting();
    void letsOtherCommandsPassWhilePrinting_data();
    void letsOtherCommandsPassWhilePrinting();
    void refusalKeepsAnEarlierTimeoutRunning();
    void refusalLeavesTheTimeoutItsTimeLeft();

    void refusesEverythingWhenNotConnected();
    void notConnectedComesBeforeThePrintingGuard_data();
    void notConnectedComesBeforeThePrintingGuard();

    void sendMoveFramesOneRelativeMove_data();
    void sendMoveFramesOneRelativeMove();
    void sendMoveRefusesWithOneMessage_data();
    void sendMoveRefusesWithOneMessage();

    void hangUpDuringAMoveDisconnectsOnce();
    void writeErrorDisconnectsBeforeItsMessage();
    void writeThatDoesNotFinishIsAWriteError();
    void dtrThatCannotBeSwitchedIsNoWriteError();
    void bytesArrivingDuringAWriteAreAnnouncedAfterIt();

private:
    // The two opening helpers return void because QVERIFY leaves its function with a bare return.
    // The two below return bool instead, so the calling test wraps them in QVERIFY2 and can print
    // the bytes that really arrived.
    void connectToSimulator();
    void openWithoutStartLine();
    bool awaitReceived(const QByteArray& bytes);
    bool onlyMarkerArrives();

    // Implicit destruction would run in reverse order of declaration and take the simulator first;
    // cleanup() resets the two explicitly to get the opposite order.
    std::unique_ptr<LinkFixture> f;
    std::unique_ptr<SimulatedPrinter> sim;
};

void TestWritePath::init()
{
    // The fixture comes before the simulator and no port is opened yet, so a test may still
    // configure the simulator, as openWithoutStartLine() does. A failed check here makes Qt Test
    // skip the test function.
    f = std::make_unique<LinkFixture>();
    sim = std::make_unique<SimulatedPrinter>();
    QVERIFY(sim->isValid());
}

void TestWritePath::cleanup()
{
    // The simulator has to outlive the fixture: taking its end of the pseudo-terminal away first
    // would look like a hang-up to a link that is still open.
    f.reset();
    sim.reset();
}

// Opens the simulator by hand and waits until its boot banner has connected
// the link; afterwards nothing is recorded yet.
void TestWritePath::connectToSimulator()
{
    // The override must be in place before connectToPort(), which takes an index: with a single
    // entry in the list, index 0 can only be the simulator.
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { "usbmodem-sim", sim->path() } });
    Globals::connectToPort(0);
    QVERIFY(awaitStart());
    // Clearing has to follow the start, since connecting leaves its own traces. From here on tests
    // compare whole lists and whole byte strings, so one leftover entry would fail them.
    f->recorder.clear();
    f->view.calls.clear();
    Globals::logArray.clear();
    // The write position belongs to the array just emptied and has to go back to the start along
    // with it.
    Globals::logArrayPosition = 0;
    sim->clearReceived();
}

// Opens the simulator by hand while it keeps quiet about its start: the port
// is open, but the link is not connected.
void TestWritePath::openWithoutStartLine()
{
    // This has to be set before the port is opened, because opening is what triggers the banner.
    sim->setStartOnOpen(false);
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { "usbmodem-sim", sim->path() } });
    Globals::connectToPort(0);
    // An open port and a ready link are separate states. Both are checked, since the tests using
    // this helper rely on bytes being able to flow while commands are still refused.
    QVERIFY(f->link().Serial1().isOpen());
    QVERIFY(!Globals::flagCommPortReady());
    f->recorder.clear();
    f->view.calls.clear();
    sim->clearReceived();
}

// Writes a marker straight to the port and checks that it is all the printer
// got: the bytes keep their order, so anything the link wrote before would
// arrive ahead of the marker.
bool TestWritePath::onlyMarkerArrives()
{
    // Going through the port instead of serialWrite() avoids the guards and the log, so the marker
    // gets out even when the link is not connected or a print is running. If a stray G91 had been
    // written, the printer would hold "G91\nM400\n" and the comparison would fail.
    SerialPort& port = f->link().Serial1();
    if (!port.isOpen() || !port.write("M400\n") || !port.waitUntilSent())
        return false;
    return awaitReceived("M400\n");
}

// Compares everything received since the last clearReceived(), not just the latest command.
// Expecting "M105\n", a doubled line feed gives six bytes instead of five and returns false, as
// does any command that a guard should have stopped.
bool TestWritePath::awaitReceived(const QByteArray& bytes)
{
    // Waiting for at least the expected size ends the wait even if surplus bytes arrive in the
    // same read; waiting for equality would then sit out the full five seconds. The wait also runs
    // the event loop the simulator reads on.
    if (!QTest::qWaitFor([&] { return sim->received().size() >= bytes.size(); }, 5000))
        return false;
    // Anything sent by mistake would arrive together with the expected bytes.
    QTest::qWait(20);
    return sim->received() == bytes;
}

// A line feed anywhere in the text counts, not only one at the end: the two-command row therefore
// goes out without a final one. The last row pins the encoding, where é must leave as the single
// byte E9 and not as the two bytes of UTF-8.
void TestWritePath::writesOneLineFeedOnlyWhenNoneIsThere_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("bare command") << "M105" << QByteArray("M105\n");
    QTest::newRow("framed command") << "M105\n" << QByteArray("M105\n");
    QTest::newRow("line feed in the middle") << "M104 S0\nM140 S0" << QByteArray("M104 S0\nM140 S0");
    QTest::newRow("Latin-1 text") << QString::fromUtf8("M117 Caf\u00e9") << QByteArray("M117 Caf\xe9\n");
}

void TestWritePath::writesOneLineFeedOnlyWhenNoneIsThere()
{
    QFETCH(QString, cmd);
    QFETCH(QByteArray, bytes);
    connectToSimulator();

    QVERIFY(Globals::serialWrite(cmd, 45));

    QVERIFY2(awaitReceived(bytes), sim->received().constData());
    QVERIFY(f->recorder.messages.isEmpty());
}

// The period is the caller's seconds times 1000, so 10 gives 10000, and a negative value passes
// through unclamped, -4 giving -4000. Homing in either letter case replaces the caller's value by
// 120000, even when only 5 seconds were asked for.
void TestWritePath::armsTheReplyTimeout_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<int>("timeoutSeconds");
    QTest::addColumn<int>("period");
    QTest::newRow("query") << "M105\n" << 45 << 45000;
    QTest::newRow("caller's own time-out") << "M105\n" << 10 << 10000;
    QTest::newRow("home all") << "G28\n" << 45 << 120000;
    QTest::newRow("home one axis, lower case") << "g28 x\n" << 45 << 120000;
    QTest::newRow("homing ignores the caller's time-out") << "G28 Z\n" << 5 << 120000;
    QTest::newRow("no time at all") << "M105\n" << -4 << -4000;
}

void TestWritePath::armsTheReplyTimeout()
{
    QFETCH(QString, cmd);
    QFETCH(int, timeoutSeconds);
    QFETCH(int, period);
    connectToSimulator();
    // Switched off first, so that finding the timer in single mode afterwards proves this write
    // armed it.
    f->link().TimeoutTimer().setMode(platform::Timer::Mode::Off);

    QVERIFY(Globals::serialWrite(cmd, timeoutSeconds));

    QCOMPARE(f->link().TimeoutTimer().mode(), platform::Timer::Mode::Single);
    QCOMPARE(f->link().TimeoutTimer().period(), period);
    QVERIFY(f->link().TimeoutTimer().isRunning());
}

// The longer of the two times wins, whichever command comes first. After G28 the query's 45 s must
// not replace the 120 s; after a 1 s command about 0.9 s are left when the second one raises the
// period to 45000.
void TestWritePath::laterCommandNeverShortensTheReplyTimeout_data()
{
    QTest::addColumn<int>("firstSeconds");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("period");
    QTest::newRow("homing, then the poll's query") << 45 << "G28"
                                                   << "M114" << 120000;
    QTest::newRow("a query, then homing") << 45 << "M105"
                                          << "G28" << 120000;
    QTest::newRow("a shorter time-out, then a query") << 1 << "M105"
                                                      << "M114" << 45000;
    QTest::newRow("two queries") << 45 << "M105"
                                 << "M114" << 45000;
}

// The second command's reply comes after the first one's: it may lengthen
// the time that is running, never cut it short.
void TestWritePath::laterCommandNeverShortensTheReplyTimeout()
{
    QFETCH(int, firstSeconds);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, period);
    connectToSimulator();
    // No reply may cancel the time-out meanwhile.
    sim->setSilent(true);
    platform::Timer& timeout = f->link().TimeoutTimer();
    QVERIFY(Globals::serialWrite(first, firstSeconds));
    QTest::qWait(100);

    QVERIFY(Globals::serialWrite(second, 45));

    QCOMPARE(timeout.mode(), platform::Timer::Mode::Single);
    QVERIFY(timeout.isRunning());
    QCOMPARE(timeout.period(), period);
    // The two seconds of slack cover the 100 ms wait and a slow machine. They also leave open
    // whether an equal time-out runs on or starts again: with two 45 s queries, both 44900 and
    // 45000 ms pass.
    QVERIFY2(timeout.remainingTime() > period - 2000, qPrintable(QString::number(timeout.remainingTime())));
    QVERIFY(awaitReceived((first + '\n' + second + '\n').toLatin1()));
}

// The log keeps the caller's text, not the bytes sent: a bare M105 reaches the printer with a line
// feed added, yet its entry has none.
void TestWritePath::logsTheCommandAsPassed_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<QString>("entry");
    QTest::newRow("bare command") << "M105"
                                  << "Sent: M105";
    QTest::newRow("framed command") << "M105\n"
                                    << "Sent: M105\n";
}

void TestWritePath::logsTheCommandAsPassed()
{
    QFETCH(QString, cmd);
    QFETCH(QString, entry);
    connectToSimulator();

    QVERIFY(Globals::serialWrite(cmd, 45));

    QCOMPARE(sentEntries(), QStringList { logEntry(entry) });
}

// The guard looks for G1 and G28 anywhere in the text, ignoring case. That is why G10, G11 and a
// file name containing g1 are refused along with real moves.
void TestWritePath::refusesHomingAndMovesWhilePrinting_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::newRow("home X") << "G28 X\n";
    QTest::newRow("lower-case move") << "g1 x5\n";
    QTest::newRow("G10 holds G1") << "G10\n";
    QTest::newRow("G11 holds G1") << "G11\n";
    QTest::newRow("file name holding g1") << "M23 g1test.gco\n";
}

void TestWritePath::refusesHomingAndMovesWhilePrinting()
{
    QFETCH(QString, cmd);
    connectToSimulator();
    Globals::flagPrinting = true;
    // Seeded with a dummy entry, so the emptiness check below can pass only if the message
    // callback really ran.
    QStringList sentWhileShown { "not shown" };
    f->recorder.onMessage = [&](const QString&) { sentWhileShown = sentEntries(); };

    QVERIFY(!Globals::serialWrite(cmd, 45));
    // An accepted command straight after the refused one shows that the link still works. It also
    // flushes out mistakes: had the refused text been sent, it would arrive ahead of M105.
    QVERIFY(Globals::serialWrite(QStringLiteral("M105\n"), 45));

    QCOMPARE(f->recorder.messages, QStringList { "Can't do this while printing!" });
    // The refusal is logged once the user has closed its message.
    QVERIFY(sentWhileShown.isEmpty());
    QVERIFY2(awaitReceived("M105\n"), sim->received().constData());
    QVERIFY(Globals::flagCommPortReady());
    QCOMPARE(sentEntries(),
        (QStringList { logEntry("Sent: Tried to send: " + cmd + " but blocked due to flagPrinting"),
            logEntry("Sent: M105\n") }));
}

// None of these contains G1 or G28. G90 and G91 passing matters to sendMove(), which cannot leave
// the printing check to serialWrite(): its G91 would get through and only the move after it would
// be stopped.
void TestWritePath::letsOtherCommandsPassWhilePrinting_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::newRow("temperature query") << "M105\n";
    QTest::newRow("SD progress query") << "M27\n";
    QTest::newRow("position query") << "M114\n";
    QTest::newRow("absolute positioning") << "G90\n";
    QTest::newRow("relative positioning") << "G91\n";
}

void TestWritePath::letsOtherCommandsPassWhilePrinting()
{
    QFETCH(QString, cmd);
    connectToSimulator();
    Globals::flagPrinting = true;

    QVERIFY(Globals::serialWrite(cmd, 45));

    QVERIFY(f->recorder.messages.isEmpty());
    QVERIFY2(awaitReceived(cmd.toLatin1()), sim->received().constData());
}

void TestWritePath::refusalKeepsAnEarlierTimeoutRunning()
{
    connectToSimulator();
    // No reply may cancel the time-out meanwhile.
    sim->setSilent(true);
    QVERIFY(Globals::serialWrite(QStringLiteral("M105\n"), 45));
    Globals::flagPrinting = true;
    platform::Timer& timeout = f->link().TimeoutTimer();
    QTest::qWait(300);
    bool runningWhileShown = true;
    f->recorder.onMessage = [&](const QString&) { runningWhileShown = timeout.isRunning(); };

    QVERIFY(!Globals::serialWrite(QStringLiteral("G28\n"), 45));

    QCOMPARE(f->recorder.messages, QStringList { "Can't do this while printing!" });
    // Held while the user reads the box, then running on with the time it
    // had left, not started afresh.
    QVERIFY(!runningWhileShown);
    QVERIFY(timeout.isRunning());
    QCOMPARE(timeout.mode(), platform::Timer::Mode::Single);
    QCOMPARE(timeout.period(), 45000);
    // At least 300 ms of the 45000 were used up before the refusal, so at most 44700 can be left.
    // A restarted timer would show more, and the refused G28 would have set the period to 120000.
    QVERIFY2(timeout.remainingTime() <= 44700, qPrintable(QString::number(timeout.remainingTime())));
}

// On a real clock: a command refused 700 ms into a 1000 ms time-out leaves
// the time-out to run out at 1000 ms.
void TestWritePath::refusalLeavesTheTimeoutItsTimeLeft()
{
    connectToSimulator();
    // Timers are about to fire by themselves; with the monitor timer off, its own activity cannot
    // disturb the one time-out being measured.
    f->link().MonitorTimer().setMode(platform::Timer::Mode::Off);
    sim->setSilent(true);
    platform::Timer::setManualFiring(false);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(Globals::serialWrite(QStringLiteral("M105\n"), 1));
    QTest::qWait(700);
    QVERIFY(f->recorder.messages.isEmpty());
    Globals::flagPrinting = true;

    QVERIFY(!Globals::serialWrite(QStringLiteral("G28\n"), 45));

    QTRY_VERIFY_WITH_TIMEOUT(
        f->recorder.messages.contains(QStringLiteral("Connection Failed - Timeout!")), 3000);
    const qint64 firedAt = clock.elapsed();
    // Running on from the refusal gives about 1000 ms. Starting afresh at 700 ms would give about
    // 1700, well outside the window, and taking over the homing time would outlast the
    // three-second wait above.
    QVERIFY2(firedAt >= 950 && firedAt < 1350, qPrintable(QString::number(firedAt)));
    QCOMPARE(f->recorder.messages,
        (QStringList { "Can't do this while printing!", "Connection Failed - Timeout!" }));
}

void TestWritePath::refusesEverythingWhenNotConnected()
{
    // An arbitrary period that differs from the 45000 the command asks for, so that a refused
    // command touching the timer would show.
    f->link().TimeoutTimer().setPeriod(10000);
    QStringList callsWhenShown;
    f->recorder.onMessage = [&](const QString&) { callsWhenShown = f->view.calls; };

    QVERIFY(!Globals::serialWrite(QStringLiteral("M105\n"), 45));

    QCOMPARE(f->recorder.messages, QStringList { "Not Connected!" });
    // The indicator is refreshed before the box appears, so the user already sees the disconnected
    // state while reading it.
    QCOMPARE(callsWhenShown, QStringList { "refresh StatusIndicator" });
    QCOMPARE(f->link().TimeoutTimer().mode(), platform::Timer::Mode::Off);
    QCOMPARE(f->link().TimeoutTimer().period(), 10000);
    QCOMPARE(sentEntries(), QStringList { logEntry("Sent: Tried to send: M105\n but not connected.\n") });
}

void TestWritePath::notConnectedComesBeforeThePrintingGuard_data()
{
    QTest::addColumn<bool>("portOpen");
    QTest::newRow("disconnected") << false;
    QTest::newRow("port open, no start line yet") << true;
}

void TestWritePath::notConnectedComesBeforeThePrintingGuard()
{
    QFETCH(bool, portOpen);
    if (portOpen) {
        openWithoutStartLine();
    } else {
        connectToSimulator();
        // Dropping the ready flag also closes the port, which the isOpen() comparison below relies
        // on. The two rows thus cover a closed port and an open one that has not seen its start
        // line.
        Globals::setFlagCommPortReady(false);
    }
    Globals::flagPrinting = true;
    f->recorder.clear();
    const platform::Timer& timeout = f->link().TimeoutTimer();
    // The timer's state differs between the two rows, so it is recorded here and compared
    // afterwards instead of being checked against fixed values.
    const platform::Timer::Mode modeBefore = timeout.mode();
    const int periodBefore = timeout.period();

    QVERIFY(!Globals::serialWrite(QStringLiteral("G28\n"), 45));
    Globals::sendMove(QStringLiteral("X"), QStringLiteral("5"), 0);

    QCOMPARE(f->recorder.messages, (QStringList { "Not Connected!", "Not Connected!" }));
    // The move is refused before anything is sent, so only the homing
    // command is logged.
    QCOMPARE(sentEntries(), QStringList { logEntry("Sent: Tried to send: G28\n but not connected.\n") });
    QCOMPARE(timeout.mode(), modeBefore);
    QCOMPARE(timeout.period(), periodBefore);
    QCOMPARE(f->link().Serial1().isOpen(), portOpen);
    if (portOpen)
        QVERIFY2(onlyMarkerArrives(), sim->received().constData());
}

// G91 makes the one move relative and G90 restores absolute positioning, without which later moves
// would be misread; M114 then asks for the new position. A feed of 0 picks the axis default: 3000
// for X and Y, 2000 for Z, 250 for E. An unknown axis drops the whole frame, mode switches
// included, and leaves just the query.
void TestWritePath::sendMoveFramesOneRelativeMove_data()
{
    QTest::addColumn<QString>("axis");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<int>("feed");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("x, lower case, default feed") << "x"
                                                 << "5" << 0 << QByteArray("G91\nG1 F3000 X5\nG90\nM114\n");
    QTest::newRow("Y default feed") << "Y"
                                    << "-1" << 0 << QByteArray("G91\nG1 F3000 Y-1\nG90\nM114\n");
    QTest::newRow("Z default feed") << "Z"
                                    << "-0.1" << 0 << QByteArray("G91\nG1 F2000 Z-0.1\nG90\nM114\n");
    QTest::newRow("E default feed") << "E"
                                    << "-50" << 0 << QByteArray("G91\nG1 F250 E-50\nG90\nM114\n");
    QTest::newRow("E given feed") << "E"
                                  << "25" << 300 << QByteArray("G91\nG1 F300 E25\nG90\nM114\n");
    QTest::newRow("unknown axis") << "Q"
                                  << "1" << 0 << QByteArray("M114\n");
    QTest::newRow("axis must match whole") << "XY"
                                           << "1" << 0 << QByteArray("M114\n");
}

void TestWritePath::sendMoveFramesOneRelativeMove()
{
    QFETCH(QString, axis);
    QFETCH(QString, distance);
    QFETCH(int, feed);
    QFETCH(QByteArray, bytes);
    connectToSimulator();

    Globals::sendMove(axis, distance, feed);

    QVERIFY2(awaitReceived(bytes), sim->received().constData());
    QVERIFY(f->recorder.messages.isEmpty());
}

void TestWritePath::sendMoveRefusesWithOneMessage_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("message");
    QTest::newRow("not connected") << false << "Not Connected!";
    QTest::newRow("printing") << true << "Can't do this while printing!";
}

void TestWritePath::sendMoveRefusesWithOneMessage()
{
    QFETCH(bool, connected);
    QFETCH(QString, message);
    if (connected)
        connectToSimulator();
    else
        openWithoutStartLine();
    // Set for both rows: without a connection, the connection message must still win over the
    // printing one.
    Globals::flagPrinting = true;

    Globals::sendMove(QStringLiteral("Z"), QStringLiteral("-0.1"), 0);

    QCOMPARE(f->recorder.messages, QStringList { message });
    // serialWrite() logs its refusals, so an empty log shows that sendMove() made its own check
    // first. That also explains the single message, where four refused writes would have shown
    // four.
    QVERIFY(sentEntries().isEmpty());
    QVERIFY2(onlyMarkerArrives(), sim->received().constData());
}

void TestWritePath::hangUpDuringAMoveDisconnectsOnce()
{
    connectToSimulator();
    // No event loop runs before the move, so the port has not yet reported
    // the hang-up itself: the first write finds it.
    sim->hangUp();
    QElapsedTimer clock;
    clock.start();

    Globals::sendMove(QStringLiteral("X"), QStringLiteral("5"), 0);

    // Only the first write may wait for the dead port. The other three are turned away at the
    // connection check, so the total stays under two write waits.
    QVERIFY(clock.elapsed() < 2 * SerialPort::writeWaitMilliseconds);
    // The move passed its own check while the link still seemed alive, so all four parts are
    // attempted: G91 fails and disconnects, then G1, G90 and M114 each meet the connection guard.
    QCOMPARE(f->recorder.messages,
        (QStringList {
            "Connection Failed - Write Error!", "Not Connected!", "Not Connected!", "Not Connected!" }));
    QVERIFY(!Globals::flagCommPortReady());
    QVERIFY(!f->link().Serial1().isOpen());
    QCOMPARE(f->link().TimeoutTimer().mode(), platform::Timer::Mode::Off);
    // The error code goes to the debug log, taken while the port was open.
    QCOMPARE(f->recorder.debugLines.size(), 1);
    const QString code = f->recorder.debugLines.first();
    // Zero is QSerialPort's NoError, so a positive number shows that the code was read before
    // closing the port could reset it.
    QVERIFY(platform::readNumber(code) > 0);
    const QStringList expected {
        logEntry("Sent: G91\n"),
        logEntry("Sent: Send failed due to error code: " + code),
        logEntry("Sent: Tried to send: G1 F3000 X5\n but not connected.\n"),
        logEntry("Sent: Tried to send: G90\n but not connected.\n"),
        logEntry("Sent: Tried to send: M114\n but not connected.\n"),
    };
    QCOMPARE(sentEntries(), expected);
}

void TestWritePath::writeErrorDisconnectsBeforeItsMessage()
{
    connectToSimulator();
    // The write, not the port's own report, finds the hang-up.
    sim->hangUp();
    f->view.calls.clear();
    bool readyWhileShown = true;
    bool openWhileShown = true;
    QStringList callsWhileShown;
    QStringList debugWhileShown;
    QStringList sentWhileShown;
    // Takes a snapshot at the moment the box opens. Comparing it with the state after
    // serialWrite() returns separates what happens before the message from what follows it.
    f->recorder.onMessage = [&](const QString&) {
        readyWhileShown = Globals::flagCommPortReady();
        openWhileShown = f->link().Serial1().isOpen();
        callsWhileShown = f->view.calls;
        debugWhileShown = f->recorder.debugLines;
        sentWhileShown = sentEntries();
    };

    QVERIFY(!Globals::serialWrite(QStringLiteral("M105\n"), 45));

    QCOMPARE(f->recorder.messages, QStringList { "Connection Failed - Write Error!" });
    // Disconnected, indicator refreshed and the code in the debug log
    // before the message; the failure is logged after it.
    QVERIFY(!readyWhileShown);
    QVERIFY(!openWhileShown);
    const QStringList steps { "text StatusLabel=Tarvo not yet connected.", "refresh StatusIndicator",
        "reset OneScreen", "enabled NextButton=1", "refresh StatusIndicator", "refresh StatusIndicator" };
    QCOMPARE(callsWhileShown, steps);
    // The same list again after the call: closing the message must trigger no further view
    // updates.
    QCOMPARE(f->view.calls, steps);
    QCOMPARE(f->recorder.debugLines.size(), 1);
    QCOMPARE(debugWhileShown, f->recorder.debugLines);
    const QString code = f->recorder.debugLines.first();
    QCOMPARE(sentWhileShown, QStringList { logEntry("Sent: M105\n") });
    QCOMPARE(sentEntries(),
        (QStringList { logEntry("Sent: M105\n"), logEntry("Sent: Send failed due to error code: " + code) }));
}

// A write that runs out of time takes the same path as a failed one, disconnect included; the
// debug line tells them apart by carrying QSerialPort's TimeoutError.
void TestWritePath::writeThatDoesNotFinishIsAWriteError()
{
    connectToSimulator();
    // The simulator only reads when the event loop runs, which a write never
    // lets happen: more than a pseudo-terminal holds can't leave in time.
    const QString huge = QStringLiteral("M117 ") + QString(4 * 1024 * 1024, QLatin1Char('A'));
    QElapsedTimer clock;
    clock.start();

    QVERIFY(!Globals::serialWrite(huge, 45));

    QVERIFY(clock.elapsed() < 3 * SerialPort::writeWaitMilliseconds);
    QCOMPARE(f->recorder.messages, QStringList { "Connection Failed - Write Error!" });
    QCOMPARE(f->recorder.debugLines, QStringList { platform::numberText(int(QSerialPort::TimeoutError)) });
    QVERIFY(!Globals::flagCommPortReady());
    QVERIFY(!f->link().Serial1().isOpen());
}

void TestWritePath::dtrThatCannotBeSwitchedIsNoWriteError()
{
    connectToSimulator();
    SerialPort& port = f->link().Serial1();

    // A pseudo-terminal has no modem control lines, so switching DTR fails on it. That failure
    // must not stick as a write error, or the next healthy command would disconnect the link.
    port.setDTR(false);
    port.setDTR(true);

    QVERIFY(Globals::serialWrite(QStringLiteral("M105\n"), 45));
    QVERIFY(!port.writeError());
    QVERIFY(Globals::flagCommPortReady());
    QVERIFY(f->recorder.messages.isEmpty());
    QVERIFY(awaitReceived("M105\n"));
}

void TestWritePath::bytesArrivingDuringAWriteAreAnnouncedAfterIt()
{
    connectToSimulator();
    SerialPort& port = f->link().Serial1();
    // Drains what connecting left unread, so that the lookahead below can be compared with exactly
    // "ok\n".
    port.read(port.bytesAvailable());
    QSignalSpy announced(&port, &SerialPort::dataAvailable);
    // No answer to the command below may arrive as well.
    sim->setSilent(true);
    sim->sendRaw("ok\n");
    // Without the event loop the bytes wait in the pseudo-terminal until the
    // write's own wait finds them.
    QThread::msleep(50);

    QVERIFY(port.write("M105\n"));
    QVERIFY(port.waitUntilSent());

    // The bytes are already buffered when the write ends, but the signal is held until the event
    // loop runs again. Receivers are thus not called from inside a write that is still in
    // progress.
    QCOMPARE(port.lookahead(), QByteArray("ok\n"));
    QCOMPARE(announced.count(), 0);
    QTRY_COMPARE(announced.count(), 1);
}

// Runs on a QCoreApplication, so no display is needed, while the event loop that the waits, timers
// and simulator depend on is still there.
QTEST_GUILESS_MAIN(TestWritePath)
#include "tst_writepath.moc"
