/*
 * Checks the simulated printer from the outside, through a real QSerialPort on its
 * pseudo-terminal. init() builds a fresh simulator and host for each test and each data row, so no
 * state carries over. A typical test sets the printer's state, opens the port without the banner,
 * writes commands and compares the whole conversation that comes back. Both ends live in one
 * thread, so bytes only move while the event loop runs, which is what the QTRY macros do as they
 * wait.
 */
#include "sim/SimulatedPrinter.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

// An upper limit, not a pause: the QTRY macros return as soon as their condition holds. It has to
// stay well above the reply delays the tests set, the longest of which is 300 ms.
constexpr int kTimeout = 3000;

// The application's side: a real serial port on the simulator's device that
// keeps every chunk it read.
class Host {
public:
    explicit Host(const QString& path)
    {
        port.setPortName(path);
        port.setBaudRate(115200);
        QObject::connect(&port, &QSerialPort::readyRead, [this] {
            const QByteArray chunk = port.readAll();
            // An empty read is left out so that chunks counts real arrivals; the chunking tests
            // compare its size.
            if (!chunk.isEmpty()) {
                chunks.append(chunk);
                bytes += chunk;
            }
        });
    }

    bool open() { return port.open(QIODevice::ReadWrite); }
    void write(const QByteArray& data)
    {
        port.write(data);
        // Only hands the bytes to the device. The simulator reads them when the test next runs the
        // event loop, so a check right after this call would come too early.
        port.waitForBytesWritten(kTimeout);
    }
    QStringList lines() const
    {
        QStringList result;
        // "ok\nT:2" splits into "ok" and "T:2", and the unfinished "T:2" is dropped below.
        // Splitting empty input still gives one empty element, so removeLast() has something to
        // remove and the result is an empty list.
        for (const QByteArray& line : bytes.split('\n'))
            result.append(QString::fromLatin1(line));
        result.removeLast(); // what follows the last line feed
        return result;
    }
    void clear()
    {
        chunks.clear();
        bytes.clear();
    }

    QSerialPort port;
    QList<QByteArray> chunks;
    QByteArray bytes;
};

// The M105 answer of a printer nobody has changed: 20 degrees everywhere and no targets.
const QString kReport = QStringLiteral("ok T:20.0 /0.0 B:20.0 /0.0 T0:20.0 /0.0 @:0 B@:0");

} // namespace

class SimulatorTest : public QObject {
    Q_OBJECT

private:
    // Declared before the host so that it is destroyed after it; cleanup() keeps the same order.
    std::unique_ptr<SimulatedPrinter> sim;
    std::unique_ptr<Host> host;

    // Opens the port without the banner, so replies start with the first answer.
    void openQuiet()
    {
        // Has to come before the open, because the simulator decides about the banner at the
        // moment it notices the port.
        sim->setStartOnOpen(false);
        QVERIFY(host->open());
        // The simulator polls for the open, so it lags behind open(). Waiting here means its open
        // handling is over before the test changes modes or sends lines.
        QTRY_VERIFY_WITH_TIMEOUT(sim->isPortOpen(), kTimeout);
    }
    // Everything sent so far has been answered once the marker line is back.
    void waitForMarker()
    {
        // The marker takes the same queue as the replies and so comes out behind those already
        // queued. It also passes the silent flag, which lets a test show that nothing came before
        // it.
        sim->sendLine("marker");
        QTRY_VERIFY_WITH_TIMEOUT(
            host->bytes.endsWith("marker\n") || host->bytes.endsWith("marker\r\n"), kTimeout);
    }

private slots:
    void init()
    {
        sim = std::make_unique<SimulatedPrinter>();
        QVERIFY(sim->isValid());
        QVERIFY(sim->path().startsWith("/dev/pts/"));
        host = std::make_unique<Host>(sim->path());
    }
    void cleanup()
    {
        // The port closes while its device still exists; the other way round the host would see
        // the device vanish.
        host.reset();
        sim.reset();
    }

    void bannerOnOpen()
    {
        QVERIFY(host->open());
        // Each banner line goes out in its own write, so the first read may hold only some of
        // them. Waiting for a count keeps the SD card check from running too early.
        QTRY_VERIFY_WITH_TIMEOUT(host->lines().size() >= 5, kTimeout);
        QCOMPARE(host->lines().first(), QStringLiteral("start"));
        QVERIFY(host->lines().contains("echo:SD card ok"));
    }

    void bannerAgainAfterReopen()
    {
        QVERIFY(host->open());
        QTRY_VERIFY_WITH_TIMEOUT(host->lines().contains("start"), kTimeout);
        host->port.close();
        // The simulator must notice the close before the port opens again. A close and reopen
        // between two of its polls would look like one unbroken open, and no second banner would
        // come.
        QTRY_VERIFY_WITH_TIMEOUT(!sim->isPortOpen(), kTimeout);
        host->clear();
        QVERIFY(host->open());
        QTRY_VERIFY_WITH_TIMEOUT(!host->lines().isEmpty(), kTimeout);
        QCOMPARE(host->lines().first(), QStringLiteral("start"));
    }

    void bannerOnDemandOnly()
    {
        openQuiet();
        host->write("M105\n");
        // Comparing the whole list also shows that no banner came before the report.
        QTRY_COMPARE_WITH_TIMEOUT(host->lines(), QStringList { kReport }, kTimeout);
        sim->sendStart();
        QTRY_VERIFY_WITH_TIMEOUT(host->lines().size() >= 2, kTimeout);
        QCOMPARE(host->lines().at(1), QStringLiteral("start"));
    }

    void recordsExactBytesAndAnswersTemperature()
    {
        openQuiet();
        QSignalSpy lineSpy(sim.get(), &SimulatedPrinter::lineReceived);
        host->write("M105\n");
        QTRY_COMPARE_WITH_TIMEOUT(sim->received(), QByteArray("M105\n"), kTimeout);
        // No wait is needed here: the simulator records the bytes and handles the complete lines
        // in the same call, so both are up to date once received() matches.
        QCOMPARE(sim->receivedLines(), QStringList { "M105" });
        QCOMPARE(lineSpy.size(), 1);
        QCOMPARE(lineSpy.first().first().toByteArray(), QByteArray("M105"));
        QTRY_COMPARE_WITH_TIMEOUT(host->bytes, (kReport + "\n").toLatin1(), kTimeout);
    }

    void recordsCarriageReturnsAndPartialLines()
    {
        openQuiet();
        host->write("G90\r\nM1");
        QTRY_COMPARE_WITH_TIMEOUT(sim->received(), QByteArray("G90\r\nM1"), kTimeout);
        // The input is cut at the line feed only: "G90\r" is complete and keeps its carriage
        // return, while "M1" waits for the rest.
        QCOMPARE(sim->receivedLines(), QStringList { "G90\r" });
        sim->clearReceived();
        host->write("14\n");
        // A line counts when its line feed arrives, even if it began before the clear.
        QTRY_COMPARE_WITH_TIMEOUT(sim->receivedLines(), QStringList { "M114" }, kTimeout);
        // The clear emptied the record but not the unfinished "M1", so the line reads "M114"
        // although only "14\n" was recorded since.
        QCOMPARE(sim->received(), QByteArray("14\n"));
        QTRY_VERIFY_WITH_TIMEOUT(
            host->lines().contains("X:0.00 Y:0.00 Z:0.00 E:0.00 Count X:0 Y:0 Z:0"), kTimeout);
    }

    void listsSdCard()
    {
        sim->setSdFiles({ { "CUBE.GCO", 1234 }, { "LEVEL.GCO", 99 } });
        openQuiet();
        host->write("M20\n");
        const QStringList expected { "Begin file list", "CUBE.GCO 1234", "LEVEL.GCO 99", "End file list",
            "ok" };
        QTRY_COMPARE_WITH_TIMEOUT(host->lines(), expected, kTimeout);
        // The extra parentheses keep the macro from taking the comma inside the braces as an
        // argument separator.
        QCOMPARE(sim->sdFileNames(), (QStringList { "CUBE.GCO", "LEVEL.GCO" }));
    }

    void replies_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("expected");

        // The part of the M503 answer that stays the same, up to the heading of the offset. The
        // M206 line is added by the row, since its value depends on the commands.
        const QString m503Head = "echo:Steps per unit:\n"
                                 "echo:  M92 X80.00 Y80.00 Z400.00 E93.00\n"
                                 "echo:Maximum feedrates (mm/s):\n"
                                 "echo:  M203 X300.00 Y300.00 Z5.00 E25.00\n"
                                 "echo:Home offset (mm)";
        const QStringList head = m503Head.split('\n');

        QTest::newRow("targets") << QStringList { "M104 S220", "M140 S60",
            "M105" } << QStringList { "ok", "ok", "ok T:20.0 /220.0 B:20.0 /60.0 T0:20.0 /220.0 @:0 B@:0" };
        // The later M109 replaces the 205.5 set by M104. M109 and M190 set their targets and
        // answer at once here, without waiting for the heat.
        QTest::newRow("targets with tool and wait")
            << QStringList { "M104 T0 S205.5", "M190 S55", "M109 S210", "M105" }
            << QStringList { "ok", "ok", "ok", "ok T:20.0 /210.0 B:20.0 /55.0 T0:20.0 /210.0 @:0 B@:0" };
        // The counts are the position times the steps per unit that M503 reports: X 10 x 80 = 800,
        // Y 20.5 x 80 = 1640, Z 1.25 x 400 = 500.
        QTest::newRow("absolute move")
            << QStringList { "G90", "G1 F3000 X10 Y20.5 Z1.25 E2", "M114" }
            << QStringList { "ok", "ok", "X:10.00 Y:20.50 Z:1.25 E:2.00 Count X:800 Y:1640 Z:500", "ok" };
        // Two relative moves of 5 add up to X 10. After G90 the Y3 is absolute again, and axes a
        // move does not name keep their place.
        QTest::newRow("relative move")
            << QStringList { "G91", "G1 F250 X5", "G1 X5 Z-0.5 E-50", "G90", "G1 Y3", "M114" }
            << QStringList { "ok", "ok", "ok", "ok", "ok",
                   "X:10.00 Y:3.00 Z:-0.50 E:-50.00 Count X:800 Y:240 Z:-200", "ok" };
        QTest::newRow("home one axis")
            << QStringList { "G1 X10 Y10 Z10", "G28 X", "M114" }
            << QStringList { "ok", "ok", "X:0.00 Y:10.00 Z:10.00 E:0.00 Count X:0 Y:800 Z:4000", "ok" };
        // G28 without axes homes X, Y and Z but leaves the extruder at 4.
        QTest::newRow("home all") << QStringList { "G1 X10 Y10 Z10 E4", "G28",
            "M114" } << QStringList { "ok", "ok", "X:0.00 Y:0.00 Z:0.00 E:4.00 Count X:0 Y:0 Z:0", "ok" };
        // The + binds tighter than <<, so the three lists are joined first and go in as one
        // column.
        QTest::newRow("offset stored and reported") << QStringList { "M206 Z-1.5", "M500", "M503" }
                                                    << QStringList { "ok", "echo:Settings Stored", "ok" }
                + head + QStringList { "echo:  M206 X0.00 Y0.00 Z-1.50", "ok" };
        QTest::newRow("card init and release") << QStringList { "M21",
            "M22" } << QStringList { "echo:SD card ok", "ok", "echo:SD card released", "ok" };
        // The answer carries the name as the card holds it, not as the command spelled it.
        QTest::newRow("select ignores case")
            << QStringList { "M23 cube.gco" }
            << QStringList { "File opened: CUBE.GCO Size: 1234", "File selected", "ok" };
        QTest::newRow("select missing")
            << QStringList { "M23 x.gco" } << QStringList { "open failed, File: x.gco.", "ok" };
        // Each M27 during a print moves it on by 50 bytes before answering. While paused it
        // reports 100 again, and the second M24 goes on from there to 150.
        QTest::newRow("print, pause, resume")
            << QStringList { "M23 CUBE.GCO", "M24", "M27", "M27", "M25", "M27", "M24", "M27" }
            << QStringList { "File opened: CUBE.GCO Size: 1234", "File selected", "ok", "ok",
                   "SD printing byte 50/1234", "ok", "SD printing byte 100/1234", "ok", "ok",
                   "SD printing byte 100/1234", "ok", "ok", "SD printing byte 150/1234", "ok" };
        // M26 sets the position before the print starts, so the first query reports 1000 + 50.
        QTest::newRow("set print position")
            << QStringList { "M23 CUBE.GCO", "M26 S1000", "M24", "M27" }
            << QStringList { "File opened: CUBE.GCO Size: 1234", "File selected", "ok", "ok", "ok",
                   "SD printing byte 1050/1234", "ok" };
        QTest::newRow("no print") << QStringList { "M27" } << QStringList { "Not SD printing", "ok" };
        // Lines between M28 and M29 are stored without an answer and not carried out, so X is
        // still 0 at the end. The size counts a line feed per line: "G1 X5" gives 6 and "M104
        // S200" gives 10, together 16.
        QTest::newRow("write a file")
            << QStringList { "M28 new.gco", "G1 X5", "M104 S200", "M29", "M20", "M114" }
            << QStringList { "Writing to file: new.gco", "ok", "Done saving file.", "ok", "Begin file list",
                   "CUBE.GCO 1234", "new.gco 16", "End file list", "ok",
                   "X:0.00 Y:0.00 Z:0.00 E:0.00 Count X:0 Y:0 Z:0", "ok" };
        // The second M30 fails because the first one removed the file; a failure is followed by
        // "ok" as well.
        QTest::newRow("delete a file")
            << QStringList { "M30 cube.gco", "M20", "M30 cube.gco" }
            << QStringList { "File deleted", "ok", "Begin file list", "End file list", "ok",
                   "Deletion failed, File: cube.gco.", "ok" };
        QTest::newRow("plain acknowledgements")
            << QStringList { "M84", "M106 S255", "M400" } << QStringList { "ok", "ok", "ok" };
        QTest::newRow("unknown command")
            << QStringList { "M999 X1" } << QStringList { "echo:Unknown command: \"M999 X1\"", "ok" };
        // X is 7 and its count 7 x 80 = 560, so neither the line number nor the checksum ended up
        // in the parameters.
        QTest::newRow("line number and checksum") << QStringList { "N12 G1 X7*71",
            "M114" } << QStringList { "ok", "X:7.00 Y:0.00 Z:0.00 E:0.00 Count X:560 Y:0 Z:0", "ok" };
        // The M400 behind the empty line gives the test something to wait for; an answer to the
        // empty line would show as a second "ok".
        QTest::newRow("empty line unanswered") << QStringList { "", "M400" } << QStringList { "ok" };
    }

    void replies()
    {
        QFETCH(QStringList, commands);
        QFETCH(QStringList, expected);
        sim->setSdFiles({ { "CUBE.GCO", 1234 } });
        openQuiet();
        // All commands go out in one write, so the rows also exercise the cutting of input into
        // lines.
        host->write(commands.join('\n').toLatin1() + '\n');
        QTRY_COMPARE_WITH_TIMEOUT(host->lines(), expected, kTimeout);
    }

    void stateVisibleToTests()
    {
        sim->setSdFiles({ { "CUBE.GCO", 1234 } });
        openQuiet();
        host->write(
            "M104 S215\nM140 S65\nG1 X12.5 Z0.3\nM206 Z-0.75\nM28 a.gco\nG28\nM29\nM23 cube.gco\nM24\n");
        // M24 is the last line sent, so once the print runs every earlier command has been handled
        // and the rest can be compared without waiting.
        QTRY_VERIFY_WITH_TIMEOUT(sim->isPrinting(), kTimeout);
        QCOMPARE(sim->hotendTarget(), 215.0);
        QCOMPARE(sim->bedTarget(), 65.0);
        // Still 12.5 because the G28 came between M28 and M29 and went into the file instead of
        // homing.
        QCOMPARE(sim->position('X'), 12.5);
        QCOMPARE(sim->position('z'), 0.3);
        QCOMPARE(sim->zOffset(), -0.75);
        QCOMPARE(sim->writtenFiles().value("a.gco"), QStringList { "G28" });
    }

    void temperatureForms_data()
    {
        QTest::addColumn<bool>("secondExtruder");
        QTest::addColumn<bool>("waitForm");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one extruder")
            << false << false << QStringList { "ok T:205.0 /210.0 B:60.0 /60.0 T0:205.0 /210.0 @:0 B@:0" };
        QTest::newRow("second extruder")
            << true << false
            << QStringList { "ok T:205.0 /210.0 B:60.0 /60.0 T0:205.0 /210.0 T1:180.5 /200.0 @:0 B@:0" };
        // In this form the "ok" is a line of its own behind the temperatures, not a prefix.
        QTest::newRow("waiting for heat") << false << true << QStringList { "T:205.0 E:0 B:60.0", "ok" };
    }

    void temperatureForms()
    {
        QFETCH(bool, secondExtruder);
        QFETCH(bool, waitForm);
        QFETCH(QStringList, expected);
        sim->setTemperatures(205, 210, 60, 60);
        // The second extruder's values are passed even when it is absent; the rows without it show
        // that they stay out of the report.
        sim->setSecondExtruder(secondExtruder, 180.5, 200);
        sim->setWaitForm(waitForm);
        openQuiet();
        host->write("M105\n");
        QTRY_COMPARE_WITH_TIMEOUT(host->lines(), expected, kTimeout);
    }

    void heatingRampsTowardsTargets()
    {
        sim->setHeatingStep(10);
        sim->setTemperatures(20, 0, 30, 0);
        openQuiet();
        host->write("M104 S35\nM105\nM105\nM105\n");
        // The step is taken before the report, so the first M105 already shows 30. The next step
        // would reach 40 but stops at the target of 35. The bed cools from 30 to 20 and stays
        // there, although its target is 0.
        const QStringList expected { "ok", "ok T:30.0 /35.0 B:20.0 /0.0 T0:30.0 /35.0 @:0 B@:0",
            "ok T:35.0 /35.0 B:20.0 /0.0 T0:35.0 /35.0 @:0 B@:0",
            "ok T:35.0 /35.0 B:20.0 /0.0 T0:35.0 /35.0 @:0 B@:0" };
        QTRY_COMPARE_WITH_TIMEOUT(host->lines(), expected, kTimeout);
    }

    void homingAnswersLateAndHoldsLaterReplies()
    {
        sim->setHomingDelay(200);
        openQuiet();
        QElapsedTimer clock;
        clock.start();
        host->write("G28\nM400\n");
        QTRY_COMPARE_WITH_TIMEOUT(host->lines(), (QStringList { "ok", "ok" }), kTimeout);
        // The bound lies 10 ms under the delay, so a timer that fires slightly early does not fail
        // the test. M400 has no delay of its own; its "ok" waits behind the one of G28.
        QVERIFY2(clock.elapsed() >= 190, qPrintable(QString::number(clock.elapsed())));
    }

    void printRunsToDone()
    {
        sim->setSdFiles({ { "CUBE.GCO", 120 } });
        sim->setPrintStep(50);
        openQuiet();
        host->write("M23 CUBE.GCO\nM24\n");
        // Three lines answer M23 and one answers M24. They must all be in before the clear, or a
        // late one would mix with the M27 answers.
        QTRY_COMPARE_WITH_TIMEOUT(host->lines().size(), 4, kTimeout);
        QVERIFY(sim->isPrinting());
        host->clear();
        host->write("M27\nM27\nM27\nM27\n");
        // With 120 bytes and steps of 50 the third query stops at 120 instead of 150 and ends the
        // print, so the fourth finds none running.
        const QStringList expected { "SD printing byte 50/120", "ok", "SD printing byte 100/120", "ok",
            "SD printing byte 120/120", "Done printing file", "ok", "Not SD printing", "ok" };
        QTRY_COMPARE_WITH_TIMEOUT(host->lines(), expected, kTimeout);
        QVERIFY(!sim->isPrinting());
    }

    void heatUpHoldsTheRepliesUntilThePrintGoesOn_data()
    {
        QTest::addColumn<bool>("halts");
        QTest::newRow("goes on") << false;
        QTest::newRow("halts") << true;
    }

    void heatUpHoldsTheRepliesUntilThePrintGoesOn()
    {
        QFETCH(bool, halts);
        sim->setSdFiles({ { "CUBE.GCO", 2000 } });
        sim->setTemperatures(180.3, 200, 60, 60);
        sim->setHeatUpOnPrint(2, halts);
        openQuiet();
        QElapsedTimer clock;
        clock.start();
        host->write("M23 CUBE.GCO\nM24\nM105\n");
        const QString report = QStringLiteral("T:180.3 /200.0 B:60.0 /60.0 @:127 B@:0 W:?");
        // Two seconds of heating give one report per second and one busy line. The M105 sent right
        // behind M24 is answered only after them, or not at all when the printer halts.
        QStringList expected { "File opened: CUBE.GCO Size: 2000", "File selected", "ok", "ok", report,
            report, "echo:busy: processing" };
        if (halts)
            expected << "Error:Thermal Runaway, system stopped! Heater_ID: 0"
                     << "Error:Printer halted. kill() called!";
        else
            expected << "ok T:180.3 /200.0 B:60.0 /60.0 T0:180.3 /200.0 @:0 B@:0";
        // The heating alone takes two seconds, so this wait gets more room than kTimeout.
        QTRY_COMPARE_WITH_TIMEOUT(host->lines(), expected, 5000);
        // A report every second.
        QVERIFY2(clock.elapsed() >= 1900, qPrintable(QString::number(clock.elapsed())));
        if (!halts)
            return;
        host->write("M105\n");
        waitForMarker();
        QCOMPARE(host->lines().mid(expected.size()), QStringList { "marker" });
    }

    void silentAnswersNothing()
    {
        sim->setSilent(true);
        QVERIFY(host->open());
        QTRY_VERIFY_WITH_TIMEOUT(sim->isPortOpen(), kTimeout);
        host->write("M105\nG28\n");
        // The commands must have been handled before the marker is queued; otherwise an answer
        // could still follow it unnoticed.
        QTRY_COMPARE_WITH_TIMEOUT(sim->receivedLines(), (QStringList { "M105", "G28" }), kTimeout);
        waitForMarker();
        QCOMPARE(host->lines(), QStringList { "marker" });
    }

    void silentToOneCommandAnswersTheOthers()
    {
        sim->setZOffset(-1.25);
        sim->setSilentTo("M503");
        openQuiet();
        host->write("M503\nM206 Z-2\nM114\n");
        QTRY_COMPARE_WITH_TIMEOUT(sim->receivedLines().size(), 3, kTimeout);
        waitForMarker();
        // Nothing in the list belongs to M503: the first "ok" answers M206, and the position with
        // its "ok" answers M114.
        const QStringList expected { "ok", "X:0.00 Y:0.00 Z:0.00 E:0.00 Count X:0 Y:0 Z:0", "ok", "marker" };
        QCOMPARE(host->lines(), expected);
        // Carried out all the same: the offset it stores is reported again
        // once the command is answered.
        QCOMPARE(sim->zOffset(), -2.0);
        sim->setSilentTo("M503", false);
        host->clear();
        host->write("M503\n");
        QTRY_VERIFY_WITH_TIMEOUT(host->lines().contains("echo:  M206 X0.00 Y0.00 Z-2.00"), kTimeout);
    }

    void settingsWithoutTheOffset()
    {
        sim->setReportsOffset(false);
        openQuiet();
        host->write("M206 Z-2\nM503\n");
        // Both the "Home offset" heading and the M206 line are missing, compared with the full
        // settings report.
        const QStringList expected { "ok", "echo:Steps per unit:", "echo:  M92 X80.00 Y80.00 Z400.00 E93.00",
            "echo:Maximum feedrates (mm/s):", "echo:  M203 X300.00 Y300.00 Z5.00 E25.00", "ok" };
        QTRY_COMPARE_WITH_TIMEOUT(host->lines(), expected, kTimeout);
        // Taken all the same.
        QCOMPARE(sim->zOffset(), -2.0);
    }

    void delayedReplyHoldsTheRepliesBehindIt()
    {
        sim->setReplyDelay("M503", 200);
        openQuiet();
        QElapsedTimer clock;
        clock.start();
        host->write("M503\nM400\n");
        // Seven lines come from M503, five of them before the offset at index 5, and one from
        // M400. The delay sits in front of the whole report, not just its "ok".
        QTRY_COMPARE_WITH_TIMEOUT(host->lines().size(), 8, kTimeout);
        QVERIFY2(clock.elapsed() >= 190, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(host->lines().at(5), QStringLiteral("echo:  M206 X0.00 Y0.00 Z0.00"));
        QCOMPARE(host->lines().mid(6), (QStringList { "ok", "ok" }));
    }

    void lineSentNowGoesAheadOfHeldReplies()
    {
        sim->setReplyDelay("M503", 300);
        openQuiet();
        host->write("M503\n");
        // Once the line is recorded its reply has been queued and is held by the delay, so the
        // line sent next really has something to overtake.
        QTRY_VERIFY_WITH_TIMEOUT(sim->receivedLines().contains("M503"), kTimeout);
        sim->sendLineNow("echo:busy: processing");
        QTRY_COMPARE_WITH_TIMEOUT(host->lines(), QStringList { "echo:busy: processing" }, kTimeout);
        // Then the settings report and its "ok", as before.
        QTRY_COMPARE_WITH_TIMEOUT(host->lines().size(), 8, kTimeout);
        // One place further back than in the plain report, because the busy line came first.
        QCOMPARE(host->lines().at(6), QStringLiteral("echo:  M206 X0.00 Y0.00 Z0.00"));
        QCOMPARE(host->lines().last(), QStringLiteral("ok"));
    }

    void positionSetByTheTest()
    {
        openQuiet();
        sim->setPosition('z', 0.09);
        host->write("M114\nG91\nG1 Z0.01\nG90\nM114\n");
        // Two lines for each M114 and one for each of the three commands between them, which puts
        // the second position at index 5.
        QTRY_COMPARE_WITH_TIMEOUT(host->lines().size(), 7, kTimeout);
        QCOMPARE(host->lines().first(), QStringLiteral("X:0.00 Y:0.00 Z:0.09 E:0.00 Count X:0 Y:0 Z:36"));
        QCOMPARE(host->lines().at(5), QStringLiteral("X:0.00 Y:0.00 Z:0.10 E:0.00 Count X:0 Y:0 Z:40"));
        // Lower and upper case name the same axis. The sum repeats what the relative move did:
        // 0.09 is 36 steps and 0.10 is 40.
        QCOMPARE(sim->position('Z'), 0.09 + 0.01);
    }

    void omitOkLeavesOutAcknowledgements()
    {
        sim->setOmitOk(true);
        openQuiet();
        host->write("G1 X1\nM114\nM105\n");
        QTRY_COMPARE_WITH_TIMEOUT(sim->receivedLines().size(), 3, kTimeout);
        waitForMarker();
        // G1 leaves no trace, since its whole answer was "ok"; the temperature report loses only
        // that prefix.
        const QStringList expected { "X:1.00 Y:0.00 Z:0.00 E:0.00 Count X:80 Y:0 Z:0",
            "T:20.0 /0.0 B:20.0 /0.0 T0:20.0 /0.0 @:0 B@:0", "marker" };
        QCOMPARE(host->lines(), expected);
    }

    void splitLinesArriveInTwoChunks()
    {
        openQuiet();
        sim->setChunking(SimulatedPrinter::Chunking::SplitLines);
        sim->sendLine("ok T:20.0 /0.0");
        QTRY_COMPARE_WITH_TIMEOUT(host->bytes, QByteArray("ok T:20.0 /0.0\n"), kTimeout);
        // The line has 15 bytes with its line feed, so it comes as 7 and 8. The pause between the
        // writes lets the host read the first part on its own.
        QCOMPARE(host->chunks.size(), 2);
        QVERIFY(!host->chunks.first().contains('\n'));
    }

    void batchedLinesArriveInOneChunk()
    {
        sim->setSdFiles({ { "A.GCO", 1 }, { "B.GCO", 2 } });
        openQuiet();
        sim->setChunking(SimulatedPrinter::Chunking::Batched);
        host->write("M20\n");
        QTRY_COMPARE_WITH_TIMEOUT(host->lines().size(), 5, kTimeout);
        // The five lines left in a single write. Sent one by one they could arrive in several
        // chunks.
        QCOMPARE(host->chunks.size(), 1);
    }

    void lineEndings_data()
    {
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("CRLF") << QByteArray("\r\n");
        QTest::newRow("CR alone") << QByteArray("\r");
    }

    void lineEndings()
    {
        QFETCH(QByteArray, end);
        openQuiet();
        sim->setLineEnd(end);
        host->write("M400\n");
        // Compares raw bytes, because lines() splits at line feeds and would stay empty when the
        // end is a lone carriage return.
        QTRY_COMPARE_WITH_TIMEOUT(host->bytes, "ok" + end, kTimeout);
        sim->sendLine("echo:hello");
        QTRY_COMPARE_WITH_TIMEOUT(host->bytes, "ok" + end + "echo:hello" + end, kTimeout);
    }

    void junkHasNoLineFeed()
    {
        openQuiet();
        sim->sendJunk(40);
        sim->sendRaw("ok\n");
        // 40 bytes of junk and the 3 of "ok\n", which sendRaw() sends without adding a line end.
        QTRY_COMPARE_WITH_TIMEOUT(host->bytes.size(), 43, kTimeout);
        QCOMPARE(host->bytes.left(40).count('\n'), 0);
        QVERIFY(host->bytes.endsWith("ok\n"));
    }

    void hangUpMakesDeviceGoAway()
    {
        QVERIFY(host->open());
        QTRY_VERIFY_WITH_TIMEOUT(host->lines().contains("start"), kTimeout);
        // Watches only from here on, so it records what the hang-up causes and nothing from
        // opening the port.
        QSignalSpy errors(&host->port, &QSerialPort::errorOccurred);
        sim->hangUp();
        QVERIFY(!sim->isValid());
        host->port.write("M105\n");
        // Uses the port directly because the result matters here: with the master closed the write
        // cannot finish, and 500 ms bounds the wait.
        QVERIFY(!host->port.waitForBytesWritten(500));
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // The macro evaluates the lambda again on each try, so errors that arrive later
                // are found, and others before the ResourceError do not matter.
                for (const QList<QVariant>& e : errors) {
                    if (e.first().value<QSerialPort::SerialPortError>() == QSerialPort::ResourceError)
                        return true;
                }
                return false;
            }(),
            kTimeout);
    }
};

// Runs with a QCoreApplication, which gives the timers and notifiers their event loop without
// needing a display.
QTEST_GUILESS_MAIN(SimulatorTest)
#include "tst_simulator.moc"
