/*
 * Drives the G-code terminal through real key presses, mouse clicks and menu items, then compares
 * what comes out in four places: the bytes the simulator received, the messages the recorder
 * caught, the text of the log area, and the flags and timers in Globals and PrinterLink. A test
 * typically connects to the simulator if it needs one, opens the terminal by the main window's own
 * action, acts, and checks. The main window lives through the whole run, while the fixture with
 * simulator and recorder is rebuilt for every test and every data row. Much of the state is
 * global, so the tests depend on cleanup() putting it back.
 */
#include "app/App.h"
#include "app/CommWindow.h"
#include "app/MainWindow.h"
#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "platform/Timer.h"
#include "support/DesignRow.h"
#include "support/LinkTestSupport.h"
#include "support/MainWindowFixture.h"
#include "support/ReplyTimeoutWatch.h"
#include "ui/kit/MenuRouter.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/kit/scaleablePopupMenu.h"
#include "ui/kit/scaleableTextArea.h"
#include "ui/shell/ShellState.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <memory>

namespace {

using Mode = platform::Timer::Mode;

// The heading as designed, with its carriage return; the area shows the
// return as a line break.
const QString heading = QStringLiteral("Communication log.\r");
// Expected log texts are built as this heading plus what the test added, so one comparison covers
// the whole log and also catches stray lines.
const QString shownHeading = QStringLiteral("Communication log.\n");

PrinterLink& link()
{
    return PrinterLink::instance();
}

// Counts terminal objects, not open terminals: a closed one stays in the list until its deferred
// deletion has run, while CommWindow::ifOpen() already returns null for it.
int terminalsAlive()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<CommWindow*>(widget) ? 1 : 0;
    return count;
}

} // namespace

// The G-code terminal with the real main window and printer link, against
// the simulated printer on a pseudo-terminal.
class CommWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order they are declared. A slot with a partner ending
    // in _data runs once per row of that table, with init() before and cleanup() after each row.
    void initTestCase();
    void init();
    void cleanup();

    void designValues();
    void buildingRunsNoHandler();
    void returnSendsTheLineAndTheLogShowsTheReplies();
    void sendAndReturnFormTheirLines_data();
    void sendAndReturnFormTheirLines();
    void returnOutsideTheInputPressesSend();
    void inputGoesOutLineByLine_data();
    void inputGoesOutLineByLine();
    void lineTooLongMessageHoldsTheReplyTimeout();
    void logKeepsTheNewestLines();
    void refusedLinesAreEchoedAfterTheMessage_data();
    void refusedLinesAreEchoedAfterTheMessage();
    void monitorBoxesSetTheirFlags_data();
    void monitorBoxesSetTheirFlags();
    void periodRowsSetThePollTimer_data();
    void periodRowsSetThePollTimer();
    void clearLogEmptiesTheLog();
    void appendingKeepsOneParagraph();
    void visibleFlagFollowsTheWindow();
    void reopeningStartsAfresh();
    void replyWhileClosedBuildsNoTerminal();
    void doneEscapeAndCloseWindowClose_data();
    void doneEscapeAndCloseWindowClose();
    void textSizeItemsRescaleOnlyTheTerminal();

private:
    // Returns null when the terminal did not open or did not become the active window. Callers
    // must QVERIFY the pointer before using it, because the QVERIFY macro returns without a value
    // and so cannot stand in this helper.
    CommWindow* openTerminal();
    bool connectToSimulator();

    // Points at the single MainWindow from instance(). It is not owned here and stays the same
    // object for the whole run.
    MainWindow* m_window = nullptr;
    // Owns the simulator and the message recorder that the tests read. Pointers or references into
    // it end with cleanup().
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void CommWindowTest::initTestCase()
{
    App::AppTargetTextSize = 12;
    m_window = &MainWindow::instance();
    QVERIFY(MainWindowFixture::showWindowInFront());
}

void CommWindowTest::init()
{
    m_fixture = std::make_unique<MainWindowFixture>(QStringLiteral("ttyS-sim"));
    QVERIFY(m_fixture->sim.isValid());
}

void CommWindowTest::cleanup()
{
    // A failed check leaves its test function at once, so the terminal may still be open here.
    // Tests therefore do not need to close it themselves.
    if (CommWindow* terminal = CommWindow::ifOpen())
        terminal->close();
    // close() only posts the deletion of the window. Sending the posted event now destroys the
    // terminal while the simulator and recorder still exist, and keeps a dying window out of the
    // next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_fixture.reset();
    Globals::resetShellState();
    // The text size is global too. Should the text size test stop halfway, 14 would stay behind,
    // and the next test would not start from the 12 that initTestCase() set.
    App::AppTargetTextSize = 12;
    App::scaleAll(*m_window);
    QVERIFY(MainWindowFixture::showWindowInFront());
}

// The terminal as the "G-Code..." button opens it, in front.
CommWindow* CommWindowTest::openTerminal()
{
    // Goes through the main window's action instead of building a CommWindow directly, so the
    // tests see the window as a user gets it. Waiting for it to be active matters because Tab
    // order, key handling and menu routing are all tested with the terminal in front.
    m_window->CommButton_Action();
    CommWindow* terminal = CommWindow::ifOpen();
    if (!terminal || !QTest::qWaitForWindowActive(terminal))
        return nullptr;
    return terminal;
}

bool CommWindowTest::connectToSimulator()
{
    // Waits for the link's start to finish, then forgets what was received and reported up to
    // then. Tests can so compare received() and messages with exact values from their first own
    // action on. Entries in receivedLog() are not cleared, so a test that counts them has to take
    // the count first.
    Globals::connectToPort(0);
    if (!awaitStart())
        return false;
    m_fixture->sim.clearReceived();
    m_fixture->recorder.clear();
    return true;
}

void CommWindowTest::designValues()
{
    CommWindow* terminal = openTerminal();
    QVERIFY(terminal);
    QCOMPARE(CommWindow::ifOpen(), terminal);
    QCOMPARE(&CommWindow::instance(), terminal);
    QCOMPARE(terminal->windowTitle(), QStringLiteral("G-Code Communication"));
    // Sizes and positions here are exact design values. A control that is moved on purpose needs
    // its rectangle changed here as well.
    QCOMPARE(QSize(terminal->Width(), terminal->Height()), QSize(710, 540));
    QCOMPARE(terminal->content()->minimumSize(), QSize(660, 240));
    QCOMPARE(terminal->content()->maximumSize(), QSize(32000, 32000));
    QVERIFY(terminal->testAttribute(Qt::WA_DeleteOnClose));
    // It opens over the main window.
    QVERIFY((terminal->geometry().center() - m_window->geometry().center()).manhattanLength() <= 8);
    QVERIFY(!terminal->isModal());

    QCOMPARE(terminal->UpdateTime()->geometry(), QRect(20, 19, 200, 20));
    QVERIFY(!terminal->UpdateTime()->isDesignVisible());
    QVERIFY(terminal->UpdateTime()->isEnabled());
    QStringList rows;
    for (int i = 0; i < terminal->UpdateTime()->count(); ++i)
        rows.append(terminal->UpdateTime()->itemText(i));
    QCOMPARE(rows,
        (QStringList { "Update Every Second", "Update Every 2 Seconds", "Update Every 3 Seconds",
            "Update Every 5 Seconds", "Update Every 10 Seconds", QStringLiteral("Don\u2019t Update") }));
    // Index 1 is "Update Every 2 Seconds". periodRowsSetThePollTimer() has to allow for this row
    // being selected from the start.
    QCOMPARE(terminal->UpdateTime()->currentIndex(), 1);

    VERIFY_DESIGN({
        { terminal->MonitorSD(), DesignRow().text("SD Print").at(QRect(284, 21, 80, 20)).checked(false) },
        { terminal->MonitorPosition(), DesignRow().text("Position").at(QRect(376, 21, 80, 20)).checked() },
        { terminal->MonitorTemp(), DesignRow().text("Temperature").at(QRect(468, 21, 110, 20)).checked() },
    });

    QCOMPARE(terminal->ClearButton()->text(), QStringLiteral("Clear Log"));
    QCOMPARE(terminal->ClearButton()->geometry(), QRect(590, 20, 100, 20));
    QCOMPARE(terminal->SendButton()->text(), QStringLiteral("Send"));
    QCOMPARE(terminal->SendButton()->geometry(), QRect(590, 500, 100, 20));
    QVERIFY(terminal->SendButton()->isDefault());
    // Despite its name, SendButton1 is the "Done" button that closes the window; SendButton is the
    // one that sends.
    QCOMPARE(terminal->SendButton1()->text(), QStringLiteral("Done"));
    QCOMPARE(terminal->SendButton1()->geometry(), QRect(20, 500, 100, 20));
    QCOMPARE(terminal->cancelButton(), terminal->SendButton1());

    scaleableTextArea* log = terminal->CommRx();
    QCOMPARE(log->geometry(), QRect(20, 52, 670, 364));
    QCOMPARE(log->toPlainText(), QString(heading).replace('\r', '\n'));
    QVERIFY(log->isReadOnly());
    QVERIFY(log->font().bold());
    QVERIFY(log->tabChangesFocus());
    QCOMPARE(log->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(log->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(log->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    scaleableTextArea* input = terminal->CommTX();
    QCOMPARE(input->geometry(), QRect(20, 428, 670, 60));
    QCOMPARE(input->toPlainText(), QString());
    QVERIFY(!input->isReadOnly());
    QVERIFY(input->font().bold());
    QVERIFY(input->tabChangesFocus());
    QCOMPARE(input->palette().color(QPalette::Base), QColor(Qt::white));

    // Tab walks the controls in the designed order, past the hidden popup
    // and out of the text areas.
    const QList<QWidget*> order { terminal->MonitorSD(), terminal->MonitorTemp(), terminal->MonitorPosition(),
        terminal->ClearButton(), terminal->CommTX(), terminal->SendButton(), terminal->CommRx(),
        terminal->SendButton1() };
    // Puts the focus on the first control so the walk has a known start, whatever the window
    // focused when it opened.
    order.first()->setFocus(Qt::TabFocusReason);
    // Eight controls need seven Tab presses, so the loop ends one short of the last control and
    // the check after it covers that one. Checking before each press makes a failure show up at
    // the control where the order breaks.
    for (int i = 0; i + 1 < order.size(); ++i) {
        QCOMPARE(QApplication::focusWidget(), order.at(i));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), order.last());
    // The walk passed through the input, which would hold a tab character if it had taken the key
    // as text.
    QCOMPARE(terminal->CommTX()->toPlainText(), QString());

    // The item name is given as the failure text, since the loop would otherwise not tell which
    // item failed.
    for (const char* item :
        { "CloseWindow", "FontAdjustmentDecrease", "FontAdjustmentDefault", "FontAdjustmentIncrease" })
        QVERIFY2(MenuRouter::hasHandler(terminal, QLatin1String(item)), item);
    for (const char* item : { "Disconnect", "LoggingExportLog", "LoggingLogLevel1" })
        QVERIFY2(!MenuRouter::hasHandler(terminal, QLatin1String(item)), item);
}

void CommWindowTest::buildingRunsNoHandler()
{
    // Sets everything to what a handler would change. Choosing the popup's row 1 sets the period
    // to 667 and the mode to Multiple, and ticking a box turns its flag on, so a handler run while
    // the window is built would be seen in the checks below.
    platform::Timer& poll = link().MonitorTimer();
    poll.setMode(Mode::Off);
    poll.setPeriod(2000);
    Globals::MonitorPosition = false;
    Globals::MonitorTemperature = false;
    Globals::MonitorSD = true;

    CommWindow* terminal = openTerminal();
    QVERIFY(terminal);

    // The design ticks, whatever the flags hold; opening changes no flag.
    QVERIFY(terminal->MonitorPosition()->isChecked());
    QVERIFY(terminal->MonitorTemp()->isChecked());
    QVERIFY(!terminal->MonitorSD()->isChecked());
    QVERIFY(!Globals::MonitorPosition);
    QVERIFY(!Globals::MonitorTemperature);
    QVERIFY(Globals::MonitorSD);
    QCOMPARE(poll.mode(), Mode::Off);
    QCOMPARE(poll.period(), 2000);
    // No connection is made in this test, so an attempt to send would show up as a message instead
    // of as received bytes. Both are checked.
    QVERIFY(m_fixture->recorder.messages.isEmpty());
    QCOMPARE(m_fixture->sim.received(), QByteArray());
}

void CommWindowTest::returnSendsTheLineAndTheLogShowsTheReplies()
{
    m_fixture->sim.setTemperatures(181, 220, 60, 70);
    QVERIFY(connectToSimulator());
    CommWindow* terminal = openTerminal();
    QVERIFY(terminal);
    // The start of the connection may already have logged replies, so the test counts from here
    // instead of from zero.
    const qsizetype before = receivedLog().size();

    QTest::keyClicks(terminal->CommTX(), QStringLiteral("M105"));
    QTest::keyClick(terminal->CommTX(), Qt::Key_Return);

    // The input is empty as soon as the key press returns, so no waiting is needed. The bytes
    // checked next travel through the pseudo-terminal and need QTRY_COMPARE.
    QCOMPARE(terminal->CommTX()->toPlainText(), QString());
    QTRY_COMPARE(m_fixture->sim.received(), QByteArray("M105\n"));
    // 45000 is the reply time-out for ordinary commands; sendAndReturnFormTheirLines() shows
    // 120000 for a line with G28.
    QCOMPARE(link().TimeoutTimer().period(), 45000);
    // The printer's answer, one line, echoed as the link hands it over.
    const QString reply = QStringLiteral("ok T:181.0 /220.0 B:60.0 /70.0 T0:181.0 /220.0 @:0 B@:0");
    QTRY_COMPARE(receivedLog().size(), before + 1);
    QCOMPARE(receivedLog().last(), "Received: " + reply + "\n");
    // The sent line stands above its answer: the echo is written when the line goes out, not when
    // the printer has replied.
    QCOMPARE(terminal->CommRx()->toPlainText(), shownHeading + "M105\n" + reply + "\n");
    QVERIFY(m_fixture->recorder.messages.isEmpty());
}

void CommWindowTest::sendAndReturnFormTheirLines_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("echo");
    QTest::newRow("Send") << "G28 X" << false << QByteArray("G28 X\n") << "G28 X\n";
    // An input with nothing in it still sends a bare line feed and echoes an empty line. This
    // differs from blank lines within pasted text, which inputGoesOutLineByLine_data() expects to
    // be left out.
    QTest::newRow("Send, empty") << "" << false << QByteArray("\n") << "\n";
    QTest::newRow("Return, empty") << "" << true << QByteArray("\n") << "\n";
    // Neither the case nor the trailing blank is tidied up: "m114 " goes out as those five
    // characters and a line feed.
    QTest::newRow("Send, lower case, kept") << "m114 " << false << QByteArray("m114 \n") << "m114 \n";
}

void CommWindowTest::sendAndReturnFormTheirLines()
{
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    QFETCH(QByteArray, sent);
    QFETCH(QString, echo);
    QVERIFY(connectToSimulator());
    // No answer comes to mix with the echo.
    m_fixture->sim.setSilent(true);
    CommWindow* terminal = openTerminal();
    QVERIFY(terminal);

    QTest::keyClicks(terminal->CommTX(), typed);
    if (byReturn)
        QTest::keyClick(terminal->CommTX(), Qt::Key_Return);
    else
        QTest::mouseClick(terminal->SendButton(), Qt::LeftButton);

    QTRY_COMPARE(m_fixture->sim.received(), sent);
    QCOMPARE(terminal->CommRx()->toPlainText(), shownHeading + echo);
    QCOMPARE(terminal->CommTX()->toPlainText(), QString());
    // With the simulator silent no answer can stop the time-out, so the timer is still running for
    // its single shot and its period can be read.
    QCOMPARE(link().TimeoutTimer().mode(), Mode::Single);
    // Homing gets the longer wait: "G28 X" gives 120000, while "m114 " and the empty line give
    // 45000.
    QCOMPARE(link().TimeoutTimer().period(), typed.contains("G28") ? 120000 : 45000);
}

// The input takes Return itself; anywhere else Return presses "Send".
void CommWindowTest::returnOutsideTheInputPressesSend()
{
    QVERIFY(connectToSimulator());
    m_fixture->sim.setSilent(true);
    CommWindow* terminal = openTerminal();
    QVERIFY(terminal);
    QTest::keyClicks(terminal->CommTX(), QStringLiteral("M114"));
    // Moves the focus to a check box, a control that could react to keys itself. The checks below
    // make sure that Return neither ticks it nor reaches "Done" and closes the window.
    terminal->MonitorSD()->setFocus();

    QTest::keyClick(terminal->MonitorSD(), Qt::Key_Return);

    QTRY_COMPARE(m_fixture->sim.received(), QByteArray("M114\n"));
    QCOMPARE(terminal->CommRx()->toPlainText(), shownHeading + "M114\n");
    QCOMPARE(terminal->CommTX()->toPlainText(), QString());
    QVERIFY(!terminal->MonitorSD()->isChecked());
    QCOMPARE(CommWindow::ifOpen(), terminal);
}

void CommWindowTest::inputGoesOutLineByLine_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<bool>("printing");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("echo");
    QTest::addColumn<QStringList>("messages");
    const QString tooLong = QStringLiteral(
        "This line was not sent: it is longer than the 96 characters a printer reads as one command.");
    const QString refused = QStringLiteral("Can't do this while printing!");
    // A message for the printer's display: 5 + 91 characters.
    const QString longest = QStringLiteral("M117 ") + QString(91, QLatin1Char('A'));
    // One character over the limit: 5 + 92 = 97. The line feed is not counted, as the row with 96
    // characters is sent in full and makes 97 bytes with its line feed.
    const QString over = longest + QLatin1Char('A');
    QTest::newRow("line feed") << "M105\nM114" << false << false << QByteArray("M105\nM114\n")
                               << "M105\nM114\n"
                               << QStringList();
    QTest::newRow("carriage return") << "M105\rM114" << false << false << QByteArray("M105\nM114\n")
                                     << "M105\nM114\n"
                                     << QStringList();
    // Six line ends around two commands yield two lines. The "\r\n" pair counts as one break, and
    // the blank lines at the start, in the middle and at the end send nothing.
    QTest::newRow("CRLF, blank lines left out")
        << "\r\nM105\r\n\r\nM114\r\n"
        << false << false << QByteArray("M105\nM114\n") << "M105\nM114\n"
        << QStringList();
    QTest::newRow("by Return") << "M105\nM114" << true << false << QByteArray("M105\nM114\n")
                               << "M105\nM114\n"
                               << QStringList();
    // Each line meets the write path's checks on its own.
    QTest::newRow("homing behind a query while printing")
        << "M105\rG28" << false << true << QByteArray("M105\n") << "M105\nG28\n"
        << QStringList { refused };
    QTest::newRow("96 characters") << longest << false << false << (longest + "\n").toLatin1()
                                   << longest + "\n"
                                   << QStringList();
    // A line that is too long leaves no echo in the log. This is unlike a line refused while
    // printing, such as the G28 above, which is echoed after its message.
    QTest::newRow("97 characters") << over << false << false << QByteArray() << QString()
                                   << QStringList { tooLong };
    // Only the long line is dropped; the lines before and after it still go out, in order, and one
    // message is shown.
    QTest::newRow("97 characters between two lines")
        << "M105\n" + over + "\nM114" << true << false << QByteArray("M105\nM114\n") << "M105\nM114\n"
        << QStringList { tooLong };
    QTest::newRow("100 kB in one line") << QString(100000, QLatin1Char('G')) << false << false << QByteArray()
                                        << QString() << QStringList { tooLong };
}

void CommWindowTest::inputGoesOutLineByLine()
{
    QFETCH(QString, pasted);
    QFETCH(bool, byReturn);
    QFETCH(bool, printing);
    QFETCH(QByteArray, sent);
    QFETCH(QString, echo);
    QFETCH(QStringList, messages);
    QVERIFY(connectToSimulator());
    // No answer comes to mix with the echo.
    m_fixture->sim.setSilent(true);
    // Raised after connecting, so the start of the connection runs as it does for a printer that
    // is idle.
    Globals::flagPrinting = printing;
    CommWindow* terminal = openTerminal();
    QVERIFY(terminal);
    // The text is pasted because typing it would send at the first line break: Return in the input
    // sends the line. Pasting keeps several lines in the input at once.
    terminal->CommTX()->setFocus();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keySequence(terminal->CommTX(), QKeySequence::Paste);
    // Makes sure the paste arrived. Otherwise the empty input would be sent as a bare line feed
    // and the failure would point at the wrong place.
    QVERIFY(!terminal->CommTX()->toPlainText().isEmpty());

    QElapsedTimer clock;
    clock.start();
    if (byReturn)
        QTest::keyClick(terminal->CommTX(), Qt::Key_Return);
    else
        QTest::mouseClick(terminal->SendButton(), Qt::LeftButton);
    // A line too long is turned away at once, not written for seconds.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));

    // The helper sends "M400" behind the test's own lines and tells whether it came alone. Once
    // the marker has arrived, everything sent before it has too, so "nothing was sent" is proved
    // without a fixed wait. For "M105\nM114" the simulator ends up with "M105\nM114\nM400\n".
    QVERIFY(onlyMarkerArrives(m_fixture->sim) == sent.isEmpty());
    if (!sent.isEmpty())
        QCOMPARE(m_fixture->sim.received(), sent + "M400\n");
    QCOMPARE(m_fixture->recorder.messages, messages);
    QCOMPARE(terminal->CommRx()->toPlainText(), shownHeading + echo);
    // The input is emptied in every row, also when its only line was turned away.
    QCOMPARE(terminal->CommTX()->toPlainText(), QString());
}

// While "line too long" is up, the reply time-out keeps its time: the owner
// reading it gets no "Connection Failed - Timeout!" behind it.
void CommWindowTest::lineTooLongMessageHoldsTheReplyTimeout()
{
    QVERIFY(connectToSimulator());
    CommWindow* terminal = openTerminal();
    QVERIFY(terminal);
    // 5 + 92 = 97 characters, one more than is accepted, so the click brings up the message
    // instead of sending.
    QTest::keyClicks(terminal->CommTX(), QStringLiteral("M117 ") + QString(92, QLatin1Char('A')));
    // Has to be set up before the click, because the message comes and goes while the click is
    // being handled.
    const ReplyTimeoutWatch watch(m_fixture->recorder);

    QTest::mouseClick(terminal->SendButton(), Qt::LeftButton);

    QCOMPARE(m_fixture->recorder.messages,
        QStringList { QStringLiteral("This line was not sent: it is longer than the 96 characters a printer "
                                     "reads as one command.") });
    QVERIFY2(watch.keptItsTime(), qPrintable(QString::number(watch.lostTime())));
    QVERIFY(onlyMarkerArrives(m_fixture->sim));
}

void CommWindowTest::logKeepsTheNewestLines()
{
    QVERIFY(connectToSimulator());
    CommWindow* terminal = openTerminal();
    QVERIFY(terminal);
    // Built in full first so that the simulator sends it as one burst; the log then has to drop
    // old lines while new ones are still pouring in.
    QByteArray stream;
    for (int n = 1; n <= 20000; ++n)
        stream += "line " + QByteArray::number(n) + '\n';

    m_fixture->sim.sendRaw(stream);

    // Waits for the last line to reach the link's own log, with up to 30 seconds because 20000
    // lines have to be read and shown.
    QTRY_VERIFY_WITH_TIMEOUT(
        Globals::logArray.contains(logEntry(QStringLiteral("Received: line 20000\n"))), 30000);
    // Each reply line is one line of the log, though the link hands over
    // all but the first of a burst with a blank line after it.
    QStringList shown;
    for (const QString& line : terminal->CommRx()->toPlainText().split(QLatin1Char('\n'))) {
        if (!line.isEmpty())
            shown.append(line);
    }
    // The log holds 10000 lines: of 20000 received, 10001 to 20000 remain. The heading is the
    // oldest line and is gone as well, otherwise the lists would differ.
    QStringList newest;
    for (int n = 10001; n <= 20000; ++n)
        newest.append(QStringLiteral("line ") + QString::number(n));
    QCOMPARE(shown, newest);
    // No undo history grows behind the log.
    QCOMPARE(terminal->CommRx()->document()->availableUndoSteps(), 0);

    // The newest lines keep coming in at the end.
    m_fixture->sim.sendLine(QStringLiteral("line 20001"));
    QTRY_VERIFY(terminal->CommRx()->toPlainText().endsWith(QStringLiteral("line 20001\n")));
    QVERIFY(terminal->CommRx()->toPlainText().startsWith(QStringLiteral("line 10002\n")));
}

void CommWindowTest::refusedLinesAreEchoedAfterTheMessage_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("printing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Typed in lower case to show that the check for homing ignores case, while the echo keeps
    // "g28" as it was typed.
    QTest::newRow("homing while printing") << true << true << "g28"
                                           << "Can't do this while printing!";
    QTest::newRow("G10 while printing") << true << true << "G10"
                                        << "Can't do this while printing!";
    QTest::newRow("not connected") << false << false << "M105"
                                   << "Not Connected!";
}

void CommWindowTest::refusedLinesAreEchoedAfterTheMessage()
{
    QFETCH(bool, connected);
    QFETCH(bool, printing);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    if (connected)
        QVERIFY(connectToSimulator());
    Globals::flagPrinting = printing;
    CommWindow* terminal = openTerminal();
    QVERIFY(terminal);
    QString logAtMessage;
    // Takes a copy of the log at the moment the message is shown. The final text alone could not
    // tell whether the echo came before or after the message.
    m_fixture->recorder.onMessage = [&](const QString&) { logAtMessage = terminal->CommRx()->toPlainText(); };

    QTest::keyClicks(terminal->CommTX(), typed);
    QTest::keyClick(terminal->CommTX(), Qt::Key_Return);

    QCOMPARE(m_fixture->recorder.messages, QStringList { message });
    QCOMPARE(logAtMessage, shownHeading);
    QCOMPARE(terminal->CommRx()->toPlainText(), shownHeading + typed + "\n");
    QCOMPARE(terminal->CommTX()->toPlainText(), QString());
    // There is no arrival to wait for when nothing should be sent, so a short pause gives a stray
    // write time to reach the simulator.
    QTest::qWait(50);
    QCOMPARE(m_fixture->sim.received(), QByteArray());
}

void CommWindowTest::monitorBoxesSetTheirFlags_data()
{
    // The box column holds the object name used to find the check box, not its label. The flag
    // column is an index into the flags array of the test.
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("flag"); // 0 position, 1 temperature, 2 SD
    QTest::newRow("Position") << "MonitorPosition" << 0;
    QTest::newRow("Temperature") << "MonitorTemp" << 1;
    QTest::newRow("SD Print") << "MonitorSD" << 2;
}

void CommWindowTest::monitorBoxesSetTheirFlags()
{
    QFETCH(QString, box);
    QFETCH(int, flag);
    // The order must match the flag numbers in the data table: 0 position, 1 temperature, 2 SD.
    bool* const flags[] = { &Globals::MonitorPosition, &Globals::MonitorTemperature, &Globals::MonitorSD };
    CommWindow* terminal = openTerminal();
    QVERIFY(terminal);
    auto* check = terminal->findChild<scaleableCheckBox*>(box);
    QVERIFY(check);
    platform::Timer& poll = link().MonitorTimer();

    // Unticked: only the flag goes off; the poll timer is left as it is.
    check->setChecked(true);
    // Done after setChecked(), so that anything ticking the box did to the timer is overwritten
    // before the click that is tested.
    poll.setMode(Mode::Off);
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!check->isChecked());
    QVERIFY(!*flags[flag]);
    QCOMPARE(poll.mode(), Mode::Off);

    // Ticked: the flag and polling go on, connected or not.
    poll.setPeriod(1234);
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(*flags[flag]);
    QCOMPARE(poll.mode(), Mode::Multiple);
    // None of the popup's rows sets 1234, so finding it unchanged shows that ticking a box starts
    // polling at the period already chosen.
    QCOMPARE(poll.period(), 1234);

    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!*flags[flag]);
    // The first untick found the timer off and left it off; this one finds it running and leaves
    // it running. One box must not stop the polling that the others may still need.
    QCOMPARE(poll.mode(), Mode::Multiple);
    // The other boxes' flags are their own.
    for (int other = 0; other < 3; ++other) {
        // The other flags must still have their starting values: position and temperature on, SD
        // off. For the SD box, for example, flags 0 and 1 are expected to be true. This relies on
        // earlier tests' changes having been undone.
        if (other != flag)
            QCOMPARE(*flags[other], other != 2);
    }
    QVERIFY(m_fixture->recorder.messages.isEmpty());
}

void CommWindowTest::periodRowsSetThePollTimer_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("period");
    // The period is a third of the time the row names, rounded to whole milliseconds: 2000 / 3 =
    // 667 and 5000 / 3 = 1667. "Don't update" does not stop the timer but gives it a very long
    // period, so the mode is Multiple for that row as well.
    QTest::newRow("every second") << 0 << 333;
    QTest::newRow("every 2 seconds") << 1 << 667;
    QTest::newRow("every 3 seconds") << 2 << 1000;
    QTest::newRow("every 5 seconds") << 3 << 1667;
    QTest::newRow("every 10 seconds") << 4 << 3333;
    QTest::newRow("don't update") << 5 << 200000000;
}

void CommWindowTest::periodRowsSetThePollTimer()
{
    QFETCH(int, row);
    QFETCH(int, period);
    CommWindow* terminal = openTerminal();
    QVERIFY(terminal);
    scaleablePopupMenu* popup = terminal->UpdateTime();
    // Selecting the row that is already current is no change and would not run the handler. This
    // is the case for row 1, the opening choice, which is left for row 0 first and then selected
    // again.
    if (row == popup->currentIndex())
        popup->setCurrentIndex(0);
    platform::Timer& poll = link().MonitorTimer();
    // Comes after the detour through row 0, which has itself set the timer. No row has the period
    // 2000, so the checks can only pass if the last selection did its work.
    poll.setMode(Mode::Off);
    poll.setPeriod(2000);

    popup->setCurrentIndex(row);

    QCOMPARE(poll.period(), period);
    QCOMPARE(poll.mode(), Mode::Multiple);
}

void CommWindowTest::clearLogEmptiesTheLog()
{
    CommWindow* terminal = openTerminal();
    QVERIFY(terminal);
    QTest::mouseClick(terminal->ClearButton(), Qt::LeftButton);
    QCOMPARE(terminal->CommRx()->toPlainText(), QString());

    // The next line starts filling it again; the heading stays away.
    Globals::commWindowVisible = true;
    // Hands the line straight to the receiving side, since this test makes no connection to the
    // simulator.
    LinkFixture::receive("echo:busy processing\n");
    QCOMPARE(terminal->CommRx()->toPlainText(), QStringLiteral("echo:busy processing\n"));
}

void CommWindowTest::appendingKeepsOneParagraph()
{
    CommWindow* terminal = openTerminal();
    QVERIFY(terminal);
    // A reply may reach the log in pieces. The pieces "ok T:2" and "0.0" have to join to "ok
    // T:20.0", whereas Qt's own appendPlainText() would begin a new paragraph for each.
    const int blocks = terminal->CommRx()->document()->blockCount();
    terminal->appendToLog(QStringLiteral("ok T:2"));
    terminal->appendToLog(QStringLiteral("0.0"));
    QCOMPARE(terminal->CommRx()->document()->blockCount(), blocks);
    QCOMPARE(terminal->CommRx()->toPlainText(), shownHeading + "ok T:20.0");
}

void CommWindowTest::visibleFlagFollowsTheWindow()
{
    QVERIFY(!Globals::commWindowVisible);
    // A QPointer, because the window deletes itself after closing and the test has to see that
    // happen without touching a dead object.
    QPointer<CommWindow> terminal = openTerminal();
    QVERIFY(terminal);
    QVERIFY(Globals::commWindowVisible);

    // Behind the main window the terminal goes on showing the replies.
    QVERIFY(MainWindowFixture::showWindowInFront());
    QVERIFY(Globals::commWindowVisible);
    LinkFixture::receive("echo:behind\n");
    QCOMPARE(terminal->CommRx()->toPlainText(), shownHeading + "echo:behind\n");

    // Starts as true so that the last check fails if the destroyed signal never came. It records
    // the flag at the moment the object goes, which must find it already off.
    bool flagAtDestruction = true;
    connect(
        terminal.data(), &QObject::destroyed, this, [&] { flagAtDestruction = Globals::commWindowVisible; });
    terminal->close();
    QVERIFY(!Globals::commWindowVisible);
    // ifOpen() forgets the terminal as soon as it is closed, although the object lives on until
    // the event loop deletes it. The next line waits for that.
    QCOMPARE(CommWindow::ifOpen(), nullptr);
    QTRY_VERIFY(terminal.isNull());
    QVERIFY(!flagAtDestruction);
}

void CommWindowTest::reopeningStartsAfresh()
{
    QPointer<CommWindow> first = openTerminal();
    QVERIFY(first);
    // Leaves traces in everything that could be carried over: position unticked, SD ticked, an
    // unfinished "M10" in the input and an extra line in the log.
    QTest::mouseClick(first->MonitorPosition(), Qt::LeftButton);
    QTest::mouseClick(first->MonitorSD(), Qt::LeftButton);
    QTest::keyClicks(first->CommTX(), QStringLiteral("M10"));
    first->appendToLog(QStringLiteral("echo:old\n"));
    QTest::mouseClick(first->SendButton1(), Qt::LeftButton);
    QCOMPARE(CommWindow::ifOpen(), nullptr);

    CommWindow* second = openTerminal();
    QVERIFY(second);
    // Opening waits in the event loop, so the first terminal may be deleted by now and its pointer
    // null. The comparison holds in that case too.
    QVERIFY(second != first.data());
    QCOMPARE(second->CommRx()->toPlainText(), shownHeading);
    QCOMPARE(second->CommTX()->toPlainText(), QString());
    QVERIFY(second->MonitorPosition()->isChecked());
    QVERIFY(second->MonitorTemp()->isChecked());
    QVERIFY(!second->MonitorSD()->isChecked());
    // The flags keep what the user last gave them.
    QVERIFY(!Globals::MonitorPosition);
    QVERIFY(Globals::MonitorTemperature);
    QVERIFY(Globals::MonitorSD);
    QTRY_VERIFY(first.isNull());
    QCOMPARE(terminalsAlive(), 1);
}

void CommWindowTest::replyWhileClosedBuildsNoTerminal()
{
    CommWindow* terminal = openTerminal();
    QVERIFY(terminal);
    terminal->close();
    // Deletes the closed window at once, so that a count of 0 now and after the reply means that
    // no terminal exists at all.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(terminalsAlive(), 0);

    LinkFixture::receive("echo:nobody listening\n");

    // Counting objects catches a terminal that was built but not opened, which ifOpen() alone
    // might not report. The reply itself is still logged.
    QCOMPARE(terminalsAlive(), 0);
    QCOMPARE(CommWindow::ifOpen(), nullptr);
    QCOMPARE(receivedLog().last(), QStringLiteral("Received: echo:nobody listening\n"));
}

void CommWindowTest::doneEscapeAndCloseWindowClose_data()
{
    QTest::addColumn<int>("how"); // 0 Done, 1 Esc in the input, 2 File > Close Window
    QTest::newRow("Done") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("Close Window") << 2;
}

void CommWindowTest::doneEscapeAndCloseWindowClose()
{
    QFETCH(int, how);
    QVERIFY(connectToSimulator());
    QPointer<CommWindow> terminal = openTerminal();
    QVERIFY(terminal);
    QVERIFY(Globals::commWindowVisible);
    // "Disconnect" is the main window's: nothing with the terminal in front.
    QVERIFY(!MenuRouter::route(QStringLiteral("Disconnect")));
    // The port is still open, so the routed "Disconnect" really did nothing and did not merely
    // report failure.
    QVERIFY(Globals::flagCommPortReady());

    if (how == 0) {
        QTest::mouseClick(terminal->SendButton1(), Qt::LeftButton);
    } else if (how == 1) {
        // Escape is pressed in the input on purpose: the text area has the focus and must let the
        // key through to the window.
        terminal->CommTX()->setFocus();
        QTest::keyClick(terminal->CommTX(), Qt::Key_Escape);
    } else {
        // route() returns false here although the terminal does close, as the checks below show,
        // while the text size items return true. Its result alone does not tell whether a window
        // has closed.
        QVERIFY(!MenuRouter::route(QStringLiteral("CloseWindow")));
    }

    QVERIFY(!Globals::commWindowVisible);
    QCOMPARE(CommWindow::ifOpen(), nullptr);
    QTRY_VERIFY(terminal.isNull());
    // Only the terminal closed.
    QVERIFY(m_window->isVisible());
    // The connection belongs to the link, not to the terminal, and outlives it.
    QVERIFY(Globals::flagCommPortReady());
}

void CommWindowTest::textSizeItemsRescaleOnlyTheTerminal()
{
    CommWindow* terminal = openTerminal();
    QVERIFY(terminal);
    // Remembered instead of assumed to be 12, as the test only needs to show that the main
    // window's size does not change.
    const float mainSize = m_window->NextButton()->textSize();

    QVERIFY(MenuRouter::route(QStringLiteral("FontAdjustmentIncrease")));
    QVERIFY(MenuRouter::route(QStringLiteral("FontAdjustmentIncrease")));
    // Each step is one point: 12 to 14 after two increases, 13 after the decrease, and "Default"
    // goes back to 12 from any size. The target size is shared by the application, but only the
    // window in front is rescaled.
    QCOMPARE(App::AppTargetTextSize, 14);
    QCOMPARE(terminal->SendButton()->textSize(), 14.0f);
    QCOMPARE(terminal->CommRx()->textSize(), 14.0f);
    QCOMPARE(m_window->NextButton()->textSize(), mainSize);
    // The text areas stay bold at any size.
    QVERIFY(terminal->CommRx()->font().bold());

    QVERIFY(MenuRouter::route(QStringLiteral("FontAdjustmentDecrease")));
    QCOMPARE(terminal->SendButton()->textSize(), 13.0f);
    QVERIFY(MenuRouter::route(QStringLiteral("FontAdjustmentDefault")));
    QCOMPARE(App::AppTargetTextSize, 12);
    QCOMPARE(terminal->SendButton()->textSize(), 12.0f);
    QCOMPARE(m_window->NextButton()->textSize(), mainSize);
}

QTEST_MAIN(CommWindowTest)
#include "tst_commwindow.moc"
