#include "support/LinkTestSupport.h"

#include <QElapsedTimer>
#include <QTest>

using Mode = platform::Timer::Mode;

namespace {

const QString timeoutMessage = QStringLiteral("Connection Failed - Timeout!");
const QString haltLine = QStringLiteral("Received: Error:Printer halted. kill() called!\n");

qsizetype pollQueryCount(const QStringList& lines)
{
    return pollQueries(lines).size();
}

} // namespace

// The reply time-out against a printer that starts a print from its card
// and heats first: it holds the poll's query unanswered while it reports
// its temperatures and says it is busy, then either prints on and answers,
// or its heater runs away and it halts for good.
class TestReplyDeadline : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void printerThatHaltsTimesOutOnePeriodAfterItsLastLine();
    void longHeatUpThatGoesOnIsNotTimedOut();

private:
    // Connects, selects and starts the card's file as "Print Now" does.
    void startPrint();

    std::unique_ptr<LinkFixture> f;
    std::unique_ptr<SimulatedPrinter> sim;
};

void TestReplyDeadline::init()
{
    f = std::make_unique<LinkFixture>();
    sim = std::make_unique<SimulatedPrinter>();
    QVERIFY(sim->isValid());
    sim->setSdFiles({ { QStringLiteral("CUBE.GCO"), 2000000 } });
    sim->setTemperatures(180.3, 200, 60, 60);
}

void TestReplyDeadline::cleanup()
{
    f.reset();
    sim.reset();
}

void TestReplyDeadline::startPrint()
{
    QVERIFY(connectTo(*sim));
    QVERIFY(Globals::serialWrite(QStringLiteral("M23 cube.gco"), Globals::ReplyTimeoutSeconds));
    QVERIFY(Globals::serialWrite(QStringLiteral("M24"), Globals::ReplyTimeoutSeconds));
    Globals::MonitorSD = true;
    Globals::flagPrinting = true;
    SerialPort& port = f->link().Serial1();
    QTRY_COMPARE(port.linesAcknowledged(), port.linesWritten());
    f->recorder.clear();
}

void TestReplyDeadline::printerThatHaltsTimesOutOnePeriodAfterItsLastLine()
{
    sim->setHeatUpOnPrint(10, true);
    startPrint();
    if (QTest::currentTestFailed())
        return;

    // The poll asks; the printer, heating, holds the question.
    platform::Timer& poll = f->link().MonitorTimer();
    platform::Timer& deadline = f->link().TimeoutTimer();
    while (pollQueryCount(sim->receivedLines()) == 0 && poll.fire()) { }
    QTRY_COMPARE(pollQueryCount(sim->receivedLines()), 1);
    QCOMPARE(poll.mode(), Mode::Off);

    // Ten seconds of temperature and busy lines: each starts the wait for the
    // answer afresh, so it never comes near its end.
    QElapsedTimer sinceLastLine;
    sinceLastLine.start();
    qsizetype linesSeen = receivedLog().size();
    while (!receivedLog().contains(haltLine)) {
        QVERIFY2(sinceLastLine.elapsed() < 3000, "the printer stopped talking before it halted");
        QCOMPARE(deadline.mode(), Mode::Single);
        QCOMPARE(deadline.period(), Globals::ReplyTimeoutSeconds * 1000);
        QVERIFY2(deadline.remainingTime() > deadline.period() - 1500,
            qPrintable(QString::number(deadline.remainingTime())));
        QTest::qWait(20);
        if (receivedLog().size() != linesSeen) {
            linesSeen = receivedLog().size();
            sinceLastLine.restart();
        }
    }
    sinceLastLine.restart();
    QVERIFY(receivedLog().contains(
        QStringLiteral("Received: Error:Thermal Runaway, system stopped! Heater_ID: 0\n")));
    QVERIFY(f->recorder.messages.isEmpty());

    // Then nothing: the wait runs out one period after the last line.
    QTest::qWait(1000);
    QVERIFY(Globals::flagCommPortReady());
    QCOMPARE(deadline.mode(), Mode::Single);
    const qint64 left = deadline.remainingTime();
    const qint64 expected = deadline.period() - sinceLastLine.elapsed();
    QVERIFY2(qAbs(left - expected) < 200,
        qPrintable(QStringLiteral("%1 left, %2 expected").arg(left).arg(expected)));
    QVERIFY(deadline.fire());
    QCOMPARE(f->recorder.messages, QStringList { timeoutMessage });
    QVERIFY(!Globals::flagCommPortReady());
    QVERIFY(!f->link().Serial1().isOpen());
}

void TestReplyDeadline::longHeatUpThatGoesOnIsNotTimedOut()
{
    // The poll and the time-out run on their own, as in the program.
    platform::Timer::setManualFiring(false);
    sim->setHeatUpOnPrint(60);
    startPrint();
    if (QTest::currentTestFailed())
        return;

    // The poll's first query waits a minute for its answer, longer than the
    // reply time-out, while the printer talks.
    QTRY_COMPARE_WITH_TIMEOUT(pollQueryCount(sim->receivedLines()), 1, 5000);
    QTest::qWait(50000);
    QCOMPARE(pollQueryCount(sim->receivedLines()), 1);
    QCOMPARE(f->link().TimeoutTimer().mode(), Mode::Single);

    // The print goes on: the query is answered and the poll goes on.
    QTRY_VERIFY_WITH_TIMEOUT(pollQueryCount(sim->receivedLines()) >= 4, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(Globals::SDPrintState() > 0, 5000);
    QVERIFY(f->recorder.messages.isEmpty());
    QVERIFY(Globals::flagCommPortReady());
}

QTEST_GUILESS_MAIN(TestReplyDeadline)
#include "tst_replydeadline.moc"
