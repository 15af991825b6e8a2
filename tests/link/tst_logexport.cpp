/*
 * Takes the log export from a request to the written file, with a fixed time stamp, queued answers
 * to the save dialog and a save timer that the tests fire by hand. A request starts a thread that
 * joins the entries of Globals::logArray into one text. Once that text has been taken over, a tick
 * of Timer2 or another request opens the dialog and writes the file. The exporter and Globals are
 * shared by all tests, so init() resets both. An answer has to be queued before the save step,
 * because the dialog takes it during that call.
 */
#include "link/Globals.h"
#include "link/LogExport.h"
#include "platform/Clock.h"
#include "tests/support/PlatformRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <memory>

namespace {
// Becomes part of each stored entry, so with the clock fixed whole logs can be compared byte for
// byte.
const QString Stamp = QStringLiteral("10:20:30 CET");
const QString ExportName = QStringLiteral("ZIDav-Log-9-5-7--21-12-2026.txt");

// Builds the stored form of a one-line entry: entry("Sent: G28") gives "10:20:30 CET Sent: G28\n".
// It fits only texts without a line feed of their own, as prepLog() adds none to those.
QString entry(const QString& text)
{
    return Stamp + ' ' + text + '\n';
}

// Returns a marker when the file can't be opened, so that a missing file is not mistaken for an
// empty one.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}
} // namespace

class TestLogExport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each test function and each data row, so no row
    // sees the entries or files of the row before.
    void init();
    void cleanup();

    void startState();
    void exportsTheFullRingOldestFirst();
    void exportsEntriesInLoggingOrderBeforeTheRingIsFull();
    void emptyLogWritesAnEmptyFile();
    void cancelledDialogWritesNothingAndTheNextRequestAssemblesAfresh();
    void unwritableFileIsReported_data();
    void unwritableFileIsReported();
    void requestWhileAssemblingIsIgnored();
    void requestWhenAssembledSavesAtOnce();
    void loggingDuringAssemblyDoesNotTouchTheSnapshot();

private:
    // Requests an export and lets the thread finish; the text then waits for
    // the save timer.
    void assemble();
    // The save timer's tick that follows an assembly.
    void fireSaveTimer();

    LogExport& exporter() { return LogExport::instance(); }

    std::unique_ptr<PlatformRecorder> m_platform;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestLogExport::initTestCase()
{
    // The reasons in the error messages are the system's texts, which follow
    // the language of the user's messages.
    std::setlocale(LC_MESSAGES, "C");
}

void TestLogExport::init()
{
    Globals::resetLinkState();
    Globals::logExportName = ExportName;
    exporter().resetForTest();
    m_platform = std::make_unique<PlatformRecorder>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Has to be in place before a test logs anything, since entries are stored with their stamp.
    platform::setFixedTimeOfDayText(Stamp);
}

void TestLogExport::cleanup()
{
    exporter().resetForTest();
    // The fixed stamp is global and does not go away with the members, so it is lifted here.
    platform::setFixedTimeOfDayText(std::nullopt);
    m_platform.reset();
    m_dir.reset();
}

void TestLogExport::assemble()
{
    exporter().ExportLog();
    // Both conditions count: the thread can be finished while its text has not been taken over
    // yet. That step needs the event loop, which QTRY_VERIFY keeps running while it waits.
    QTRY_VERIFY(!exporter().logThread().isRunning() && exporter().logArrayStringReady());
}

void TestLogExport::fireSaveTimer()
{
    QCOMPARE(exporter().Timer2().mode(), platform::Timer::Mode::Multiple);
    QCOMPARE(exporter().Timer2().period(), 10);
    QVERIFY(exporter().Timer2().fire());
    // One tick uses up the text and stops the timer, so the same text can't be offered for saving
    // twice.
    QCOMPARE(exporter().Timer2().mode(), platform::Timer::Mode::Off);
    QVERIFY(!exporter().logArrayStringReady());
}

void TestLogExport::startState()
{
    QCOMPARE(exporter().Timer2().mode(), platform::Timer::Mode::Off);
    QCOMPARE(exporter().Timer2().period(), 10);
    QVERIFY(!exporter().logThread().isRunning());
    QVERIFY(!exporter().logArrayStringReady());
    QCOMPARE(exporter().logArrayString(), QString());

    // With nothing assembled the save step has nothing to save.
    exporter().Timer2_Action();
    QVERIFY(m_platform->saveDialogNames.isEmpty());
}

void TestLogExport::exportsTheFullRingOldestFirst()
{
    // The ring holds 10000 entries, so number 10001 overwrites number 1 in slot 0 and the next
    // write position becomes 1.
    for (int i = 1; i <= 10001; ++i)
        Globals::prepLog(QStringLiteral("Sent: G1 X%1").arg(i));
    QCOMPARE(Globals::logArrayPosition, 1);

    QString expected;
    // The oldest entry left is number 2 in slot 1, and the newest, number 10001, sits before it in
    // slot 0. The export therefore has to start at the write position and wrap around.
    for (int i = 2; i <= 10001; ++i)
        expected += entry(QStringLiteral("Sent: G1 X%1").arg(i));

    const QString path = m_dir->filePath(QStringLiteral("log.txt"));
    m_platform->saveAnswers.enqueue(path);
    assemble();
    // Assembling alone opens no dialog; that waits for the tick.
    QVERIFY(m_platform->saveDialogNames.isEmpty());
    QCOMPARE(exporter().logArrayString(), expected);
    fireSaveTimer();

    QCOMPARE(m_platform->saveDialogNames, QStringList { ExportName });
    QCOMPARE(readFile(path), expected.toUtf8());
    QVERIFY(m_platform->messages.isEmpty());
    // A later tick finds nothing to save.
    QVERIFY(!exporter().Timer2().fire());
}

void TestLogExport::exportsEntriesInLoggingOrderBeforeTheRingIsFull()
{
    Globals::prepLog(QStringLiteral("Sent: M105"));
    // A byte the printer sent above 0x7F, held as its Latin-1 character.
    Globals::prepLog(QStringLiteral("Received: T:20.0 ") + QChar(0xB0) + 'C');
    // A text that already holds a line feed gets none added, whether it stands at the end, as
    // here, or in the middle, as in the next entry.
    Globals::prepLog(QStringLiteral("Received: ok\n"));
    Globals::prepLog(QStringLiteral("Blocked:\nM24"));

    const QString path = m_dir->filePath(QStringLiteral("log.txt"));
    m_platform->saveAnswers.enqueue(path);
    assemble();
    fireSaveTimer();

    // The file is UTF-8, so the character 0xB0 becomes the two bytes C2 B0. The literal is split
    // after \xB0 because the C that follows would otherwise be read as another hex digit.
    QCOMPARE(readFile(path),
        QByteArray("10:20:30 CET Sent: M105\n"
                   "10:20:30 CET Received: T:20.0 \xC2\xB0"
                   "C\n"
                   "10:20:30 CET Received: ok\n"
                   "10:20:30 CET Blocked:\nM24"));
}

void TestLogExport::emptyLogWritesAnEmptyFile()
{
    const QString path = m_dir->filePath(QStringLiteral("log.txt"));
    {
        // Old content shows that an empty export still truncates the file. The block closes it
        // before the export opens the same path.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older export\n");
    }
    m_platform->saveAnswers.enqueue(path);
    assemble();
    fireSaveTimer();

    QVERIFY(QFile::exists(path));
    QCOMPARE(readFile(path), QByteArray());
}

void TestLogExport::cancelledDialogWritesNothingAndTheNextRequestAssemblesAfresh()
{
    Globals::prepLog(QStringLiteral("Sent: G28"));
    // No answer is queued, which the recorder's dialog treats as a cancel.
    assemble();
    fireSaveTimer();
    QCOMPARE(m_platform->saveDialogNames.size(), 1);
    QVERIFY(QDir(m_dir->path()).isEmpty());
    QVERIFY(m_platform->messages.isEmpty());

    Globals::prepLog(QStringLiteral("Received: ok"));
    const QString path = m_dir->filePath(QStringLiteral("log.txt"));
    m_platform->saveAnswers.enqueue(path);
    assemble();
    fireSaveTimer();
    // Cancelling drops the assembled text but not the log, so the next export holds the old entry
    // as well as the new one.
    QCOMPARE(readFile(path), (entry("Sent: G28") + entry("Received: ok")).toUtf8());
}

void TestLogExport::unwritableFileIsReported_data()
{
    // Inside the test's folder, or an absolute path; empty: the folder.
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder that does not exist") << "missing/log.txt"
                                                << "No such file or directory";
    QTest::newRow("a folder") << ""
                              << "Filename refers to a directory";
    // A device that takes no byte, as a full disk does, for any user.
    QTest::newRow("a full disk") << "/dev/full"
                                 << "No space left on device";
}

void TestLogExport::unwritableFileIsReported()
{
    QFETCH(QString, place);
    QFETCH(QString, reason);
    Globals::prepLog(QStringLiteral("Sent: M105"));
    // QDir::filePath() returns an absolute path unchanged, so "/dev/full" stays the device while
    // "missing/log.txt" ends up below the temporary folder.
    const QString path = QDir(m_dir->path()).filePath(place);
    m_platform->saveAnswers.enqueue(path);
    assemble();
    fireSaveTimer();

    QCOMPARE(m_platform->messages,
        QStringList { QStringLiteral("Couldn't save the log to %1: %2").arg(path, reason) });
    QVERIFY(QDir(m_dir->path()).isEmpty());
    // The failure costs no entry, and its message goes to the user without being logged.
    QCOMPARE(Globals::logArray, QStringList { entry("Sent: M105") });

    // The export is back at rest: the next request saves the log elsewhere.
    const QString goodPath = m_dir->filePath(QStringLiteral("log.txt"));
    m_platform->saveAnswers.enqueue(goodPath);
    assemble();
    fireSaveTimer();
    QCOMPARE(readFile(goodPath), entry("Sent: M105").toUtf8());
}

void TestLogExport::requestWhileAssemblingIsIgnored()
{
    Globals::prepLog(QStringLiteral("Sent: first"));
    exporter().ExportLog();
    // Logged between the two requests to tell them apart: this entry would show up in the file if
    // the second request assembled again.
    Globals::prepLog(QStringLiteral("Sent: second"));
    // The thread may have finished already, but its text has not been taken
    // yet: no event has been handled since the first request.
    exporter().ExportLog();
    QTRY_VERIFY(!exporter().logThread().isRunning() && exporter().logArrayStringReady());

    const QString path = m_dir->filePath(QStringLiteral("log.txt"));
    m_platform->saveAnswers.enqueue(path);
    fireSaveTimer();
    QCOMPARE(m_platform->saveDialogNames.size(), 1);
    QCOMPARE(readFile(path), entry("Sent: first").toUtf8());
}

void TestLogExport::requestWhenAssembledSavesAtOnce()
{
    Globals::prepLog(QStringLiteral("Sent: M114"));
    assemble();

    const QString path = m_dir->filePath(QStringLiteral("log.txt"));
    m_platform->saveAnswers.enqueue(path);
    // With a text ready, the request runs the save step within the call instead of starting the
    // thread, so the checks below need no waiting.
    exporter().ExportLog();
    QCOMPARE(m_platform->saveDialogNames, QStringList { ExportName });
    QCOMPARE(readFile(path), entry("Sent: M114").toUtf8());
    QCOMPARE(exporter().logArrayString(), QString());
    QVERIFY(!exporter().logArrayStringReady());
    QVERIFY(!exporter().logThread().isRunning());

    // The save timer keeps ticking without effect.
    QCOMPARE(exporter().Timer2().mode(), platform::Timer::Mode::Multiple);
    QVERIFY(exporter().Timer2().fire());
    QCOMPARE(m_platform->saveDialogNames.size(), 1);
}

void TestLogExport::loggingDuringAssemblyDoesNotTouchTheSnapshot()
{
    // Fills the ring completely, so that each line logged later replaces an entry of the snapshot
    // instead of being appended.
    for (int i = 1; i <= 10000; ++i)
        Globals::prepLog(QStringLiteral("Received: line %1").arg(i));
    // After exactly 10000 entries the write position is back at 0, so slot order is also logging
    // order.
    const QString expected = Globals::logArray.join(QString());

    exporter().ExportLog();
    // Replace entries while the thread joins; at least a few thousand, more
    // for as long as it runs.
    int logged = 0;
    // The upper limit keeps this within one round of the ring; beyond it, logged - 1 would no
    // longer be a valid slot in the checks below.
    while (logged < 3000 || (exporter().logThread().isRunning() && logged < 10000)) {
        ++logged;
        Globals::prepLog(QStringLiteral("Sent: during %1").arg(logged));
    }
    QTRY_VERIFY(!exporter().logThread().isRunning() && exporter().logArrayStringReady());
    QCOMPARE(exporter().logArrayString(), expected);

    const QString path = m_dir->filePath(QStringLiteral("log.txt"));
    m_platform->saveAnswers.enqueue(path);
    fireSaveTimer();
    QCOMPARE(readFile(path), expected.toUtf8());

    // Every line logged meanwhile is in the ring, and in the next export.
    QCOMPARE(Globals::logArrayPosition, logged % 10000);
    QCOMPARE(Globals::logArray.at(logged - 1), entry(QStringLiteral("Sent: during %1").arg(logged)));
    // With 3000 lines logged, slots 3000 to 9999 hold the oldest entries and slots 0 to 2999 the
    // new ones. With 10000 the first part is empty and the second is the whole ring.
    QStringList oldestFirst = Globals::logArray.mid(logged) + Globals::logArray.mid(0, logged);
    assemble();
    QCOMPARE(exporter().logArrayString(), oldestFirst.join(QString()));
}

QTEST_GUILESS_MAIN(TestLogExport)
#include "tst_logexport.moc"
