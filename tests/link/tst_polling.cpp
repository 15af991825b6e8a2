#include "support/LinkTestSupport.h"

#include <QTest>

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

private:
    static platform::Timer& monitor() { return PrinterLink::instance().MonitorTimer(); }
    std::unique_ptr<LinkFixture> f;
};

void TestPolling::firstTickSendsNothing()
{
    SimulatedPrinter sim;
    QVERIFY(connectTo(sim));
    sim.clearReceived();
    QCOMPARE(monitor().mode(), Mode::Multiple);
    QCOMPARE(monitor().period(), 2000);

    QVERIFY(monitor().fire());
    QCOMPARE(monitor().period(), 650);
    QCOMPARE(monitor().mode(), Mode::Multiple);
    QCOMPARE(Globals::lastUpdateSent, 3);
    QTest::qWait(50);
    QCOMPARE(sim.received(), QByteArray());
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
    QVERIFY(monitor().fire());
    sim.clearReceived();

    for (qsizetype i = 0; i < queries.size(); ++i) {
        f->recorder.debugLines.clear();
        QVERIFY(monitor().fire());
        QCOMPARE(monitor().mode(), Mode::Off);
        QCOMPARE(f->recorder.debugLines, QStringList { "MonitorTimer Fired" });
        QTRY_COMPARE(sim.receivedLines(), queries.mid(0, i + 1));
        QTRY_COMPARE(monitor().mode(), Mode::Multiple);
        QCOMPARE(monitor().period(), 650);
    }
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
    QCOMPARE(Globals::lastUpdateSent, 3);
    QTest::qWait(50);
    QCOMPARE(sim.received(), QByteArray());
}

// A monitor box ticked while no printer is connected: one silent tick, then
// one refused query, then polling stays off.
void TestPolling::refusedQueryStillAdvancesTheRotation()
{
    monitor().setMode(Mode::Multiple);
    QVERIFY(monitor().fire());
    QVERIFY(f->recorder.messages.isEmpty());
    QVERIFY(monitor().fire());
    QCOMPARE(f->recorder.messages, QStringList { "Not Connected!" });
    QCOMPARE(Globals::lastUpdateSent, 1);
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
    QTRY_COMPARE(f->recorder.messages.count("Connected!"), 2);
    QCOMPARE(monitor().mode(), Mode::Multiple);
    QCOMPARE(monitor().period(), 650);
    QVERIFY(monitor().fire());
    QTRY_COMPARE(sim.receivedLines(), QStringList { "M105" });
}

QTEST_GUILESS_MAIN(TestPolling)
#include "tst_polling.moc"
