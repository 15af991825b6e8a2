/*
 * Plays a user's clicks and keys on the main window's Print tab and checks three things after
 * them: the widgets, the shared state in Globals, and the exact lines the simulated printer
 * received. The tests share a single window but get a new fixture each, so cleanup() has to put
 * the window and the print state back by hand. Sent lines are read through receivedUpToMarker(),
 * which also empties the printer's log, and the status poll is driven through pollUntil(), which
 * empties it too, so lines a test wants to check must be read before the next poll. Helpers that
 * contain checks return early on a failure, and several callers then look at
 * QTest::currentTestFailed() before going on.
 */
#include "app/ConnectionWindow.h"
#include "app/MainWindow.h"
#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "pages/print/PrintContainer1.h"
#include "pages/print/PrintContainer2.h"
#include "pages/print/PrintContainer3.h"
#include "pages/print/PrintContainerFull.h"
#include "pages/print/PrintContainerSimple.h"
#include "pages/print/PrintState.h"
#include "platform/Timer.h"
#include "support/MainWindowFixture.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/kit/scaleableComboBox.h"
#include "ui/kit/scaleableListBox.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableProgressBar.h"
#include "ui/kit/scaleableRadioButton.h"
#include "ui/kit/scaleableTabPanel.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/BedTemperatureControl.h"
#include "ui/widgets/ExtruderTemperatureControl.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <memory>

namespace {

void clickTab(scaleableTabPanel* tabs, int index)
{
    // The click goes through the tab bar, not setValue(), so the tab changes the way it does for a
    // user. tabRect() is in the bar's own coordinates, which mouseClick() expects.
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

void clickBox(QAbstractButton* box)
{
    // Without a position mouseClick() aims at the widget's centre, which can lie beyond the
    // indicator and label of a wide check box and then toggles nothing. Six pixels in from the
    // left at half height lands on the indicator.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

// The texts keep the list's order, so comparing the result checks number, order and spelling of
// the entries at once.
QStringList rows(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// The heating step's page of the Get Started tab's page panel.
constexpr int heatingPage = 7;

} // namespace

// The Print tab of the real main window against the simulated printer with
// "A.GCO" and "B.GCO" on its card: the first test print from the tab to the
// finished page, and where the finished page leads.
class PrintTabTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs initTestCase() once, and init() and cleanup() around each test function and each
    // of its data rows. A function ending in _data feeds the test of the same name.
    void initTestCase();
    void init();
    void cleanup();

    void firstTestPrintRunsFromTheTabToTheFinishedPage();
    void cancelBeforeTheFirstProgressReportFreesThePrinter();
    void doneLeadsToTheAdvancedTab();
    void doneWhileNotConnectedAsksForTheConnection();
    void finishedPageAndFilamentNoLeadBackToHeating_data();
    void finishedPageAndFilamentNoLeadBackToHeating();
    void reachingThePrintTabPutsAwayTheFullControls_data();
    void reachingThePrintTabPutsAwayTheFullControls();
    void returnInAFullControlsPanelOnlySetsItsTarget_data();
    void returnInAFullControlsPanelOnlySetsItsTarget();
    void returnOnRefreshListRefreshes();

private:
    // The full controls shown with a file chosen and the extruder hot:
    // "Prepare Print >", the page's default button, is ready, and so is
    // "Print Now" behind it.
    void showFullControlsWithAFileChosen();
    // Whatever the printer got since the last check, once a marker of its
    // own has arrived behind it.
    QByteArray receivedUpToMarker();
    // Ticks the status poll until it has sent `query` and had its answer.
    bool pollUntil(const QByteArray& query);
    // From the Print tab's file list to "Print Now" enabled: "Yes" ticked,
    // the first file chosen and prepared, the extruder hot.
    void prepareTheFirstFile();
    // The Print tab as the end of a print leaves it.
    void showFinishedPage();

    // Not owned: this is the instance MainWindow::instance() hands out, and it outlives each
    // single test.
    MainWindow* m_window = nullptr;
    // Made in init() and dropped in cleanup(), so no test sees another's recorded messages or
    // simulated printer.
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void PrintTabTest::initTestCase()
{
    m_window = &MainWindow::instance();
    // The keyboard tests read QApplication::focusWidget(), which names a widget only while a
    // window of the application is active.
    QVERIFY(MainWindowFixture::showWindowInFront());
}

void PrintTabTest::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(m_fixture->sim.isValid());
    // The 1234 comes back in the cancel test, where the late progress report reads "50/1234".
    m_fixture->sim.setSdFiles({ { QStringLiteral("A.GCO"), 1234 }, { QStringLiteral("B.GCO"), 99 } });
}

// QtTest also calls this after a failed test, so it may start from whatever page, tick or typed
// target the test stopped at. It therefore sets each of them outright instead of reversing steps.
void PrintTabTest::cleanup()
{
    m_fixture.reset();
    m_window->PrintUI1()->setVisible(true);
    m_window->PrintUI2()->setVisible(false);
    m_window->PrintContainer1()->setVisible(false);
    m_window->PrintUI1()->PrintUISimple()->LoadedYesCheck()->setChecked(false);
    m_window->PrintUI1()->FullControlsCheckbox()->setChecked(false);
    // An emptied box lets the next typed target stand alone: the Return test compares the whole
    // text of the box with what it typed.
    m_window->PrintUI1()->PrintUIFull()->BedTemperatureControl1()->BedSetPoint()->setEditText(QString());
    m_window->PrintUI1()->PrintUIFull()->ExtruderTemperatureControl1()->ExtSetPoint()->setEditText(QString());
    m_window->MainTabs()->setValue(0);
    Globals::resetPrintState();
    MainWindowFixture::returnToTheFirstStep();
}

// The port keeps the order of lines, so once "M400" has arrived, whatever was written before it
// has arrived too. With "M24\nM400\n" in the log the result is "M24\n"; with the marker alone it
// is empty, which is how a test proves that nothing was sent.
QByteArray PrintTabTest::receivedUpToMarker()
{
    SerialPort& port = PrinterLink::instance().Serial1();
    // If the marker can't be written or doesn't arrive within two seconds, the text returned
    // matches no expected line, so the caller's comparison fails and shows the reason.
    if (!port.write("M400\n") || !port.waitUntilSent()
        || !QTest::qWaitFor([&] { return m_fixture->sim.received().endsWith("M400\n"); }, 2000))
        return "no marker";
    // Events keep running for a moment, so a line sent just behind the marker still shows up. It
    // would leave "M400" inside the result and fail the comparison.
    QTest::qWait(30);
    QByteArray received = m_fixture->sim.received();
    // "M400\n" is five bytes long.
    received.chop(5);
    // The next call reports only what was sent after this one.
    m_fixture->sim.clearReceived();
    return received;
}

// Fires the poll's timer by hand, at most four times, instead of waiting for its interval. Each
// sending tick must bring exactly one line: if it is `query` the search ends, if it is another
// query it is dropped and the next tick is tried.
bool PrintTabTest::pollUntil(const QByteArray& query)
{
    platform::Timer& poll = PrinterLink::instance().MonitorTimer();
    for (int tick = 0; tick < 4; ++tick) {
        m_fixture->sim.clearReceived();
        // Read before the tick, because the tick may change it. At zero the tick is taken as one
        // that sends nothing, so the loop goes on without waiting for a line. If the first tick
        // finds zero and the second does not, "M105" is found on the second.
        const bool sends = Globals::lastUpdateSent != 0;
        if (!QTest::qWaitFor([&] { return poll.isRunning(); }, 2000) || !poll.fire())
            return false;
        if (!sends)
            continue;
        // A line break at the end means the query arrived whole; the timer running again is the
        // sign that the poll is ready for another tick.
        if (!QTest::qWaitFor([&] { return m_fixture->sim.received().endsWith('\n'); }, 2000)
            || !QTest::qWaitFor([&] { return poll.isRunning(); }, 2000))
            return false;
        QTest::qWait(30);
        // The whole log is compared, so the query together with any other line does not count as
        // found.
        const bool found = m_fixture->sim.received() == query + '\n';
        m_fixture->sim.clearReceived();
        if (found)
            return true;
    }
    // Four ticks went by without the query on its own.
    return false;
}

void PrintTabTest::showFinishedPage()
{
    LinkView& view = m_window->linkView();
    // Both other pages are hidden before the finished page is shown, since the three share the tab
    // and the tests expect one of them at a time.
    view.setItemVisible(LinkView::Item::FileChooser, false);
    view.setItemVisible(LinkView::Item::PrintProgressPage, false);
    view.selectMainTab(1);
    view.setItemVisible(LinkView::Item::FinishedPrintPage, true);
    // While connected the Print tab lists the card as it comes up.
    if (Globals::flagCommPortReady())
        QCOMPARE(receivedUpToMarker(), QByteArray("M20\n"));
    // Callers count messages and modal windows from their own click on, so whatever came up on the
    // way here is dropped.
    m_fixture->recorder.clear();
    QVERIFY(m_window->PrintContainer1()->isVisible());
}

// Needs a connected printer that reports a hot extruder, or "Print Now" stays closed at the end.
// It can run more than once in a test: the cancel test calls it again to show that a new print can
// be prepared.
void PrintTabTest::prepareTheFirstFile()
{
    PrintContainer1* chooser = m_window->PrintUI1();
    PrintContainer2* progress = m_window->PrintUI2();

    clickTab(m_window->MainTabs(), 1);
    QTRY_VERIFY(Globals::SDFilesPresent);
    QCOMPARE(rows(chooser->SDFileList()), (QStringList { QStringLiteral("A.GCO"), QStringLiteral("B.GCO") }));
    QCOMPARE(receivedUpToMarker(), QByteArray("M20\n"));
    QVERIFY(chooser->isVisible());

    // On a second run the tick is still there from the first, and another click would take it away
    // and close the print button.
    if (!chooser->PrintUISimple()->LoadedYesCheck()->isChecked()) {
        QVERIFY(!chooser->PrintButton()->isEnabled());
        clickBox(chooser->PrintUISimple()->LoadedYesCheck());
    }
    QVERIFY(chooser->PrintButton()->isEnabled());
    QListWidget* list = chooser->SDFileList();
    // A list widget takes its mouse events on the viewport, and visualItemRect() is in viewport
    // coordinates. A click sent to the list itself would select nothing.
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    QTest::mouseClick(chooser->PrintButton(), Qt::LeftButton);
    // "M23" selects the file without starting it. The list shows "A.GCO", while the command
    // carries the name in lower case.
    QCOMPARE(receivedUpToMarker(), QByteArray("M23 a.gco\n"));
    QVERIFY(!chooser->isVisible());
    QVERIFY(progress->isVisible());
    // The file is selected, but no temperature report has been polled yet, so the button has to
    // wait.
    QVERIFY(!progress->PrintNowButton()->isEnabled());
    QCOMPARE(progress->PrintingStatus()->text(), QStringLiteral("Printing Progress"));

    // Two reports: the first one brings the target.
    QVERIFY(pollUntil("M105"));
    QVERIFY(pollUntil("M105"));
    QVERIFY(progress->PrintNowButton()->isEnabled());
}

void PrintTabTest::firstTestPrintRunsFromTheTabToTheFinishedPage()
{
    m_fixture->sim.setTemperatures(200, 220, 70, 70);
    QVERIFY(m_fixture->connectAndForget());
    PrintContainer1* chooser = m_window->PrintUI1();
    PrintContainer2* progress = m_window->PrintUI2();
    prepareTheFirstFile();
    // A failed check in the helper only leaves the helper; without this the test would go on from
    // a half-prepared page.
    if (QTest::currentTestFailed())
        return;

    QTest::mouseClick(progress->PrintNowButton(), Qt::LeftButton);
    QCOMPARE(receivedUpToMarker(), QByteArray("M24\n"));
    QVERIFY(Globals::flagPrinting);
    // Once "M24" has started the print, the poll asks for the progress with "M27" instead of only
    // for temperatures.
    QVERIFY(pollUntil("M27"));

    m_fixture->sim.sendLine(QStringLiteral("SD printing byte 400/1000"));
    // 400 of 1000 bytes is 40 percent. The report is sent by the simulator unasked, so the test
    // picks the exact byte counts.
    QTRY_COMPARE(progress->PrintingBar()->value(), 40);
    QVERIFY(progress->PrintingBar()->isEnabled());
    QVERIFY(progress->PrintingStatus()->isEnabled());
    // 89.9 percent is shown as 90, yet the print still counts as running: the end is decided by
    // the bytes, not by the rounded value on the bar.
    m_fixture->sim.sendLine(QStringLiteral("SD printing byte 899/1000"));
    QTRY_COMPARE(progress->PrintingBar()->value(), 90);
    QVERIFY(Globals::flagPrinting);
    QVERIFY(progress->isVisible());

    // One byte more reaches 90 percent and finishes the print, without waiting for 1000/1000.
    // Together with the report before it this pins the limit exactly.
    m_fixture->sim.sendLine(QStringLiteral("SD printing byte 900/1000"));
    QTRY_VERIFY(m_window->PrintContainer1()->isVisible());
    QCOMPARE(m_window->MainTabs()->value(), 1);
    QVERIFY(!chooser->isVisible());
    QVERIFY(!progress->isVisible());
    QVERIFY(!Globals::flagPrinting);
    QVERIFY(!Globals::MonitorSD);
    // The file's name outlives the end of the print, although both printing flags are down.
    QCOMPARE(Globals::SDFilePrinting, QStringLiteral("a.gco"));
    QCOMPARE(m_fixture->recorder.messages, QStringList());
}

// A firmware busy heating for the file's first lines answers the first
// progress query late; the owner, seeing nothing move, cancels meanwhile.
// The late report shows the file under way, but the print was stopped here:
// homing and the next print are the owner's again.
void PrintTabTest::cancelBeforeTheFirstProgressReportFreesThePrinter()
{
    SimulatedPrinter& sim = m_fixture->sim;
    sim.setTemperatures(200, 220, 70, 70);
    QVERIFY(m_fixture->connectAndForget());
    PrintContainer2* progress = m_window->PrintUI2();
    prepareTheFirstFile();
    if (QTest::currentTestFailed())
        return;
    // Set only after the preparation, and long enough that the cancel click falls between the
    // query and its answer.
    sim.setReplyDelay("M27", 6000);
    QTest::mouseClick(progress->PrintNowButton(), Qt::LeftButton);
    QCOMPARE(receivedUpToMarker(), QByteArray("M24\n"));

    // The poll asks for the progress; only that one answer comes late.
    platform::Timer& poll = PrinterLink::instance().MonitorTimer();
    // pollUntil() can't be used here: it waits two seconds at most for the poll to run again, and
    // this answer is held back for six.
    while (!sim.receivedLines().contains(QStringLiteral("M27"))) {
        QVERIFY(QTest::qWaitFor([&] { return poll.isRunning(); }, 2000));
        QVERIFY(poll.fire());
        QTest::qWait(30);
    }
    sim.setReplyDelay("M27", 0);
    QTest::mouseClick(progress->CancelPrintButton(), Qt::LeftButton);
    // Checked without running the event loop, so the click itself has to clear the flag, not a
    // later reply.
    QVERIFY(!Globals::flagPrinting);

    // The eight seconds outlast the six-second delay; the default five of QTRY_VERIFY would end
    // too early.
    QTRY_VERIFY_WITH_TIMEOUT(
        receivedLog().contains(QStringLiteral("Received: SD printing byte 50/1234\n")), 8000);
    SerialPort& port = PrinterLink::instance().Serial1();
    // With as many lines acknowledged as written, no reply is outstanding. Clearing the log after
    // that leaves the homing check with its own lines only.
    QTRY_COMPARE(port.linesAcknowledged(), port.linesWritten());
    // The late report has been handled by now and must not have raised the flag again.
    QVERIFY(!Globals::flagPrinting);
    sim.clearReceived();

    clickTab(m_window->MainTabs(), 2);
    QTest::mouseClick(m_window->HomeAll(), Qt::LeftButton);
    QCOMPARE(receivedUpToMarker(), QByteArray("G28\nM114\n"));
    QCOMPARE(m_fixture->recorder.messages, QStringList());

    prepareTheFirstFile();
    QCOMPARE(m_fixture->recorder.messages, QStringList());
}

void PrintTabTest::doneLeadsToTheAdvancedTab()
{
    QVERIFY(m_fixture->connectAndForget());
    showFinishedPage();
    // A step unlike the 6 that "Retry" leads to, so the check further down would notice if "Done"
    // moved the Get Started steps.
    Globals::gStep = 7;

    QTest::mouseClick(m_window->PrintContainer1()->PrintDoneButton(), Qt::LeftButton);
    QCOMPARE(m_window->MainTabs()->value(), 2);
    // showFinishedPage() has already taken the "M20" of the tab change out of the log, so an empty
    // result means "Done" sent nothing.
    QCOMPARE(receivedUpToMarker(), QByteArray());
    QCOMPARE(Globals::gStep, 7);
    QCOMPARE(m_fixture->recorder.modals.size(), 0);

    // The Print tab holds the file chooser for the next visit.
    clickTab(m_window->MainTabs(), 1);
    QVERIFY(m_window->PrintUI1()->isVisible());
    QVERIFY(!m_window->PrintUI2()->isVisible());
    QVERIFY(!m_window->PrintContainer1()->isVisible());
}

void PrintTabTest::doneWhileNotConnectedAsksForTheConnection()
{
    showFinishedPage();
    QTest::mouseClick(m_window->PrintContainer1()->PrintDoneButton(), Qt::LeftButton);
    QCOMPARE(m_fixture->recorder.modals.size(), 1);
    QVERIFY(qobject_cast<ConnectionWindow*>(m_fixture->recorder.modals.first().data()));
    QCOMPARE(m_window->MainTabs()->value(), 2);
    // The window is on another tab by now, and isVisible() is false for anything on a hidden tab.
    // isDesignVisible() is asked instead, to tell which page the Print tab holds.
    QVERIFY(!m_window->PrintContainer1()->isDesignVisible());
    QVERIFY(m_window->PrintUI1()->isDesignVisible());
    QCOMPARE(m_fixture->recorder.messages, QStringList());
}

void PrintTabTest::finishedPageAndFilamentNoLeadBackToHeating_data()
{
    QTest::addColumn<QString>("control");
    // These strings are matched in the test body. There, anything other than "LoadedNo" and
    // "RetryPrint" clicks "Print A Different File", so a new row needs a branch of its own.
    QTest::newRow("Retry") << "RetryPrint";
    QTest::newRow("Print A Different File") << "PrintSomethingElse";
    QTest::newRow("filament not loaded") << "LoadedNo";
}

void PrintTabTest::finishedPageAndFilamentNoLeadBackToHeating()
{
    QFETCH(QString, control);
    QVERIFY(m_fixture->connectAndForget());
    // Opened first, so that finding it closed at the end is the work of the jump back and not a
    // leftover.
    m_window->NextButton()->setEnabled(true);
    if (control == QLatin1String("LoadedNo")) {
        clickTab(m_window->MainTabs(), 1);
        QVERIFY(Globals::gStep != 6);
        // The change of state alone, made without a mouse click, has to lead back to heating.
        m_window->PrintUI1()->PrintUISimple()->LoadedNo()->setChecked(true);
    } else {
        showFinishedPage();
        PrintContainer3* finished = m_window->PrintContainer1();
        QTest::mouseClick(
            control == QLatin1String("RetryPrint") ? finished->RetryPrint() : finished->PrintSomethingElse(),
            Qt::LeftButton);
    }
    QCOMPARE(m_window->MainTabs()->value(), 0);
    // Step and page numbers are not the same: step 6 shows page 7 of the panel.
    QCOMPARE(Globals::gStep, 6);
    QCOMPARE(m_window->PagePanel1()->value(), heatingPage);
    QVERIFY(!m_window->NextButton()->isEnabled());
    QVERIFY(m_window->PrintUI1()->isDesignVisible());
    QVERIFY(!m_window->PrintUI2()->isDesignVisible());
    QVERIFY(!m_window->PrintContainer1()->isDesignVisible());
    // The jump back also closes the print button, whichever of the three controls led there.
    QVERIFY(!m_window->PrintUI1()->PrintButton()->isEnabled());
    QCOMPARE(m_fixture->recorder.modals.size(), 0);
    QCOMPARE(m_fixture->recorder.messages, QStringList());
}

void PrintTabTest::reachingThePrintTabPutsAwayTheFullControls_data()
{
    QTest::addColumn<bool>("filamentLoaded");
    QTest::newRow("filament loaded") << true;
    QTest::newRow("filament not confirmed") << false;
}

void PrintTabTest::reachingThePrintTabPutsAwayTheFullControls()
{
    QFETCH(bool, filamentLoaded);
    QVERIFY(m_fixture->connectAndForget());
    PrintContainer1* chooser = m_window->PrintUI1();
    chooser->PrintUISimple()->LoadedYesCheck()->setChecked(filamentLoaded);
    chooser->FullControlsCheckbox()->setChecked(true);
    // The full controls open the print button for both rows, even with the filament not confirmed.
    // That makes the last check of the test meaningful for the unconfirmed row.
    QVERIFY(chooser->PrintButton()->isEnabled());

    // Showing the last step is what leads to the Print tab here, not a click on the tab.
    Globals::gStep = Globals::gNumberOfSteps;
    Globals::gShowStep();
    QCOMPARE(m_window->MainTabs()->value(), 1);
    QVERIFY(!chooser->FullControlsCheckbox()->isChecked());
    QVERIFY(!chooser->PrintUIFull()->isVisible());
    QVERIFY(chooser->PrintUISimple()->isVisible());
    // Back on the simple page the button follows the filament tick again: open for the first row,
    // closed for the second.
    QCOMPARE(chooser->PrintButton()->isEnabled(), filamentLoaded);
}

void PrintTabTest::showFullControlsWithAFileChosen()
{
    m_fixture->sim.setTemperatures(215, 220, 70, 70);
    QVERIFY(m_fixture->connectAndForget());
    PrintContainer1* chooser = m_window->PrintUI1();
    clickTab(m_window->MainTabs(), 1);
    QTRY_VERIFY(Globals::SDFilesPresent);
    // Taken out of the log here, because pollUntil() clears it on its first tick.
    QCOMPARE(receivedUpToMarker(), QByteArray("M20\n"));
    // The extruder is hot: the gate has opened "Print Now".
    QVERIFY(pollUntil("M105"));
    QVERIFY(pollUntil("M105"));
    QVERIFY(m_window->PrintUI2()->PrintNowButton()->isEnabled());
    clickBox(chooser->FullControlsCheckbox());
    QVERIFY(chooser->PrintUIFull()->isVisible());
    QListWidget* list = chooser->SDFileList();
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    // The trap the Return tests need: a Return that the focused widget leaves unhandled goes to
    // the default button, which would prepare the chosen file and send "M23".
    QCOMPARE(m_window->defaultButton(), chooser->PrintButton());
}

void PrintTabTest::returnInAFullControlsPanelOnlySetsItsTarget_data()
{
    QTest::addColumn<bool>("bed");
    QTest::addColumn<bool>("tabToSet");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("line");
    // The four rows cross the two panels with the two places where Return can be pressed. "M104"
    // sets the extruder's target and "M140" the platform's.
    QTest::newRow("extruder, in the box")
        << false << false << QStringLiteral("200") << QByteArray("M104 S200\n");
    QTest::newRow("extruder, on Set") << false << true << QStringLiteral("200") << QByteArray("M104 S200\n");
    QTest::newRow("platform, in the box")
        << true << false << QStringLiteral("70") << QByteArray("M140 S70\n");
    QTest::newRow("platform, on Set") << true << true << QStringLiteral("70") << QByteArray("M140 S70\n");
}

// A target typed, then Return in the box or, after Tab, on the panel's
// "Set": twice exactly the Set line, never the chosen file's "M23" or "M24".
void PrintTabTest::returnInAFullControlsPanelOnlySetsItsTarget()
{
    QFETCH(bool, bed);
    QFETCH(bool, tabToSet);
    QFETCH(QString, typed);
    QFETCH(QByteArray, line);
    showFullControlsWithAFileChosen();
    if (QTest::currentTestFailed())
        return;
    PrintContainer1* chooser = m_window->PrintUI1();
    PrintContainerFull* full = chooser->PrintUIFull();
    scaleableComboBox* box = bed ? full->BedTemperatureControl1()->BedSetPoint()
                                 : full->ExtruderTemperatureControl1()->ExtSetPoint();
    QPushButton* set = bed ? full->BedTemperatureControl1()->BedSetButton()
                           : full->ExtruderTemperatureControl1()->ExtSetButton();
    box->setFocus();
    QTest::keyClicks(box, typed);
    if (tabToSet) {
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), set);
    }
    // Kept for both key presses, so the second Return goes to the same widget even if the first
    // one moved the focus.
    QWidget* focus = QApplication::focusWidget();

    QTest::keyClick(focus, Qt::Key_Return);
    QCOMPARE(receivedUpToMarker(), line);
    // Another hot report between the two, as the poll brings them.
    QVERIFY(pollUntil("M105"));
    QTest::keyClick(focus, Qt::Key_Return);
    QCOMPARE(receivedUpToMarker(), line);

    QVERIFY(chooser->isVisible());
    QVERIFY(!m_window->PrintUI2()->isVisible());
    QVERIFY(!Globals::flagPrinting);
    QCOMPARE(Globals::SDFilePrinting, QString());
    QCOMPARE(box->currentText(), typed);
    QCOMPARE(m_fixture->recorder.messages, QStringList());
}

// With a file chosen, Return on a focused "Refresh List" lists the card
// afresh and prepares no print.
void PrintTabTest::returnOnRefreshListRefreshes()
{
    showFullControlsWithAFileChosen();
    if (QTest::currentTestFailed())
        return;
    PrintContainer1* chooser = m_window->PrintUI1();
    chooser->RefreshListButton()->setFocus();
    QCOMPARE(QApplication::focusWidget(), chooser->RefreshListButton());

    QTest::keyClick(chooser->RefreshListButton(), Qt::Key_Return);

    // A refresh releases the card, mounts it again and then lists it, while opening the tab sends
    // the "M20" alone.
    QCOMPARE(receivedUpToMarker(), QByteArray("M22\nM21\nM20\n"));
    QVERIFY(chooser->isVisible());
    QVERIFY(!m_window->PrintUI2()->isVisible());
    QCOMPARE(Globals::SDFilePrinting, QString());
    // The marker shows only that the printer got the lines; its listing may still be on the way
    // back, so the rows are waited for.
    QTRY_COMPARE(
        rows(chooser->SDFileList()), (QStringList { QStringLiteral("A.GCO"), QStringLiteral("B.GCO") }));
    QCOMPARE(m_fixture->recorder.messages, QStringList());
}

// Supplies main() with a QApplication and runs the slots. The .moc include below is needed because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(PrintTabTest)
#include "tst_printtab.moc"
