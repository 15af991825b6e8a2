/*
 * Checks how a printer's reply bytes become program state. Bytes are fed in as data events on the
 * link's port, cut into lines, and then seen as log entries, terminal text, timer modes, values in
 * Globals and calls on a recording view, which the tests read back. The two line-cutting tests use
 * a bare SerialPort with no parser, and the acknowledgement test a simulated printer that answers
 * real writes. Replies build on state left by earlier ones, so the order in which a test sets
 * flags and sends bytes matters.
 */
#include "link/ReplyLineCutter.h"
#include "link/SerialPort.h"
#include "support/LinkTestSupport.h"

#include <QTest>

using Item = LinkView::Item;
using Mode = platform::Timer::Mode;

using ByteChunks = QList<QByteArray>;
Q_DECLARE_METATYPE(ByteChunks)

class TestReplyParser : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before every test function and table row, and cleanup after it, on one
    // test object. The new fixture keeps a timer mode or recorded view call of one row out of the
    // next. Several tests rely on the starting state without setting it: polling off, terminal
    // closed, printer not connected.
    void init() { f = std::make_unique<LinkFixture>(); }
    void cleanup() { f.reset(); }

    void cutsLinesByteExactly_data();
    void cutsLinesByteExactly();
    void crlfSplitBetweenTwoReadsIsOneLineEnd();
    void echoesAndLogsLinesOfFourBytesOrMore_data();
    void echoesAndLogsLinesOfFourBytesOrMore();
    void echoNeedsTheTerminalOpen();
    void eventWithoutLineFeedHandlesNothing();
    void linesSettleTheReplyDeadline_data();
    void linesSettleTheReplyDeadline();
    void okResumesPolling_data();
    void okResumesPolling();
    void acknowledgementsCountTheLinesAnswered();

    void startConnects_data();
    void startConnects();

    void fileListing_data();
    void fileListing();
    void endOfListingWithoutBeginKeepsTheRows();
    void fileNamedStartDoesNotConnect();
    void openFailedShowsItsMessage();

    void temperatureReportCallsSettersInOrder();
    void temperatureGateOverTwoReports_data();
    void temperatureGateOverTwoReports();
    void coolingLeavesTheGateOpen();
    void temperatureReportWithoutSlashSetsOnlyCurrents();
    void secondExtruderReport();

    void positionReportWritesTheFoundLabelsInOrder_data();
    void positionReportWritesTheFoundLabelsInOrder();
    void zOffsetReport();
    void zOffsetReportWithoutZ();

    void progressAndPrintEnd_data();
    void progressAndPrintEnd();
    void progressLineWithOneNumber();
    void fileReadPastItsStartCountsAsPrinting_data();
    void fileReadPastItsStartCountsAsPrinting();
    void printStoppedHereStaysStopped();
    void donePrintingEndsOnlyWhilePrinting();

    void bytesArrivingDuringAMessageBoxKeepTheirOrder();

private:
    static bool printEnded(const RecordingView& view);
    // The lines of one data event on the port.
    static ByteChunks cutLines(SerialPort& port);
    std::unique_ptr<LinkFixture> f;
};

// --- Line cutting --------------------------------------------------------

ByteChunks TestReplyParser::cutLines(SerialPort& port)
{
    // A new cutter stands for a new data event. The first line it gives comes without its line
    // end, which follows as a line of its own, while later lines keep theirs. The loop ends when
    // no complete line is left, and the unfinished rest stays in the port for the next event.
    ReplyLineCutter cutter(port);
    ByteChunks cut;
    QByteArray line;
    while (cutter.next(line))
        cut.append(line);
    return cut;
}

// For "ok\r\nok\r\n" the first line is cut before its line feed, giving "ok\r" and then "\n",
// while the second keeps both and gives "ok\r\n". A carriage return with no line feed after it
// ends a line too: "d\r\re" gives "d\r" and "\r" and leaves "e", which has no line end yet.
void TestReplyParser::cutsLinesByteExactly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ByteChunks>("lines");
    QTest::addColumn<QByteArray>("left");

    QTest::newRow("ok, report, start of the next")
        << QByteArray("ok\nT:20.0 /0.0 B:21.0 /0.0 T0:20.0 /0.0\nX:")
        << ByteChunks { "ok", "\n", "T:20.0 /0.0 B:21.0 /0.0 T0:20.0 /0.0\n" } << QByteArray("X:");
    QTest::newRow("leading line feed")
        << QByteArray("\nok\n") << ByteChunks { "", "\n", "ok\n" } << QByteArray();
    QTest::newRow("carriage return stays in the line")
        << QByteArray("ok\r\nok\r\n") << ByteChunks { "ok\r", "\n", "ok\r\n" } << QByteArray();
    QTest::newRow("no line feed") << QByteArray("ok") << ByteChunks {} << QByteArray("ok");
    QTest::newRow("carriage return alone ends a line")
        << QByteArray("ok\rok\r") << ByteChunks { "ok", "\r", "ok\r" } << QByteArray();
    QTest::newRow("CR and LF endings mixed")
        << QByteArray("a\rb\r\nc\nd\r\re") << ByteChunks { "a", "\r", "b\r\n", "c\n", "d\r", "\r" }
        << QByteArray("e");
    // The lengths are given because a QByteArray made from a plain string literal would stop at
    // the NUL: "a\0b\n\x80\xff\n" is 7 bytes, and without the 7 only "a" would be sent.
    QTest::newRow("NUL and high bytes are plain bytes")
        << QByteArray("a\0b\n\x80\xff\n", 7) << ByteChunks { QByteArray("a\0b", 3), "\n", "\x80\xff\n" }
        << QByteArray();
    // A run with no line end is cut at maxLineLength, so the 100 bytes beyond it wait in the port.
    // When a line feed does follow, those 100 bytes are already a later line and keep it, so no
    // separate "\n" line appears.
    const QByteArray run(ReplyLineCutter::maxLineLength + 100, 'A');
    QTest::newRow("a run past the longest line")
        << run << ByteChunks { run.left(ReplyLineCutter::maxLineLength) } << run.right(100);
    QTest::newRow("a long run before a line feed")
        << run + "\nok\n"
        << ByteChunks { run.left(ReplyLineCutter::maxLineLength), run.right(100) + "\n", "ok\n" }
        << QByteArray();
}

void TestReplyParser::cutsLinesByteExactly()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ByteChunks, lines);
    QFETCH(QByteArray, left);

    SerialPort port; // a byte source of its own, no parser attached
    port.receiveForTest(bytes);
    QCOMPARE(cutLines(port), lines);
    QCOMPARE(port.lookahead(), left);
}

// The carriage return came last in one read and its line feed first in
// the next: one line end, not two.
void TestReplyParser::crlfSplitBetweenTwoReadsIsOneLineEnd()
{
    // Both reads go through this one port but through two cutters, as cutLines makes its own. That
    // the last read ended in a carriage return must therefore be remembered beyond the life of a
    // cutter.
    SerialPort port;
    port.receiveForTest("echo\nok\r");
    QCOMPARE(cutLines(port), (ByteChunks { "echo", "\n", "ok\r" }));

    port.receiveForTest("\necho:next\n");
    // The line feed that completes the earlier "ok\r" is dropped, not given as an empty line. The
    // text after it then counts as a later line of the event and keeps its own line feed.
    QCOMPARE(cutLines(port), ByteChunks { "echo:next\n" });
    QCOMPARE(port.lookahead(), QByteArray());

    // A line feed that a later line brings is its own again.
    port.receiveForTest("\nok\n");
    QCOMPARE(cutLines(port), (ByteChunks { "", "\n", "ok\n" }));
}

// The limit of four bytes applies to a line as it was cut. "ok\r\n" opening an event is cut into 3
// bytes and 1 byte, and neither is logged; after "echo\n" it stays whole at 4 bytes and is. The
// terminal adds a line feed to whatever it echoes, so a later line shows two, while the log entry
// ends in one.
void TestReplyParser::echoesAndLogsLinesOfFourBytesOrMore_data()
{
    QTest::addColumn<ByteChunks>("events");
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<QString>("terminal");

    const QString report = "T:20.0 /0.0 B:21.0 /0.0 T0:20.0 /0.0\n";
    QTest::newRow("ok, report, start of the next")
        << ByteChunks { "ok\nT:20.0 /0.0 B:21.0 /0.0 T0:20.0 /0.0\nX:" }
        << QStringList { "Received: " + report } << report + "\n";
    QTest::newRow("ok CRLF as first line: 3 bytes") << ByteChunks { "ok\r\n" } << QStringList {} << QString();
    QTest::newRow("ok CRLF as later line: 4 bytes")
        << ByteChunks { "echo\nok\r\n" } << QStringList { "Received: echo\n", "Received: ok\r\n" }
        << QString("echo\nok\r\n\n");
    QTest::newRow("ok LF is 3 bytes")
        << ByteChunks { "wait\nok\n" } << QStringList { "Received: wait\n" } << QString("wait\n");
    // "X:1" has no line end and waits in the port. The second event completes it to "X:10.00
    // Y:2.00", so one joined line is logged instead of two fragments with wrong numbers.
    QTest::newRow("a line split across two events")
        << ByteChunks { "X:1", "0.00 Y:2.00\nok\n" } << QStringList { "Received: X:10.00 Y:2.00\n" }
        << QString("X:10.00 Y:2.00\n");
    QTest::newRow("first line of four bytes without its line feed")
        << ByteChunks { "echo\n" } << QStringList { "Received: echo\n" } << QString("echo\n");
}

void TestReplyParser::echoesAndLogsLinesOfFourBytesOrMore()
{
    QFETCH(ByteChunks, events);
    QFETCH(QStringList, logged);
    QFETCH(QString, terminal);

    // Without this flag the terminal text would stay empty in every row, since lines are echoed
    // just while the terminal is open. The log does not depend on it.
    Globals::commWindowVisible = true;
    for (const QByteArray& bytes : events)
        LinkFixture::receive(bytes);
    QCOMPARE(receivedLog(), logged);
    QCOMPARE(f->view.terminal, terminal);
}

void TestReplyParser::echoNeedsTheTerminalOpen()
{
    LinkFixture::receive("wait\necho:busy\n");
    QCOMPARE(f->view.terminal, QString());
    QCOMPARE(receivedLog(), (QStringList { "Received: wait\n", "Received: echo:busy\n" }));
}

void TestReplyParser::eventWithoutLineFeedHandlesNothing()
{
    // The wait is armed by hand so that its ending would show. An "ok" whose line is not finished
    // must neither stop it nor start polling, because the rest of the line may still change what
    // it says.
    f->link().TimeoutTimer().setPeriod(45000);
    f->link().TimeoutTimer().setMode(Mode::Single);
    LinkFixture::receive("ok T:20.0 /0.0");
    QCOMPARE(f->link().TimeoutTimer().mode(), Mode::Single);
    QCOMPARE(f->link().MonitorTimer().mode(), Mode::Off);
    QVERIFY(f->view.calls.isEmpty());
    QCOMPARE(f->link().Serial1().lookahead(), QByteArray("ok T:20.0 /0.0"));
}

// A line that begins with "ok", and the boot line, answer a query. "SD card ok" holds the same two
// letters but is a message of its own; taking it for an answer would end the wait while the real
// "ok" is still to come.
void TestReplyParser::linesSettleTheReplyDeadline_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("answers");
    QTest::newRow("ok") << QByteArray("ok\n") << true;
    QTest::newRow("ok glued to a report") << QByteArray("ok T:20.0 /0.0 B:21.0 /0.0 T0:20.0 /0.0\n") << true;
    QTest::newRow("the boot line") << QByteArray("start\n") << true;
    // The first line is empty, the second the bare line feed.
    QTest::newRow("an empty line") << QByteArray("\n") << false;
    QTest::newRow("busy") << QByteArray("echo:busy: processing\n") << false;
    QTest::newRow("a report while heating")
        << QByteArray("T:180.3 /200.0 B:60.0 /60.0 @:127 B@:0 W:?\n") << false;
    QTest::newRow("SD card ok") << QByteArray("SD card ok\n") << false;
    QTest::newRow("halted") << QByteArray("Error:Printer halted. kill() called!\n") << false;
}

// An answer ends the wait for one; any other line shows the printer alive
// and starts a running wait afresh, with its period, and never starts one.
void TestReplyParser::linesSettleTheReplyDeadline()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, answers);
    platform::Timer& deadline = f->link().TimeoutTimer();
    deadline.setPeriod(45000);
    deadline.setMode(Mode::Single);
    // This lets 100 ms of the wait pass. A wait not started afresh would have at most 44900 ms
    // left and fail the check for more than 44950 below; a restarted one passes if the check
    // follows within 50 ms.
    QTest::qSleep(100);

    LinkFixture::receive(bytes);

    if (answers) {
        QCOMPARE(deadline.mode(), Mode::Off);
    } else {
        QCOMPARE(deadline.mode(), Mode::Single);
        QCOMPARE(deadline.period(), 45000);
        QVERIFY2(
            deadline.remainingTime() > 45000 - 50, qPrintable(QString::number(deadline.remainingTime())));
    }

    // With no wait running, the same bytes must leave the timer off. Otherwise a line the printer
    // sends unasked would start a time-out for a query that nobody made.
    deadline.setMode(Mode::Off);
    LinkFixture::receive(bytes);
    QCOMPARE(deadline.mode(), Mode::Off);
}

void TestReplyParser::okResumesPolling_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("resumes");
    QTest::newRow("ok") << QByteArray("ok\n") << true;
    QTest::newRow("capitals") << QByteArray("OK\n") << true;
    QTest::newRow("glued to a report") << QByteArray("ok T:20.0 /0.0 B:21.0 /0.0 T0:20.0 /0.0\n") << true;
    QTest::newRow("SD card ok") << QByteArray("SD card ok\n") << false;
    QTest::newRow("no ok") << QByteArray("echo:busy processing\n") << false;
}

// Polling is off in a fresh fixture, so Mode::Multiple can come from nothing but the received
// line. The comparison ignores case, and "ok" has to stand at the start of the line.
void TestReplyParser::okResumesPolling()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, resumes);
    LinkFixture::receive(bytes);
    QCOMPARE(f->link().MonitorTimer().mode(), resumes ? Mode::Multiple : Mode::Off);
}

void TestReplyParser::acknowledgementsCountTheLinesAnswered()
{
    SimulatedPrinter sim;
    QVERIFY(connectTo(sim));
    SerialPort& port = f->link().Serial1();
    // The boot banner answers no line.
    QCOMPARE(port.linesWritten(), 0);
    QCOMPARE(port.linesAcknowledged(), 0);

    // One line, then two in one write; "SD card ok" answers nothing, its
    // own "ok" does, as does an "ok" glued to a report.
    sim.setReplyDelay("M21", 300);
    QVERIFY(Globals::serialWrite(QStringLiteral("M21\n"), 45));
    QVERIFY(Globals::serialWrite(QStringLiteral("M105\nM114\n"), 45));
    QCOMPARE(port.linesWritten(), 3);
    QCOMPARE(port.linesAcknowledged(), 0);
    QVERIFY(QTest::qWaitFor([&] { return port.linesAcknowledged() == 3; }, 5000));
    QTest::qWait(50);
    QCOMPARE(port.linesAcknowledged(), 3);

    // An "ok" that answers no line stands for none still to come.
    LinkFixture::receive("ok\n");
    // Had this "ok" been counted, the total would be 4 and M400, the fourth line written, would
    // look answered before the printer had replied to it.
    QCOMPARE(port.linesAcknowledged(), 3);
    QVERIFY(Globals::serialWrite(QStringLiteral("M400\n"), 45));
    QCOMPARE(port.linesAcknowledged(), 3);
    QVERIFY(QTest::qWaitFor([&] { return port.linesAcknowledged() == 4; }, 5000));

    // A port opened anew starts counting again.
    port.close();
    // Both counts must go back to zero together. If just one did, written and acknowledged lines
    // would never match again, and code that waits for them to be equal would be misled.
    QVERIFY(port.open());
    QCOMPARE(port.linesWritten(), 0);
    QCOMPARE(port.linesAcknowledged(), 0);
}

// --- Connection ------------------------------------------------------------

void TestReplyParser::startConnects_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("connects");
    QTest::newRow("start") << QByteArray("start\n") << true;
    QTest::newRow("capitals") << QByteArray("START\n") << true;
    QTest::newRow("as a later line") << QByteArray("echo:boot\nstart\n") << true;
    QTest::newRow("restart") << QByteArray("echo: restart\n") << false;
    QTest::newRow("restart and start") << QByteArray("restart, then start\n") << false;
    QTest::newRow("no start") << QByteArray("echo:Marlin\n") << false;
    QTest::newRow("CRLF ending") << QByteArray("start\r\n") << true;
    QTest::newRow("a word holding start") << QByteArray("echo:Print started\n") << false;
    QTest::newRow("noise around the word") << QByteArray("\x01\xE0 start\x7F\t\n") << true;
    // The literal is split because a hex escape takes in all hex digits after it: written in one
    // piece, "\xFFart" would be read as the escape \xFFa followed by "rt".
    QTest::newRow("noise inside the word") << QByteArray("st\xFF"
                                                         "art\n")
                                           << false;
}

void TestReplyParser::startConnects()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, connects);
    // The search for a printer is shown as running, so that the test can see a boot line stop it
    // and any other line leave it alone.
    f->link().AutoConnectionTimer().setMode(Mode::Single);
    LinkFixture::receive(bytes);
    QCOMPARE(Globals::flagCommPortReady(), connects);
    QCOMPARE(f->link().MonitorTimer().mode(), connects ? Mode::Multiple : Mode::Off);
    QCOMPARE(f->link().AutoConnectionTimer().mode(), connects ? Mode::Off : Mode::Single);
    // The short time-out armed on connecting ends with the line itself.
    QCOMPARE(f->link().TimeoutTimer().mode(), Mode::Off);
}

// --- SD file listing -----------------------------------------------------------

void TestReplyParser::fileListing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("filesPresent");

    QTest::newRow("two files") << QByteArray(
        "Begin file list\nTEST.GCO 1234\nCUBE.GCO 99\nEnd file list\nok\n")
                               << QStringList { "TEST.GCO", "CUBE.GCO" } << true;
    QTest::newRow("empty") << QByteArray("Begin file list\nEnd file list\nok\n")
                           << QStringList { "No files to show!", "Insert SD card and click Refresh." }
                           << false;
    QTest::newRow("folder") << QByteArray("Begin file list\n/FOLDER/CUBE.GCO 99\nEnd file list\n")
                            << QStringList { "/FOLDER/CUBE.GCO" } << true;
    QTest::newRow("CRLF endings") << QByteArray("Begin file list\r\nCUBE.GCO\r\nA.G\r\nEnd file list\r\n")
                                  << QStringList { "CUBE.GCO", "A.G" } << true;
    QTest::newRow("Latin-1 bytes kept") << QByteArray("Begin file list\nW\xfcRFEL.GCO 10\nEnd file list\n")
                                        << QStringList { QString::fromLatin1("W\xfcRFEL.GCO") } << true;
    // A listed line becomes a row when it holds a name ending as the accepted ones here do, .GCO
    // or .G. README.TXT gives none, so the result is that of an empty card: the two hint rows and
    // no files present.
    QTest::newRow("lines without a name")
        << QByteArray("Begin file list\nREADME.TXT 5\nEnd file list\n")
        << QStringList { "No files to show!", "Insert SD card and click Refresh." } << false;
}

void TestReplyParser::fileListing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);
    QFETCH(bool, filesPresent);
    // The old row and the inverted flag make sure that the outcome comes from this listing. A
    // begin line that failed to clear the list, or an end line that failed to set the flag, would
    // show up in each row.
    f->view.fileRows = QStringList { "OLD.GCO" };
    Globals::SDFilesPresent = !filesPresent;
    LinkFixture::receive(bytes);
    QCOMPARE(f->view.fileRows, rows);
    QCOMPARE(Globals::SDFilesPresent, filesPresent);
    QCOMPARE(Globals::ReceivingFiles, false);
}

void TestReplyParser::endOfListingWithoutBeginKeepsTheRows()
{
    f->view.fileRows = QStringList { "CUBE.GCO" };
    // An end line whose begin line was lost must neither clear the rows nor put the hint rows in
    // their place.
    LinkFixture::receive("End file list\n");
    QCOMPARE(f->view.fileRows, QStringList { "CUBE.GCO" });
    QVERIFY(Globals::SDFilesPresent);
}

void TestReplyParser::fileNamedStartDoesNotConnect()
{
    // Between the begin and end lines a name is a row and nothing else. Were START.GCO taken for
    // the boot line, refreshing the file list would connect the printer anew and start polling.
    LinkFixture::receive("Begin file list\nSTART.GCO 100\nEnd file list\n");
    QCOMPARE(f->view.fileRows, QStringList { "START.GCO" });
    QVERIFY(!Globals::flagCommPortReady());
    QCOMPARE(f->link().MonitorTimer().mode(), Mode::Off);
    QVERIFY(f->recorder.messages.isEmpty());
}

void TestReplyParser::openFailedShowsItsMessage()
{
    // The reply raises one box, and the "ok" after it adds no second message.
    LinkFixture::receive("open failed, File: cube.gco.\nok\n");
    QCOMPARE(f->recorder.messages,
        QStringList { "File selection failed!  Please go back and click Refresh and try again." });
}

// --- Temperatures ----------------------------------------------------------------

void TestReplyParser::temperatureReportCallsSettersInOrder()
{
    // With this flag set, the ChangeFilamentExtruder display is written along with the heating and
    // print displays.
    Globals::changeFilamentWindowVisible = true;
    LinkFixture::receive("\nok T:181.0 /220.0 B:60.0 /70.0 T0:181.0 /220.0 @:0 B@:0\n");
    // The extruder's current value comes before its target, and the extruder before the bed. The
    // heating and print displays appear twice for the extruder, and updateAllTemps comes last,
    // once the values are stored. The comparison is exact, so a call added, dropped or moved in a
    // setter fails here.
    const QStringList expected {
        "text T0CurrentLabel=Extruder now at 181 °C",
        "display HeatingExtruder",
        "display PrintExtruder",
        "display ChangeFilamentExtruder",
        "display HeatingExtruder",
        "display PrintExtruder",
        "text HeatExtruderButton=Heat Extruder to 220 °C (On)",
        "display HeatingBed",
        "display PrintBed",
        "text BedCurrentLabel=Platform now at 60 °C",
        "text HeatPlatformButton=Heat Build Platform to 70 °C (On)",
        "updateAllTemps",
    };
    QCOMPARE(f->view.calls, expected);
    QCOMPARE(Globals::T0Current(), 181);
    QCOMPARE(Globals::T0Set(), 220);
    QCOMPARE(Globals::BedCurrent(), 60);
    QCOMPARE(Globals::BedSet(), 70);
}

void TestReplyParser::temperatureGateOverTwoReports_data()
{
    addTemperatureGateRows();
}

void TestReplyParser::temperatureGateOverTwoReports()
{
    QFETCH(int, target);
    QFETCH(int, current);
    QFETCH(bool, printing);
    QFETCH(bool, opens);
    Globals::flagPrinting = printing;
    // arg() replaces every occurrence of its marker, so the current value fills both T: and T0:,
    // and the target both slashes. With 181 and 220 the report reads "T:181.0 /220.0" and
    // "T0:181.0 /220.0".
    const QByteArray report = QStringLiteral("ok T:%1.0 /%2.0 B:60.0 /70.0 T0:%1.0 /%2.0 @:0\n")
                                  .arg(current)
                                  .arg(target)
                                  .toLatin1();

    // The first report's target is stored after its temperature: the gate
    // still sees the old target of 0.
    LinkFixture::receive(report);
    QVERIFY(!f->view.isItemEnabled(Item::PrintNowButton));
    QVERIFY(!f->view.isItemEnabled(Item::NextButton));

    LinkFixture::receive(report);
    QCOMPARE(f->view.isItemEnabled(Item::PrintNowButton), opens);
    QCOMPARE(f->view.isItemEnabled(Item::NextButton), opens);
}

void TestReplyParser::coolingLeavesTheGateOpen()
{
    // Two reports are needed to open the gate: the first stores the target of 220 after its
    // temperature was judged, and the second is judged against it.
    LinkFixture::receive("ok T:200.0 /220.0 B:60.0 /70.0 T0:200.0 /220.0 @:0\n"
                         "ok T:200.0 /220.0 B:60.0 /70.0 T0:200.0 /220.0 @:0\n");
    QVERIFY(f->view.isItemEnabled(Item::PrintNowButton));
    // Clearing the calls limits the search below to the cooling report. It must not touch the
    // buttons at all, not even to enable them again.
    f->view.calls.clear();
    LinkFixture::receive("ok T:20.0 /0.0 B:20.0 /0.0 T0:20.0 /0.0 @:0\n");
    QVERIFY(f->view.isItemEnabled(Item::PrintNowButton));
    QVERIFY(f->view.isItemEnabled(Item::NextButton));
    QVERIFY(!f->view.calls.join('|').contains("enabled"));
}

void TestReplyParser::temperatureReportWithoutSlashSetsOnlyCurrents()
{
    // Targets other than zero are set first, so that a report without a slash would be caught
    // resetting them. The button texts stay unwritten because they go with the targets, not with
    // the current values.
    Globals::mT0Set = 220;
    Globals::mBedSet = 70;
    LinkFixture::receive("T:205.0 E:0 B:60.0\n");
    QCOMPARE(Globals::T0Current(), 205);
    QCOMPARE(Globals::BedCurrent(), 60);
    QCOMPARE(Globals::T0Set(), 220);
    QCOMPARE(Globals::BedSet(), 70);
    QVERIFY(!f->view.texts.contains(Item::HeatExtruderButton));
    QVERIFY(!f->view.texts.contains(Item::HeatPlatformButton));
}

void TestReplyParser::secondExtruderReport()
{
    LinkFixture::receive("ok T:20.0 /0.0 B:21.0 /0.0 T0:20.0 /0.0 T1:25.0 /0.0 @:0\n");
    QVERIFY(Globals::T1Present());
    QCOMPARE(f->view.texts.value(Item::T1CurrentLabel), QString("Extruder 2 now 25 °C"));
    QCOMPARE(Globals::mT1Set, 0);
}

// --- Position and Z offset -----------------------------------------------------------

void TestReplyParser::positionReportWritesTheFoundLabelsInOrder_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<double>("e");
    QTest::newRow("M114") << QByteArray("X:10.00 Y:-20.50 Z:5.00 E:1.25 Count X:800 Y:-1640 Z:2000\n")
                          << QStringList { "text XPositionLabel=10.00 X", "text YPositionLabel=-20.50 Y",
                                 "text ZPositionLabel=5.00 Z" }
                          << 1.25;
    // The labels drop the zero before the decimal point but keep the sign: 0.50 becomes ".50" and
    // -0.50 becomes "-.50". E has no label here and is checked through EPosition.
    QTest::newRow("zero") << QByteArray("X:0.00 Y:0.50 Z:-0.50 E:0.00 Count X:0 Y:40 Z:-200\n")
                          << QStringList { "text XPositionLabel=.00 X", "text YPositionLabel=.50 Y",
                                 "text ZPositionLabel=-.50 Z" }
                          << 0.0;
    QTest::newRow("one decimal") << QByteArray("X:10.0 Y:20.0 Z:5.0 E:0.0 Count X:800 Y:1600\n")
                                 << QStringList { "text XPositionLabel=1600.00 X" } << 0.0;
}

void TestReplyParser::positionReportWritesTheFoundLabelsInOrder()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, calls);
    QFETCH(double, e);
    LinkFixture::receive(bytes);
    QCOMPARE(f->view.calls, calls);
    QCOMPARE(Globals::EPosition(), e);
}

void TestReplyParser::zOffsetReport()
{
    LinkFixture::receive("echo:  M206 X0.00 Y0.00 Z-1.50\n");
    QCOMPARE(Globals::OldZOffset, -1.5);
    QCOMPARE(Globals::ZOffsetReportCount, 1);
    // The value goes to Globals and the debug output as a number, so "-1.50" is printed as -1.5.
    // No label changes.
    QCOMPARE(f->recorder.debugLines, QStringList { "Old Z Offset: -1.5" });
    QVERIFY(f->view.calls.isEmpty());
}

void TestReplyParser::zOffsetReportWithoutZ()
{
    // A report without Z must leave the stored offset and the count alone. With a value of 0.25 in
    // place, a missing Z read as 0 would be noticed.
    Globals::OldZOffset = 0.25;
    LinkFixture::receive("echo:  M206 X0.00 Y0.00\n");
    QCOMPARE(Globals::OldZOffset, 0.25);
    QCOMPARE(Globals::ZOffsetReportCount, 0);
    QVERIFY(f->recorder.debugLines.isEmpty());
}

// --- SD progress and print end ----------------------------------------------------------

bool TestReplyParser::printEnded(const RecordingView& view)
{
    const QStringList steps { "visible FileChooser=0", "visible PrintProgressPage=0", "tab 1",
        "visible FinishedPrintPage=1" };
    // The four steps must follow each other directly, with any other calls before or after them.
    // When the first step was never called, indexOf gives -1 and the print has not ended.
    const qsizetype first = view.calls.indexOf(steps.first());
    return first >= 0 && view.calls.mid(first, steps.size()) == steps;
}

void TestReplyParser::progressAndPrintEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("printing");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<double>("state");
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("bar");
    // A count too large for an int is held at the largest int, 2147483647, which a double holds
    // exactly. Such a count ends no print and leaves the bar at 0, because it says nothing about
    // the real progress.
    const double max = std::numeric_limits<int>::max();
    // The print counts as ended shortly before the last byte: 150 of 250 leaves 100 bytes and ends
    // it, 149 leaves 101 and does not. In a file of 50 bytes the whole file lies within that
    // margin, so at least one byte must have been read, or the print would end as it starts. A
    // size of 0 ends nothing and must not be divided by.
    QTest::newRow("150 of 250") << QByteArray("SD printing byte 150/250\n") << true << true << 150.0 << 250.0
                                << 60;
    QTest::newRow("149 of 250") << QByteArray("SD printing byte 149/250\n") << true << false << 149.0 << 250.0
                                << 60;
    QTest::newRow("all of it, not printing")
        << QByteArray("SD printing byte 250/250\n") << false << false << 250.0 << 250.0 << 100;
    QTest::newRow("a small file, nothing printed yet")
        << QByteArray("SD printing byte 0/50\n") << true << false << 0.0 << 50.0 << 0;
    QTest::newRow("a small file, printed")
        << QByteArray("SD printing byte 1/50\n") << true << true << 1.0 << 50.0 << 2;
    QTest::newRow("size 0") << QByteArray("SD printing byte 0/0\n") << true << false << 0.0 << 0.0 << 0;
    QTest::newRow("printed of size 0")
        << QByteArray("SD printing byte 10/0\n") << true << false << 10.0 << 0.0 << 0;
    QTest::newRow("counts beyond 32 bits")
        << QByteArray("SD printing byte 99999999999/99999999999\n") << true << false << max << max << 0;
    QTest::newRow("twenty digits") << QByteArray("SD printing byte 12345678901234567890/5\n") << true << false
                                   << max << 5.0 << 0;
}

void TestReplyParser::progressAndPrintEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, printing);
    QFETCH(bool, ends);
    QFETCH(double, state);
    QFETCH(double, size);
    QFETCH(int, bar);
    Globals::flagPrinting = printing;
    Globals::MonitorSD = true;
    LinkFixture::receive(bytes);
    QCOMPARE(Globals::SDPrintState(), state);
    QCOMPARE(Globals::SDPrintSize(), size);
    // The default of -1 tells a bar that was never written from one set to 0. The value is
    // rounded: 149 of 250 is 59.6 and shows as 60.
    QCOMPARE(f->view.barValues.value(Item::PrintingBar, -1), bar);
    QCOMPARE(printEnded(f->view), ends);
    QCOMPARE(Globals::flagPrinting, printing && !ends);
    QCOMPARE(Globals::MonitorSD, !ends);
    if (ends)
        QCOMPARE(f->view.mainTab, 1);
}

void TestReplyParser::progressLineWithOneNumber()
{
    Globals::flagPrinting = true;
    // The line brings no size, so the one from an earlier report stays in use: 150 of 1000 gives
    // 15 percent, with 850 bytes left and the print going on.
    Globals::mSDPrintSize = 1000;
    LinkFixture::receive("SD printing byte 150\n");
    QCOMPARE(Globals::SDPrintState(), 150.0);
    QCOMPARE(Globals::SDPrintSize(), 1000.0);
    QCOMPARE(f->view.barValues.value(Item::PrintingBar), 15);
    QVERIFY(Globals::flagPrinting);
}

void TestReplyParser::fileReadPastItsStartCountsAsPrinting_data()
{
    QTest::addColumn<bool>("stoppedHere");
    QTest::addColumn<int>("printedBefore");
    QTest::addColumn<int>("sizeBefore");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("printing");
    QTest::newRow("moved on") << false << 1000 << 2000000 << QByteArray("SD printing byte 2000/2000000\n")
                              << true;
    QTest::newRow("first report of the run")
        << false << 0 << 0 << QByteArray("SD printing byte 1000/2000000\n") << true;
    QTest::newRow("the same count again, heating")
        << false << 1000 << 2000000 << QByteArray("SD printing byte 1000/2000000\n") << true;
    QTest::newRow("another file") << false << 1000 << 5000 << QByteArray("SD printing byte 2000/2000000\n")
                                  << true;
    // A count of 0 means that the file was selected but not started. At 1950 of 2000, in the next
    // row, 50 bytes are left, which is within the margin where a print counts as ended, so the
    // guard is not raised for it.
    QTest::newRow("selected, not started")
        << false << 0 << 0 << QByteArray("SD printing byte 0/2000\n") << false;
    QTest::newRow("at its end") << false << 1800 << 2000 << QByteArray("SD printing byte 1950/2000\n")
                                << false;
    QTest::newRow("counts beyond 32 bits")
        << false << 1000 << 2000000 << QByteArray("SD printing byte 99999999999/2000000\n") << false;
    QTest::newRow("stopped here: the same count again")
        << true << 1000 << 2000000 << QByteArray("SD printing byte 1000/2000000\n") << false;
    QTest::newRow("stopped here: read on past the stop")
        << true << 1000 << 2000000 << QByteArray("SD printing byte 1400/2000000\n") << false;
}

// A print the program did not start, or whose guard a reconnection cleared,
// is guarded again as soon as the printer reports it under way, unless the
// program stopped it.
void TestReplyParser::fileReadPastItsStartCountsAsPrinting()
{
    QFETCH(bool, stoppedHere);
    QFETCH(int, printedBefore);
    QFETCH(int, sizeBefore);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, printing);
    // The members are written directly to stand for an earlier report without sending one, which
    // could raise the guard by itself. flagPrinting is left as the fixture sets it, so a true
    // value comes from the report under test.
    Globals::printStoppedSincePrintNow = stoppedHere;
    Globals::mSDPrintState = printedBefore;
    Globals::mSDPrintSize = sizeBefore;
    LinkFixture::receive(bytes);
    QCOMPARE(Globals::flagPrinting, printing);
    QVERIFY(!printEnded(f->view));
    QVERIFY(f->recorder.messages.isEmpty());
}

// "Cancel Print" and the cold pause drop the guard while the poll's last
// report may still be on its way, and a printer may read a block or two
// past its pause: no report raises the guard again, not even after the
// printer connects anew.
void TestReplyParser::printStoppedHereStaysStopped()
{
    Globals::flagPrinting = true;
    LinkFixture::receive("SD printing byte 1000/2000000\n");
    QVERIFY(Globals::flagPrinting);

    // Dropping the guard alone would not hold: the next report, 2000 of 2000000, looks like a
    // print under way and would raise it again. The second flag is what prevents that.
    Globals::flagPrinting = false;
    Globals::printStoppedSincePrintNow = true;
    LinkFixture::receive("SD printing byte 2000/2000000\n");
    QVERIFY(!Globals::flagPrinting);
    LinkFixture::receive("SD printing byte 2000/2000000\n");
    QVERIFY(!Globals::flagPrinting);

    // Connecting must not clear the stopped flag. If it did, the report of byte 3000 would bring
    // back the guard for a print that was stopped here.
    LinkFixture::receive("start\n");
    QVERIFY(Globals::flagCommPortReady());
    LinkFixture::receive("SD printing byte 3000/2000000\n");
    QVERIFY(!Globals::flagPrinting);
    QVERIFY(!printEnded(f->view));
}

void TestReplyParser::donePrintingEndsOnlyWhilePrinting()
{
    // While nothing is printing, the line is just logged: no finished page appears and the
    // monitoring of the card goes on.
    Globals::MonitorSD = true;
    LinkFixture::receive("Done printing file\n");
    QVERIFY(!printEnded(f->view));
    QVERIFY(Globals::MonitorSD);
    QCOMPARE(receivedLog(), QStringList { "Received: Done printing file\n" });

    Globals::flagPrinting = true;
    LinkFixture::receive("Done printing file\n");
    QVERIFY(printEnded(f->view));
    QVERIFY(!Globals::flagPrinting);
    QVERIFY(!Globals::MonitorSD);
}

// --- Re-entry ------------------------------------------------------------------------

void TestReplyParser::bytesArrivingDuringAMessageBoxKeepTheirOrder()
{
    // The first line raises the message box while the second still waits unread. The later bytes
    // arrive at that moment, so handling them at once could put "arrived later" ahead of "first
    // line".
    const QByteArray before = "open failed, File: cube.gco.\necho:first line\n";
    const QByteArray during = "echo:arrived later\nok T:30.0 /0.0 B:20.0 /0.0 T0:30.0 /0.0\nX:";
    Globals::commWindowVisible = true;

    // All bytes there at once: the box does not bring in anything.
    LinkFixture::receive(before + during);
    // These are copies, because the fixture that holds the originals is about to be replaced. They
    // are the reference that the second run must match.
    const QStringList log = receivedLog();
    const QStringList calls = f->view.calls;
    const QString terminal = f->view.terminal;
    QCOMPARE(log.size(), 4);

    // The rest arrives, and raises its own data event, while the box is up.
    f.reset();
    // The old fixture was reset first because make_unique builds the new one before the pointer
    // lets go of the old, and two fixtures would then exist at once.
    f = std::make_unique<LinkFixture>();
    Globals::commWindowVisible = true;
    int nested = 0;
    f->recorder.onMessage = [&](const QString&) {
        ++nested;
        LinkFixture::receive(during);
    };
    LinkFixture::receive(before);
    // Shows that the box did come up, and once. Without this check, a run in which the later bytes
    // were never sent would be judged by the comparisons alone.
    QCOMPARE(nested, 1);
    QCOMPARE(receivedLog(), log);
    QCOMPARE(f->view.calls, calls);
    QCOMPARE(f->view.terminal, terminal);
    // The unfinished "X:" must still wait in the port, neither lost nor handled when the nested
    // event returned.
    QCOMPARE(f->link().Serial1().lookahead(), QByteArray("X:"));
}

// The view is a recording one, so no GUI application is needed. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestReplyParser)
#include "tst_replyparser.moc"
