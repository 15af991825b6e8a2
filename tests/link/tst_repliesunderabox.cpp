#include "support/LinkTestSupport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

namespace {

const QString fileSelectionFailed
    = QStringLiteral("File selection failed!  Please go back and click Refresh and try again.");

// Keeps a message box open as an owner who takes his time does: the box's
// own event loop runs meanwhile, so timers fire and bytes arrive under it.
void holdOpen(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The query each logged report answers, in the order the reports were
// handled.
QStringList answeredQueries()
{
    QStringList answered;
    for (const QString& line : receivedLog()) {
        if (line.contains(QLatin1String("Count")))
            answered.append(QStringLiteral("M114"));
        else if (line.contains(QLatin1String("T:")))
            answered.append(QStringLiteral("M105"));
    }
    return answered;
}

} // namespace

// A message box that a reply raises, left up by a slow owner, against the
// simulated printer on its pseudo-terminal with the link's real timers: the
// replies that arrive under the box are read once it closes, and polling
// goes on.
class TestRepliesUnderABox : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pollGoesOnAfterTheOwnerClosesTheBox_data();
    void pollGoesOnAfterTheOwnerClosesTheBox();

private:
    std::unique_ptr<LinkFixture> f;
    std::unique_ptr<SimulatedPrinter> sim;
};

void TestRepliesUnderABox::init()
{
    f = std::make_unique<LinkFixture>();
    // The poll and the time-out run on their own, as in the program.
    platform::Timer::setManualFiring(false);
    sim = std::make_unique<SimulatedPrinter>();
    QVERIFY(sim->isValid());
}

void TestRepliesUnderABox::cleanup()
{
    f.reset();
    sim.reset();
}

void TestRepliesUnderABox::pollGoesOnAfterTheOwnerClosesTheBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("holdMs");
    QTest::newRow("Connected! for 3 s") << "Connected!" << 3000;
    QTest::newRow("Connected! for 6 s") << "Connected!" << 6000;
    QTest::newRow("File selection failed! for 3 s") << fileSelectionFailed << 3000;
}

void TestRepliesUnderABox::pollGoesOnAfterTheOwnerClosesTheBox()
{
    QFETCH(QString, box);
    QFETCH(int, holdMs);
    QElapsedTimer clock;
    clock.start();
    qint64 closedAt = -1;
    qsizetype linesAtClose = -1;
    f->recorder.onMessage = [&](const QString& text) {
        if (text != box || closedAt >= 0)
            return;
        holdOpen(holdMs);
        closedAt = clock.elapsed();
        linesAtClose = sim->receivedLines().size();
    };

    SerialPort& port = f->link().Serial1();
    port.setPort(QStringLiteral("sim"), sim->path());
    QVERIFY(port.open());
    if (box == fileSelectionFailed) {
        // Connected and polling before the printer's reply raises the box.
        QTRY_VERIFY(pollQueries(sim->receivedLines()).size() >= 2);
        sim->sendLine(QStringLiteral("open failed, File: cube.gco."));
    }
    QTRY_VERIFY_WITH_TIMEOUT(closedAt >= 0, holdMs + 5000);
    QCOMPARE(f->recorder.messages.count(box), 1);

    QTest::qWait(int(closedAt + 3000 - clock.elapsed()));
    const QStringList afterClose = pollQueries(sim->receivedLines().mid(linesAtClose));
    QVERIFY2(afterClose.size() >= 3, qPrintable(afterClose.join(QLatin1Char(' '))));
    QVERIFY(Globals::flagCommPortReady());
    QVERIFY(!f->recorder.messages.contains(QStringLiteral("Connection Failed - Timeout!")));

    // Every reply, those that came under the box included, was handled once
    // and in the order of the queries.
    f->link().MonitorTimer().setMode(platform::Timer::Mode::Off);
    QTest::qWait(200);
    QCOMPARE(answeredQueries(), pollQueries(sim->receivedLines()));
}

QTEST_GUILESS_MAIN(TestRepliesUnderABox)
#include "tst_repliesunderabox.moc"
