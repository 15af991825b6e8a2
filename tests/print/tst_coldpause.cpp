#include "PrintTab.h"
#include "support/ReplyTimeoutWatch.h"

#include <QTest>
#include <memory>

namespace {

const QString noFileToPause = QStringLiteral("No file is being printed, so there is nothing to pause.");

// What a cold pause sends: five lines that act at once, "M28 recover.g", the
// eleven lines of the resume file, "M29 recover.g", and the cold park.
QStringList coldPauseLines(const QStringList& resumeFile)
{
    return QStringList { "M25", "M400", "M105", "M114", "M27", "M28 recover.g" } + resumeFile
        + QStringList { "M29 recover.g", "M400", "G28 Z", "M104 S0", "M140 S0", "M106 S0", "M84" };
}

QStringList resumeFile(const QString& bed, const QString& extruder, const QString& move, const QString& e,
    const QString& file, const QString& bytes)
{
    return { "G28 Z", "M190 S" + bed, "M109 S" + extruder, "G28", "G1 F2000 " + move, "G92 E" + e,
        "M23 " + file, "M26 S" + bytes, "M30 recover.g", "M400", "M24" };
}

QByteArray bytesOf(const QStringList& lines)
{
    return (lines.join('\n') + '\n').toLatin1();
}

// The link's view on the Print tab that lets the poll timer tick whenever
// the link has sent a line of the resume file, as the timer may when the
// program waits between two lines.
class TickingView : public PrintTabView {
public:
    using PrintTabView::PrintTabView;

    int ticks = 0;

    void setItemText(Item item, const QString& text) override
    {
        PrintTabView::setItemText(item, text);
        if (item != Item::LogLabel)
            return;
        if (text == QLatin1String("Sent: M28 recover.g"))
            m_inFile = true;
        else if (text == QLatin1String("Sent: M29 recover.g"))
            m_inFile = false;
        // A query the tick sends is reported here too; it ticks no further.
        if (m_inFile && !m_ticking) {
            m_ticking = true;
            if (LinkFixture::link().MonitorTimer().fire())
                ++ticks;
            m_ticking = false;
        }
    }

private:
    bool m_inFile = false;
    bool m_ticking = false;
};

} // namespace

// The progress page's cold pause against the simulated printer: the print
// paused, the resume file written to the card from the values the printer
// reported before the click, the printer parked cold.
class TestColdPause : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pausesWritesTheResumeFileAndParksCold();
    void resumeFileCarriesTheStoredValues_data();
    void resumeFileCarriesTheStoredValues();
    void pollWaitsUntilTheResumeFileIsClosed();
    void withNoFileItSendsNothingAndSaysWhy();
    void withNoFileTheMessageHoldsTheReplyTimeout();
    void notConnectedEveryLineIsRefused();

private:
    // A print of "a.gco" (2000000 bytes) running at byte 1234567, with bed
    // target 70, extruder target 220 and the head at X 100.5 Y 80 Z 3.25
    // E 12.34, all as the printer reported them.
    void printAtAKnownPlace();

    std::unique_ptr<PrintTabFixture> f;
};

void TestColdPause::init()
{
    f = std::make_unique<PrintTabFixture>();
    QVERIFY(f->sim.isValid());
}

void TestColdPause::cleanup()
{
    f.reset();
}

void TestColdPause::printAtAKnownPlace()
{
    f->sim.setSdFiles({ { QStringLiteral("A.GCO"), 2000000 } });
    QVERIFY(f->prepareFirstFile());

    QVERIFY(Globals::serialWrite(QStringLiteral("G1 F3000 X100.5 Y80 Z3.25"), Globals::ReplyTimeoutSeconds));
    QVERIFY(Globals::serialWrite(QStringLiteral("G92 E12.34"), Globals::ReplyTimeoutSeconds));
    f->sim.setTemperatures(215, 220, 70, 70);
    // The second report opens the temperature gate for "Print Now".
    QVERIFY(f->pollUntil("M105"));
    QVERIFY(f->pollUntil("M105"));
    QVERIFY(f->pollUntil("M114"));
    QTest::mouseClick(f->tab.progress->PrintNowButton(), Qt::LeftButton);
    QVERIFY(f->awaitQuiet());
    QVERIFY(Globals::flagPrinting);
    f->sim.setPrintStep(1234567);
    QVERIFY(f->pollUntil("M27"));

    QCOMPARE(Globals::BedSet(), 70);
    QCOMPARE(Globals::T0Set(), 220);
    QCOMPARE(Globals::XPosition(), 100.5);
    QCOMPARE(Globals::YPosition(), 80.0);
    QCOMPARE(Globals::ZPosition(), 3.25);
    QCOMPARE(Globals::EPosition(), 12.34);
    QCOMPARE(Globals::SDPrintState(), 1234567.0);
    QVERIFY(LinkFixture::link().MonitorTimer().isRunning());
    f->forget();
}

void TestColdPause::pausesWritesTheResumeFileAndParksCold()
{
    printAtAKnownPlace();
    // The printer's answers to the pause's own queries come too late for the
    // file, whatever they carry.
    f->sim.setTemperatures(215, 230, 70, 80);
    const QString report = QStringLiteral("Received: SD printing byte 1234567/2000000\n");
    QCOMPARE(receivedLog().count(report), 1);

    f->tab.progress->ColdPause_Action();

    const QStringList file = resumeFile("70", "220", "X100.5 Y80 Z3.25", "12.34", "a.gco", "1234567");
    QVERIFY(f->awaitReceived(bytesOf(coldPauseLines(file))));
    QTRY_COMPARE(f->sim.writtenFiles().value("recover.g"), file);
    QVERIFY(f->sim.sdFileNames().contains("recover.g", Qt::CaseInsensitive));
    QVERIFY(!f->sim.isPrinting());
    // The pause's own progress report shows the file where it stopped: the
    // print is not taken for one that runs.
    QTRY_COMPARE(receivedLog().count(report), 2);
    QVERIFY(!Globals::flagPrinting);
    QVERIFY(Globals::MonitorSD);
    QVERIFY(f->tab.progress->isVisible());
    QVERIFY(f->recorder.messages.isEmpty());
}

// Each value is written as the printer reads it back: the targets and the
// byte count as whole numbers, the positions as plain decimals, never with
// an exponent.
void TestColdPause::resumeFileCarriesTheStoredValues_data()
{
    QTest::addColumn<int>("bed");
    QTest::addColumn<int>("extruder");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("e");
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("bytes");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("heaters off") << 0 << 0 << 100.0 << 125.0 << 10.0 << 0.0 << "a.gco" << 5000.0
                                 << resumeFile("0", "0", "X100 Y125 Z10", "0", "a.gco", "5000");
    QTest::newRow("large file") << 110 << 245 << 20.5 << 50.25 << 0.3 << 4567.89 << "bracelet.g" << 98765432.0
                                << resumeFile("110", "245", "X20.5 Y50.25 Z0.3", "4567.89", "bracelet.g",
                                       "98765432");
    QTest::newRow("start of the file") << 70 << 220 << 0.05 << -1.5 << 0.0 << -2.25 << "b.gco" << 0.0
                                       << resumeFile("70", "220", "X0.05 Y-1.5 Z0", "-2.25", "b.gco", "0");
}

void TestColdPause::resumeFileCarriesTheStoredValues()
{
    QFETCH(int, bed);
    QFETCH(int, extruder);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, z);
    QFETCH(double, e);
    QFETCH(QString, file);
    QFETCH(double, bytes);
    QFETCH(QStringList, expected);
    QVERIFY(f->openAndConnect());
    Globals::setBedSet(bed);
    Globals::setT0Set(extruder);
    Globals::setXPosition(x);
    Globals::setYPosition(y);
    Globals::setZPosition(z);
    Globals::setEPosition(e);
    Globals::setSDPrintState(bytes);
    Globals::SDFilePrinting = file;

    // No print runs: the same lines go out.
    f->tab.progress->ColdPause_Action();

    QVERIFY(f->awaitReceived(bytesOf(coldPauseLines(expected))));
    QTRY_COMPARE(f->sim.writtenFiles().value("recover.g"), expected);
}

// Any line sent between "M28 recover.g" and "M29 recover.g" becomes a line
// of the resume file: the status poll, ticking meanwhile, asks only once the
// file is closed.
void TestColdPause::pollWaitsUntilTheResumeFileIsClosed()
{
    printAtAKnownPlace();
    TickingView ticking(f->tab);
    LinkFixture::link().setView(&ticking);
    Globals::loggingLevel = 5; // the link reports every line it sends

    f->tab.progress->ColdPause_Action();

    LinkFixture::link().setView(&f->tabView);
    const QStringList file = resumeFile("70", "220", "X100.5 Y80 Z3.25", "12.34", "a.gco", "1234567");
    QVERIFY(f->awaitReceived(bytesOf(coldPauseLines(file))));
    QTRY_COMPARE(f->sim.writtenFiles().value("recover.g"), file);
    // The timer ran all along: it ticked after "M28 recover.g" and after
    // each of the file's eleven lines.
    QCOMPARE(ticking.ticks, 12);

    // The query held back goes out on a later tick.
    QVERIFY(f->awaitQuiet());
    f->sim.clearReceived();
    QVERIFY(LinkFixture::link().MonitorTimer().fire());
    QTRY_COMPARE(f->sim.receivedLines().size(), 1);
    QVERIFY(QStringList({ "M114", "M105", "M27" }).contains(f->sim.receivedLines().first()));
}

// Without a file a resume file would select none ("M23 " alone): nothing is
// sent, nothing changes, and the user is told why.
void TestColdPause::withNoFileItSendsNothingAndSaysWhy()
{
    QVERIFY(f->openAndConnect());
    Globals::flagPrinting = true;

    f->tab.progress->ColdPause_Action();

    QCOMPARE(f->recorder.messages, QStringList { noFileToPause });
    QVERIFY(f->nothingSent());
    QVERIFY(Globals::flagPrinting);
    QVERIFY(f->sim.writtenFiles().isEmpty());
}

void TestColdPause::withNoFileTheMessageHoldsTheReplyTimeout()
{
    QVERIFY(f->openAndConnect());
    Globals::flagPrinting = true;
    const ReplyTimeoutWatch watch(f->recorder);

    f->tab.progress->ColdPause_Action();

    QCOMPARE(f->recorder.messages, QStringList { noFileToPause });
    QVERIFY2(watch.keptItsTime(), qPrintable(QString::number(watch.lostTime())));
}

void TestColdPause::notConnectedEveryLineIsRefused()
{
    QVERIFY(f->tab.open());
    Globals::SDFilePrinting = QStringLiteral("a.gco");
    Globals::flagPrinting = true;

    f->tab.progress->ColdPause_Action();

    QCOMPARE(f->recorder.messages, QStringList(24, QStringLiteral("Not Connected!")));
    QVERIFY(!Globals::flagPrinting);
    QVERIFY(f->sim.received().isEmpty());
}

QTEST_MAIN(TestColdPause)
#include "tst_coldpause.moc"
