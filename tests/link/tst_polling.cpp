/*
 * Checks how the link polls a simulated printer, mostly by firing its monitor timer by hand. The
 * enabled queries take turns in the order M114, M105, M27, and Globals::lastUpdateSent holds the
 * turn reached. Sending a query switches the timer off, and the printer's "ok" switches it on
 * again. The first tick after connecting sends nothing and only shortens the period, so the tests
 * spend one tick on it before the ones they examine. While the printer stores lines in a file,
 * ticks pass without a query and without using up a turn.
 */
#include "support/LinkTestSupport.h"

#include <QTest>
#include <QTimer>

using Mode = platform::Timer::Mode;

class TestPolling : public QObject {
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<LinkFixture>(); }
    void cleanup() { f.reset(); }

    void firstTickSendsNothing();
    void rotation_data();
    void rotation();
    void allMonitorsOffSendsNothing();
    void refusedQueryStillAdvancesTheRotation();
    void printerRestartKeepsTheRotation();
    void queriesWaitWhileTheCardWritesAFile_data();
    void queriesWaitWhileTheCardWritesAFile();
    void writtenFileEndsWithItsClosingLine();
    void restartedPrinterIsPolledAgain();
    void chattyPrinterIsPolledAtTheUsualPace();

private:
    // The tests have to look at the mode before firing: fire() returns false while the timer is
    // off.
    static platform::Timer& monitor() { return PrinterLink::instance().MonitorTimer(); }
    std::unique_ptr<LinkFixture> f;
};

void TestPolling::firstTickSendsNothing()
{
    SimulatedPrinter sim;
    QVERIFY(connectTo(sim));
    sim.clearReceived();
    // Connecting leaves a longer wait of 2000 ms before the first tick, which then sets the usual
    // 650 ms.
    QCOMPARE(monitor().mode(), Mode::Multiple);
    QCOMPARE(monitor().period(), 2000);

    QVERIFY(monitor().fire());
    QCOMPARE(monitor().period(), 650);
    QCOMPARE(monitor().mode(), Mode::Multiple);
    // After 3 the rotation starts over, so M114 is the next query if position is monitored.
    QCOMPARE(Globals::lastUpdateSent, 3);
    // That nothing arrives can't be waited for as a condition, so stray bytes get a fixed time to
    // show up.
    QTest::qWait(50);
    QCOMPARE(sim.received(), QByteArray());
    // A tick that sends nothing writes this line twice, one that sends a query writes it once. The
    // other tests tell the two kinds apart by this.
    QCOMPARE(f->recorder.debugLines.count("MonitorTimer Fired"), 2);
}

void TestPolling::rotation_data()
{
    QTest::addColumn<bool>("position");
    QTest::addColumn<bool>("temperature");
    QTest::addColumn<bool>("sd");
    QTest::addColumn<QStringList>("queries");
    QTest::newRow("default monitors")
        << true << true << false << QStringList { "M114", "M105", "M114", "M105" };
    QTest::newRow("with SD progress")
        << true << true << true << QStringList { "M114", "M105", "M27", "M114" };
    QTest::newRow("temperature only") << false << true << false << QStringList { "M105", "M105", "M105" };
    // A monitor that is off is skipped without a silent tick: M114 is followed directly by M27.
    QTest::newRow("position and SD") << true << false << true << QStringList { "M114", "M27", "M114", "M27" };
    QTest::newRow("SD only") << false << false << true << QStringList { "M27", "M27" };
}

// Each query waits for the printer's "ok", which switches polling on again.
void TestPolling::rotation()
{
    QFETCH(bool, position);
    QFETCH(bool, temperature);
    QFETCH(bool, sd);
    QFETCH(QStringList, queries);
    SimulatedPrinter sim;
    QVERIFY(connectTo(sim));
    Globals::MonitorPosition = position;
    Globals::MonitorTemperature = temperature;
    Globals::MonitorSD = sd;
    // Spends the silent first tick, so that the loop below starts with a query.
    QVERIFY(monitor().fire());
    sim.clearReceived();

    for (qsizetype i = 0; i < queries.size(); ++i) {
        f->recorder.debugLines.clear();
        QVERIFY(monitor().fire());
        // Off until the "ok" arrives, so a slow printer is not sent a second query on top of the
        // first.
        QCOMPARE(monitor().mode(), Mode::Off);
        QCOMPARE(f->recorder.debugLines, QStringList { "MonitorTimer Fired" });
        // The received lines are not cleared between rounds, so they are compared with the first i
        // + 1 expected queries.
        QTRY_COMPARE(sim.receivedLines(), queries.mid(0, i + 1));
        // The next round may only fire after this, as a timer that is still off would not tick.
        QTRY_COMPARE(monitor().mode(), Mode::Multiple);
        QCOMPARE(monitor().period(), 650);
    }
    // The raw bytes show what the split lines can't: one line feed after each query and nothing in
    // between.
    QCOMPARE(sim.received(), (queries.join('\n') + '\n').toLatin1());
    // Polls go through the write path like every command.
    QVERIFY(Globals::logArray.join(QString()).contains("Sent: " + queries.first()));
}

void TestPolling::allMonitorsOffSendsNothing()
{
    SimulatedPrinter sim;
    QVERIFY(connectTo(sim));
    QVERIFY(monitor().fire());
    Globals::MonitorPosition = Globals::MonitorTemperature = Globals::MonitorSD = false;
    sim.clearReceived();
    f->recorder.debugLines.clear();

    QVERIFY(monitor().fire());
    QCOMPARE(f->recorder.debugLines, (QStringList { "MonitorTimer Fired", "MonitorTimer Fired" }));
    QCOMPARE(monitor().mode(), Mode::Multiple);
    // With no monitor on, the turn stays where it was.
    QCOMPARE(Globals::lastUpdateSent, 3);
    QTest::qWait(50);
    QCOMPARE(sim.received(), QByteArray());
}

// A monitor box ticked while no printer is connected: one silent tick, then
// one refused query, then polling stays off.
void TestPolling::refusedQueryStillAdvancesTheRotation()
{
    // Without a connection nothing has started the timer, so the test switches it on as the ticked
    // box would.
    monitor().setMode(Mode::Multiple);
    QVERIFY(monitor().fire());
    QVERIFY(f->recorder.messages.isEmpty());
    QVERIFY(monitor().fire());
    QCOMPARE(f->recorder.messages, QStringList { "Not Connected!" });
    // The refused M114 still counts as its turn, which moves from 3 to 1.
    QCOMPARE(Globals::lastUpdateSent, 1);
    // Nothing was sent, so no "ok" will come to switch the timer on again.
    QCOMPARE(monitor().mode(), Mode::Off);
    QVERIFY(!monitor().fire());
}

void TestPolling::printerRestartKeepsTheRotation()
{
    SimulatedPrinter sim;
    QVERIFY(connectTo(sim));
    QVERIFY(monitor().fire());
    QVERIFY(monitor().fire());
    QTRY_COMPARE(monitor().mode(), Mode::Multiple);
    sim.clearReceived();

    sim.sendStart();
    // The first "Connected!" came from connectTo(), the second comes from the restart.
    QTRY_COMPARE(f->recorder.messages.count("Connected!"), 2);
    QCOMPARE(monitor().mode(), Mode::Multiple);
    // The restart does not bring back the 2000 ms wait or the silent tick: the next tick asks at
    // once, and with M105, because M114 had its turn before.
    QCOMPARE(monitor().period(), 650);
    QVERIFY(monitor().fire());
    QTRY_COMPARE(sim.receivedLines(), QStringList { "M105" });
}

// Between "M28 <file>" and "M29 <file>" the printer stores every line it
// gets in the file: a query then would become a line of it. Only the whole
// command word counts ("M280" moves a servo, "M290" babysteps).
void TestPolling::queriesWaitWhileTheCardWritesAFile_data()
{
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<bool>("held");
    QTest::newRow("file opened") << QStringList { "M28 recover.g" } << true;
    QTest::newRow("lower case") << QStringList { "m28 notes.g" } << true;
    QTest::newRow("servo command") << QStringList { "M280 P0 S90" } << false;
    // M290 starts with the same characters as M29 but must not end the hold.
    QTest::newRow("babystep inside the file") << QStringList { "M28 a.g", "M290 Z0.1" } << true;
    QTest::newRow("file closed") << QStringList { "M28 a.g", "G28 Z", "M29 a.g" } << false;
    QTest::newRow("closed without a name") << QStringList { "M28 a.g", "m29" } << false;
}

void TestPolling::queriesWaitWhileTheCardWritesAFile()
{
    QFETCH(QStringList, sent);
    QFETCH(bool, held);
    SimulatedPrinter sim;
    QVERIFY(connectTo(sim));
    QVERIFY(monitor().fire());
    for (const QString& line : std::as_const(sent))
        QVERIFY(Globals::serialWrite(line, 45));
    // The printer's "ok" to the first line switches polling on.
    QTRY_COMPARE(monitor().mode(), Mode::Multiple);
    QTRY_COMPARE(sim.receivedLines().size(), sent.size());
    // The printer has all lines by now, but its answers may still be on their way back.
    QTest::qWait(20);
    sim.clearReceived();

    QVERIFY(monitor().fire());
    if (held) {
        // Still running: a later tick asks.
        QCOMPARE(monitor().mode(), Mode::Multiple);
        // The held tick takes no turn, so M114 is still next once the file is closed.
        QCOMPARE(Globals::lastUpdateSent, 3);
        QVERIFY(monitor().fire());
        QVERIFY(onlyMarkerArrives(sim));
    } else {
        QCOMPARE(monitor().mode(), Mode::Off);
        QTRY_COMPARE(sim.receivedLines(), QStringList { "M114" });
    }
}

void TestPolling::writtenFileEndsWithItsClosingLine()
{
    SimulatedPrinter sim;
    QVERIFY(connectTo(sim));
    QVERIFY(monitor().fire());
    QVERIFY(Globals::serialWrite("M28 recover.g", 45));
    QTRY_COMPARE(monitor().mode(), Mode::Multiple);
    // Fired while the file is open, as is the tick after the next line: a query sent by either
    // would end up in the stored file.
    QVERIFY(monitor().fire());
    QVERIFY(Globals::serialWrite("G28 Z", 45));
    QVERIFY(monitor().fire());
    QVERIFY(Globals::serialWrite("M29 recover.g", 45));
    // Comes right after M29 is written, without waiting for its "ok", and is the tick that sends
    // the M114 expected last below.
    QVERIFY(monitor().fire());

    QTRY_COMPARE(sim.writtenFiles().value("recover.g"), QStringList { "G28 Z" });
    QTRY_COMPARE(sim.receivedLines(), (QStringList { "M28 recover.g", "G28 Z", "M29 recover.g", "M114" }));
}

// A printer that starts afresh is writing no file, whatever it was doing.
void TestPolling::restartedPrinterIsPolledAgain()
{
    SimulatedPrinter sim;
    QVERIFY(connectTo(sim));
    QVERIFY(monitor().fire());
    // The file is never closed with M29, so only the restart can end the hold.
    QVERIFY(Globals::serialWrite("M28 recover.g", 45));
    QTRY_COMPARE(monitor().mode(), Mode::Multiple);
    QTRY_COMPARE(sim.receivedLines(), QStringList { "M28 recover.g" });
    sim.clearReceived();

    sim.sendStart();
    QTRY_COMPARE(f->recorder.messages.count("Connected!"), 2);
    QVERIFY(monitor().fire());
    QTRY_COMPARE(sim.receivedLines(), QStringList { "M114" });
}

// A printer that sends "ok" ten times a second, on the real clock: the
// queries still go out every 650 ms after their answers.
void TestPolling::chattyPrinterIsPolledAtTheUsualPace()
{
    SimulatedPrinter sim;
    QVERIFY(connectTo(sim));
    QVERIFY(monitor().fire());
    // From here the timer runs on the real clock instead of waiting for fire().
    platform::Timer::setManualFiring(false);
    monitor().setMode(Mode::Multiple);
    sim.clearReceived();
    QTimer chatter;
    QObject::connect(&chatter, &QTimer::timeout, &sim, [&sim] { sim.sendLine(QStringLiteral("ok")); });
    // An "ok" every 100 ms would keep a 650 ms timer from ever running out if each one started the
    // period afresh.
    chatter.start(100);

    QTest::qWait(3000);

    chatter.stop();
    const QStringList queries = sim.receivedLines();
    // Four periods of 650 ms make 2600 ms, so three queries in 3000 ms leave room for answers and
    // a slow machine.
    QVERIFY2(queries.size() >= 3, qPrintable(queries.join(QLatin1Char(' '))));
    QCOMPARE(queries.mid(0, 3), (QStringList { "M114", "M105", "M114" }));
}

QTEST_GUILESS_MAIN(TestPolling)
#include "tst_polling.moc"
