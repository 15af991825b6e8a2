/*
 * Feeds texts to Globals::prepLog and checks whether each is kept at the current logging level,
 * how the stored entry looks, what reaches the log label and where the 10000-entry ring puts it.
 * The log and its level are shared state in Globals, so init() resets them before each test and
 * levelFilter repeats the reset for each level. init() also attaches a recording view and fixes
 * the time-of-day text, which lets entries be compared as whole strings; cleanup() undoes both.
 */
#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "platform/Clock.h"
#include "tests/support/RecordingView.h"

#include <QTest>

namespace {
const QString Stamp = QStringLiteral("10:20:30 CET");
}

class TestCommLog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void levelFilter_data();
    void levelFilter();
    void entryGetsTimeStampAndOneLineFeed_data();
    void entryGetsTimeStampAndOneLineFeed();
    void levelFiveShowsThePlainTextInTheLabel();
    void labelKeepsItsTextWhenTheLevelChanges();
    void ringCountsEntriesUntilFull();
    void ringReplacesTheOldestEntryOnceFull();

private:
    RecordingView m_view;
};

void TestCommLog::init()
{
    Globals::resetLinkState();
    m_view = RecordingView();
    PrinterLink::instance().setView(&m_view);
    platform::setFixedTimeOfDayText(Stamp);
}

void TestCommLog::cleanup()
{
    // The link was given the address of a member of this object, so it is detached here instead of
    // pointing at the view between tests.
    PrinterLink::instance().setView(nullptr);
    platform::setFixedTimeOfDayText(std::nullopt);
}

void TestCommLog::levelFilter_data()
{
    QTest::addColumn<QString>("text");
    // The levels, among -1 to 7, at which the text enters the log.
    QTest::addColumn<QString>("keptAt");
    QTest::newRow("sent line") << "Sent: x"
                               << "123456";
    QTest::newRow("received line") << "Received: x"
                                   << "23456";
    // The word counts wherever it stands: "consent" holds "sent", so this line is kept at level 1
    // too, where the plain received line is dropped.
    QTest::newRow("received line holding \"sent\"") << "Received: consent"
                                                    << "123456";
    QTest::newRow("user line") << "User y"
                               << "3456";
    QTest::newRow("other line") << "z"
                                << "456";
    QTest::newRow("sent, mixed case") << "sEnT: G28"
                                      << "123456";
    QTest::newRow("received, upper case") << "RECEIVED: ok"
                                          << "23456";
    QTest::newRow("user, lower case") << "the user asked"
                                      << "3456";
}

void TestCommLog::levelFilter()
{
    QFETCH(QString, text);
    QFETCH(QString, keptAt);
    for (int level = -1; level <= 7; ++level) {
        // Empties the log of the previous level, and must come before the level is set because it
        // puts the level back as well. Levels are matched as text: "-1", "0" and "7" occur in no
        // keptAt string, so nothing may be stored there.
        Globals::resetLinkState();
        Globals::loggingLevel = level;
        Globals::prepLog(text);
        const QStringList expected = keptAt.contains(QString::number(level))
            ? QStringList { Stamp + ' ' + text + '\n' }
            : QStringList {};
        QVERIFY2(Globals::logArray == expected, qPrintable(QStringLiteral("level %1").arg(level)));
        QCOMPARE(Globals::logArrayPosition, expected.size());
    }
}

void TestCommLog::entryGetsTimeStampAndOneLineFeed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("entry");
    QTest::newRow("no line feed") << "a" << Stamp + " a\n";
    QTest::newRow("ends with one") << "b\n" << Stamp + " b\n";
    // A line feed anywhere in the text suppresses the added one, so this entry ends without any.
    QTest::newRow("holds one inside") << "x\ny" << Stamp + " x\ny";
    QTest::newRow("starts with one") << "\nz" << Stamp + " \nz";
    QTest::newRow("empty") << "" << Stamp + " \n";
    QTest::newRow("carriage return is no line feed") << "ok\r" << Stamp + " ok\r\n";
    const QString longest(1000, QLatin1Char('#'));
    QTest::newRow("1000 characters kept") << longest << Stamp + ' ' + longest + '\n';
    // The limit counts the text without its stamp: 1000 + 3 characters are cut to 1000, and the
    // mark gives the full 1003.
    QTest::newRow("longer: cut and marked")
        << longest + "abc" << Stamp + ' ' + longest + " [cut, 1003 characters in all]\n";
    QTest::newRow("cut, its line feed kept") << longest + "x\n"
                                             << Stamp + ' ' + longest + " [cut, 1002 characters in all]\n";
}

void TestCommLog::entryGetsTimeStampAndOneLineFeed()
{
    QFETCH(QString, text);
    QFETCH(QString, entry);
    Globals::prepLog(text);
    QCOMPARE(Globals::logArray, QStringList { entry });
}

void TestCommLog::levelFiveShowsThePlainTextInTheLabel()
{
    Globals::prepLog(QStringLiteral("Sent: M105"));
    QVERIFY(!m_view.texts.contains(LinkView::Item::LogLabel));

    Globals::loggingLevel = 5;
    Globals::prepLog(QStringLiteral("Received: ok T:20.0 /0.0\n"));
    // The label gets the text without the stamp, while the log entry below carries it.
    QCOMPARE(m_view.calls, QStringList { QStringLiteral("text LogLabel=Received: ok T:20.0 /0.0\n") });
    QCOMPARE(Globals::logArray.last(), Stamp + " Received: ok T:20.0 /0.0\n");
}

void TestCommLog::labelKeepsItsTextWhenTheLevelChanges()
{
    Globals::loggingLevel = 5;
    Globals::prepLog(QStringLiteral("Sent: G28"));
    // These levels, except 0, do store the line, yet none may write to the label: the single
    // recorded call is the one made at level 5.
    for (int level : { 1, 2, 3, 4, 6, 0 }) {
        Globals::loggingLevel = level;
        Globals::prepLog(QStringLiteral("Sent: M114"));
    }
    QCOMPARE(m_view.texts.value(LinkView::Item::LogLabel), QStringLiteral("Sent: G28"));
    QCOMPARE(m_view.calls.size(), 1);
}

void TestCommLog::ringCountsEntriesUntilFull()
{
    for (int i = 1; i <= 9999; ++i)
        Globals::prepLog(QString::number(i));
    QCOMPARE(Globals::logArray.size(), 9999);
    QCOMPARE(Globals::logArrayPosition, 9999);

    // The position is the next slot to write. Entry 10000 goes to index 9999, the last one, and
    // the position wraps to 0 while the oldest entry is still there.
    Globals::prepLog(QStringLiteral("10000"));
    QCOMPARE(Globals::logArray.size(), 10000);
    QCOMPARE(Globals::logArrayPosition, 0);
    QCOMPARE(Globals::logArray.first(), Stamp + " 1\n");
    QCOMPARE(Globals::logArray.last(), Stamp + " 10000\n");
}

void TestCommLog::ringReplacesTheOldestEntryOnceFull()
{
    for (int i = 1; i <= 10001; ++i)
        Globals::prepLog(QString::number(i));
    QCOMPARE(Globals::logArray.size(), 10000);
    QCOMPARE(Globals::logArrayPosition, 1);
    QCOMPARE(Globals::logArray.at(0), Stamp + " 10001\n");
    QCOMPARE(Globals::logArray.at(1), Stamp + " 2\n");

    // Another 9999 entries fill indexes 1 to 9999, so the position wraps to 0 again and 10001 at
    // index 0 is now the oldest.
    for (int i = 10002; i <= 20000; ++i)
        Globals::prepLog(QString::number(i));
    QCOMPARE(Globals::logArray.size(), 10000);
    QCOMPARE(Globals::logArrayPosition, 0);
    QCOMPARE(Globals::logArray.at(0), Stamp + " 10001\n");
    QCOMPARE(Globals::logArray.at(9999), Stamp + " 20000\n");
}

QTEST_GUILESS_MAIN(TestCommLog)
#include "tst_commlog.moc"
