/*
 * Drives the progress page through real button clicks while a simulated printer answers on the
 * other end of the link. Most tests share one path: the card is listed and a file prepared,
 * temperature reports open the gate, "Print Now" sends M24, and progress lines move the bar until
 * the print ends or is cancelled. The tests check three sides of it: the lines the printer
 * received, the widgets, and the state in Globals that link and pages share, mainly flagPrinting
 * and MonitorSD. Order matters, because a temperature report is judged against a target that an
 * earlier report has stored.
 */
#include "PrintTab.h"
#include "pages/print/PrintContainerSimple.h"
#include "ui/kit/scaleableCheckBox.h"

#include <QTest>
#include <memory>

// The Print tab's progress page against the simulated printer: the
// temperature gate before "Print Now", the print's progress and end as the
// printer link shows them on the pages, and "Cancel Print".
class TestPrintProgress : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these two around every test function, and around each row of a test that has
    // data, so no row inherits the state of the one before it.
    void init();
    void cleanup();

    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // per row, so both names have to change together.
    void designValues_data();
    void designValues();

    void pageOpensWithPrintNowDisabledEvenWhenHot();
    void gateOpensAboveFourFifthsOfTheTarget_data();
    void gateOpensAboveFourFifthsOfTheTarget();
    void printNowStartsThePrintAndThePollFollowsIt();
    void progressFillsTheBarAndTheEndShowsTheFinishedPage_data();
    void progressFillsTheBarAndTheEndShowsTheFinishedPage();
    void notConnectedPrintNowStartsNothing();

    void cancelPrintStopsEverythingAndShowsTheChooser_data();
    void cancelPrintStopsEverythingAndShowsTheChooser();
    void printNowAfterACancelIsGuardedAgain();
    void notConnectedCancelShowsOneMessagePerLine();
    void secondPrintStartsItsBarAtZero();

private:
    // Connects, lists the card and prepares row 0 ("A.GCO") for printing.
    void prepare();
    // Prepares, opens the gate and starts the print.
    void startPrint();

    std::unique_ptr<PrintTabFixture> f;
};

// A failed check in init() makes Qt Test skip the test function, so no test runs against a
// simulated printer that could not be set up.
void TestPrintProgress::init()
{
    f = std::make_unique<PrintTabFixture>();
    QVERIFY(f->sim.isValid());
}

// Runs after a failed test as well, so the next init() does not build its fixture while the old
// one still exists.
void TestPrintProgress::cleanup()
{
    f.reset();
}

void TestPrintProgress::prepare()
{
    QVERIFY(f->prepareFirstFile());
    QVERIFY(f->tab.progress->isVisible());
    f->forget();
}

// Leaves a running print behind: "Print Now" clicked, M24 received, flagPrinting set and the link
// quiet. The closing forget() separates the start from what the calling test goes on to check.
void TestPrintProgress::startPrint()
{
    // The temperatures are set before preparing, so every report the page gets already carries
    // them. 210 lies above four fifths of 220, which is 176.
    f->sim.setTemperatures(210, 220, 70, 70);
    prepare();
    // Two reports are needed on a new connection: the first one only brings the target, and the
    // second is the first that can be judged against it.
    QVERIFY(f->pollUntil("M105"));
    QVERIFY(f->pollUntil("M105"));
    QVERIFY(f->tab.progress->PrintNowButton()->isEnabled());
    f->forget();
    QTest::mouseClick(f->tab.progress->PrintNowButton(), Qt::LeftButton);
    QVERIFY(f->awaitReceived("M24\n"));
    // M24 has arrived, but lines may still be under way. Waiting for quiet keeps them out of what
    // the caller checks.
    QVERIFY(f->awaitQuiet());
    QVERIFY(Globals::flagPrinting);
    f->forget();
}

void TestPrintProgress::designValues_data()
{
    addDesignColumns();
    // Qt Test calls a data function before init(), so no tab exists yet. Each row therefore stores
    // functions that find the page and the control in the tab the test opens later, not pointers
    // to them.
    const ControlOf page = [](PrintTab& t) -> QWidget* { return t.progress; };
    auto row = [&](const char* name, ControlOf control, const char* className, QRect place,
                   const QString& text, bool visible, bool enabled, int style) {
        QTest::newRow(name) << control << page << designRow(className, place, text, visible, enabled, style);
    };
    using T = PrintTab&;
    const QString hint = QStringLiteral("To choose a different file to print, or to enable manual controls, "
                                        "click \"Cancel Print\" to cancel the "
                                        "current print.");
    // clang-format off
    row("PrintNowButton", [](T t) -> QWidget* { return t.progress->PrintNowButton(); }, "ScaleablePushButton", QRect(265, 230, 150, 22), "Print Now", true, false, DefaultButton);
    row("CancelPrintButton", [](T t) -> QWidget* { return t.progress->CancelPrintButton(); }, "ScaleablePushButton", QRect(265, 396, 150, 20), "Cancel Print", true, false, Plain);
    // The bars and temperature labels from here to ExtruderTemp are part of the design but hidden
    // and disabled; the two temperature displays further down are what shows in their place.
    row("PlatformTempBar", [](T t) -> QWidget* { return t.progress->PlatformTempBar(); }, "scaleableProgressBar", QRect(105, 54, 470, 20), QString(), false, false, Plain);
    row("PlatformLowTemp", [](T t) -> QWidget* { return t.progress->PlatformLowTemp(); }, "ScaleableLabel", QRect(105, 78, 50, 20), QStringLiteral("0 °C"), false, false, Plain);
    row("PlatformTargetTemp", [](T t) -> QWidget* { return t.progress->PlatformTargetTemp(); }, "ScaleableLabel", QRect(525, 78, 50, 20), QStringLiteral("70 °C"), false, false, RightAligned);
    row("PlatformTemp", [](T t) -> QWidget* { return t.progress->PlatformTemp(); }, "ScaleableLabel", QRect(105, 30, 470, 20), QStringLiteral("Platform Temperature  °C"), false, false, Bold);
    row("ExtruderTempBar", [](T t) -> QWidget* { return t.progress->ExtruderTempBar(); }, "scaleableProgressBar", QRect(105, 134, 470, 20), QString(), false, false, Plain);
    row("ExtruderLowTemp", [](T t) -> QWidget* { return t.progress->ExtruderLowTemp(); }, "ScaleableLabel", QRect(105, 158, 50, 20), QStringLiteral("0 °C"), false, false, Plain);
    row("ExtruderTargetTempLabel", [](T t) -> QWidget* { return t.progress->ExtruderTargetTempLabel(); }, "ScaleableLabel", QRect(525, 158, 50, 20), QStringLiteral("220 °C"), false, false, RightAligned);
    row("ExtruderTemp", [](T t) -> QWidget* { return t.progress->ExtruderTemp(); }, "ScaleableLabel", QRect(105, 110, 470, 20), QStringLiteral("Extruder Temperature  °C"), false, false, Bold);
    row("PrintingBar", [](T t) -> QWidget* { return t.progress->PrintingBar(); }, "scaleableProgressBar", QRect(105, 324, 470, 20), QString(), true, false, Plain);
    row("PrintingStatus", [](T t) -> QWidget* { return t.progress->PrintingStatus(); }, "ScaleableLabel", QRect(105, 300, 470, 20), "Printing Progress", true, false, Bold | Centred);
    row("PrintDoneButton", [](T t) -> QWidget* { return t.progress->PrintDoneButton(); }, "ScaleablePushButton", QRect(510, 396, 150, 20), "Done", true, false, Plain);
    row("FilamentType", [](T t) -> QWidget* { return t.progress->FilamentType(); }, "ScaleableLabel", QRect(190, 158, 300, 20), "Filament Type: PLA", true, true, Centred);
    // This display spans 85 to 595 across and 90 to 198 down, which encloses the hidden extruder
    // bar (105 to 575, 134 to 154) and its labels. The bed display does the same for the
    // platform's.
    row("ExtruderTemperatureDisplay1", [](T t) -> QWidget* { return t.progress->ExtruderTemperatureDisplay1(); }, "ExtruderTemperatureDisplay", QRect(85, 90, 510, 108), QString(), true, true, Plain);
    row("BedTemperatureDisplay1", [](T t) -> QWidget* { return t.progress->BedTemperatureDisplay1(); }, "BedTemperatureDisplay", QRect(85, 10, 510, 108), QString(), true, true, Plain);
    row("Label1", [](T t) -> QWidget* { return t.progress->Label1(); }, "ScaleableLabel", QRect(37, 364, 606, 20), hint, true, true, Centred);
    row("ColdPause", [](T t) -> QWidget* { return t.progress->ColdPause(); }, "QPushButton", QRect(20, 395, 80, 22), "Cold Pause", false, false, Plain);
    // clang-format on
}

void TestPrintProgress::designValues()
{
    QVERIFY(f->tab.open());
    checkDesign(f->tab);
    // A failed check inside checkDesign() returns only from that function, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;
    // The rows hold no ranges, so these are checked apart. The two maxima equal the targets on the
    // labels, 70 and 220, and a maximum of 100 makes the printing bar's value a percentage.
    QCOMPARE(f->tab.progress->PlatformTempBar()->maximum(), 70);
    QCOMPARE(f->tab.progress->ExtruderTempBar()->maximum(), 220);
    QCOMPARE(f->tab.progress->PrintingBar()->maximum(), 100);
    QCOMPARE(f->tab.progress->PrintingBar()->value(), 0);
    QCOMPARE(f->tab.progress->PrintingStatus()->textColor(), QColor(Qt::black));
}

void TestPrintProgress::pageOpensWithPrintNowDisabledEvenWhenHot()
{
    // 200 is above 176, four fifths of 220, so only the opening of the page can be what disables
    // the button again.
    f->sim.setTemperatures(200, 220, 70, 70);
    // Does the steps of preparing one by one, because the gate has to open before the file is
    // chosen.
    QVERIFY(f->openAndConnect());
    // The gate opens "Print Now" while the page is still hidden.
    QVERIFY(f->pollUntil("M105"));
    QVERIFY(f->pollUntil("M105"));
    QVERIFY(f->tab.progress->PrintNowButton()->isEnabled());
    QVERIFY(f->listFiles());
    f->clickBox(f->tab.chooser->PrintUISimple()->LoadedYesCheck());
    f->clickRow(0);
    QTest::mouseClick(f->tab.chooser->PrintButton(), Qt::LeftButton);
    QVERIFY(f->awaitReceived("M23 a.gco\n"));
    QVERIFY(f->tab.progress->isVisible());
    QVERIFY(!f->tab.progress->PrintNowButton()->isEnabled());

    // One report is enough this time: the target is already stored from the reports before the
    // page opened.
    QVERIFY(f->pollUntil("M105"));
    QVERIFY(f->tab.progress->PrintNowButton()->isEnabled());
}

void TestPrintProgress::gateOpensAboveFourFifthsOfTheTarget_data()
{
    addTemperatureGateRows();
}

void TestPrintProgress::gateOpensAboveFourFifthsOfTheTarget()
{
    QFETCH(int, target);
    QFETCH(int, current);
    QFETCH(bool, printing);
    QFETCH(bool, opens);
    prepare();
    // The first report stores the target after the temperature; the gate
    // judges the next one against it.
    f->sim.setTemperatures(current, target, 70, 70);
    QVERIFY(f->pollUntil("M105"));
    // Set between the two reports, so that the report being judged is the one that meets the flag.
    Globals::flagPrinting = printing;
    // Must hold in every row, hot ones included; otherwise the result below could come from the
    // first report.
    QVERIFY(!f->tab.progress->PrintNowButton()->isEnabled());
    QVERIFY(f->pollUntil("M105"));
    QCOMPARE(f->tab.progress->PrintNowButton()->isEnabled(), opens);
}

void TestPrintProgress::printNowStartsThePrintAndThePollFollowsIt()
{
    f->sim.setTemperatures(210, 220, 70, 70);
    prepare();
    QVERIFY(f->pollUntil("M105"));
    QVERIFY(f->pollUntil("M105"));
    QVERIFY(f->tab.progress->PrintNowButton()->isEnabled());
    // Prepared: the poll already asks for the SD progress.
    QVERIFY(f->pollUntil("M27"));
    f->forget();

    QTest::mouseClick(f->tab.progress->PrintNowButton(), Qt::LeftButton);
    QVERIFY(f->awaitReceived("M24\n"));
    QVERIFY(Globals::flagPrinting);
    QVERIFY(Globals::MonitorSD);
    QVERIFY(!f->tab.progress->PrintNowButton()->isEnabled());
    QVERIFY(f->tab.progress->CancelPrintButton()->isEnabled());
    QVERIFY(f->sim.isPrinting());
    QVERIFY(f->awaitQuiet());

    // The poll has to go on asking for progress after the start, since its answers are what move
    // the bar.
    QVERIFY(f->pollUntil("M27"));
    // A running print keeps the gate shut.
    QVERIFY(f->pollUntil("M105"));
    // The printer still reports 210 of 220, hot enough to open the gate, so it is the running
    // print that keeps the button disabled.
    QVERIFY(!f->tab.progress->PrintNowButton()->isEnabled());
    QCOMPARE(f->recorder.messages, QStringList());
}

void TestPrintProgress::progressFillsTheBarAndTheEndShowsTheFinishedPage_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("ends");
    // The first two rows lie on either side of the limit: 899 of 1000 is 89.9 percent and the
    // print goes on, while 900 is exactly 90 percent and ends it. The third row ends it with a
    // line that carries no byte count.
    QTest::newRow("899 of 1000") << "SD printing byte 899/1000" << false;
    QTest::newRow("900 of 1000") << "SD printing byte 900/1000" << true;
    QTest::newRow("Done printing file") << "Done printing file" << true;
}

void TestPrintProgress::progressFillsTheBarAndTheEndShowsTheFinishedPage()
{
    QFETCH(QString, last);
    QFETCH(bool, ends);
    startPrint();
    PrintContainer2* progress = f->tab.progress;

    f->sim.sendLine(QStringLiteral("SD printing byte 400/1000"));
    // 400 of 1000 bytes is 40 percent, and the bar runs to 100.
    QTRY_COMPARE(progress->PrintingBar()->value(), 40);
    QVERIFY(progress->PrintingBar()->isEnabled());
    QVERIFY(progress->PrintingStatus()->isEnabled());
    QCOMPARE(progress->PrintingStatus()->textColor(), QColor(Qt::black));
    QCOMPARE(progress->PrintingStatus()->text(), QStringLiteral("Printing Progress"));
    QVERIFY(Globals::flagPrinting);

    f->sim.sendLine(last);
    // Handled once the log holds it.
    QTRY_VERIFY(receivedLog().contains(QStringLiteral("Received: ") + last + QLatin1Char('\n')));
    // From here each check covers both outcomes: either everything switches to the finished state
    // or nothing does. The row that does not end changes no page, which is why the wait above is
    // on the log.
    QCOMPARE(f->tab.finished->isVisible(), ends);
    QCOMPARE(progress->isVisible(), !ends);
    QVERIFY(!f->tab.chooser->isVisible());
    QCOMPARE(Globals::flagPrinting, !ends);
    QCOMPARE(Globals::MonitorSD, !ends);
    QCOMPARE(f->tabView.mainTab, ends ? 1 : 0);
    if (ends) {
        QVERIFY(f->tabView.calls.contains(QStringLiteral("tab 1")));
        // The poll no longer asks for the SD progress.
        for (int tick = 0; tick < 3; ++tick) {
            const QByteArray query = f->pollOnce();
            QVERIFY(query == "M114" || query == "M105");
        }
        // The file name outlives the print, so the chooser can start the same file again without a
        // new choice of row.
        QCOMPARE(Globals::SDFilePrinting, QStringLiteral("a.gco"));
    }
}

void TestPrintProgress::notConnectedPrintNowStartsNothing()
{
    QVERIFY(f->tab.open());
    PrintContainer2* progress = f->tab.progress;
    // Preparing a file needs a connection, so the pages are swapped and the button enabled by hand
    // to reach the click.
    f->tab.chooser->setVisible(false);
    progress->setVisible(true);
    progress->PrintNowButton()->setEnabled(true);
    QTest::mouseClick(progress->PrintNowButton(), Qt::LeftButton);
    // One message means one refused line. The refusal must also leave both flags unset, or the
    // program would take a print for running that never began.
    QCOMPARE(f->recorder.messages, QStringList { QStringLiteral("Not Connected!") });
    QVERIFY(!Globals::flagPrinting);
    QVERIFY(!Globals::MonitorSD);
    QVERIFY(!progress->CancelPrintButton()->isEnabled());
}

void TestPrintProgress::cancelPrintStopsEverythingAndShowsTheChooser_data()
{
    // Cancelling has to send the same lines whether or not M24 ever went out, so both rows share
    // all the checks.
    QTest::addColumn<bool>("started");
    QTest::newRow("printing") << true;
    QTest::newRow("before Print Now") << false;
}

void TestPrintProgress::cancelPrintStopsEverythingAndShowsTheChooser()
{
    QFETCH(bool, started);
    if (started)
        startPrint();
    else
        prepare();
    QVERIFY(f->tab.progress->CancelPrintButton()->isEnabled());
    QTest::mouseClick(f->tab.progress->CancelPrintButton(), Qt::LeftButton);
    // The order is the printer's: stop reading the file, turn off extruder and bed heat, release
    // the motors, then release the card and initialise it again.
    QVERIFY(f->awaitReceived("M25\nM104 S0\nM140 S0\nM84\nM22\nM21\n"));
    QVERIFY(f->tab.chooser->isVisible());
    QVERIFY(!f->tab.progress->isVisible());
    QVERIFY(!f->tab.finished->isVisible());
    QVERIFY(!Globals::flagPrinting);
    // Unlike the end of a print, a cancel leaves progress monitoring on, so reports about the
    // stopped file can still come in.
    QVERIFY(Globals::MonitorSD);
    QVERIFY(!f->tab.progress->CancelPrintButton()->isEnabled());
    QVERIFY(!f->sim.isPrinting());
    // Cancelling stays within the Print tab and asks nothing of the main window.
    QCOMPARE(f->shell.calls, QStringList());
    QVERIFY(f->awaitQuiet());
    QCOMPARE(f->recorder.messages, QStringList());
}

// A printer that read on past the cancel reports the stopped file further
// on: homing and moves stay the owner's. The next "Print Now" guards its
// print again, through a printer that connects anew meanwhile too.
void TestPrintProgress::printNowAfterACancelIsGuardedAgain()
{
    startPrint();
    QTest::mouseClick(f->tab.progress->CancelPrintButton(), Qt::LeftButton);
    QVERIFY(f->awaitReceived("M25\nM104 S0\nM140 S0\nM84\nM22\nM21\n"));
    f->sim.sendLine(QStringLiteral("SD printing byte 500/1000"));
    // The stored byte count shows that the late report was handled. Only then does an unset
    // flagPrinting prove that the report did not revive the print.
    QTRY_COMPARE(Globals::SDPrintState(), 500.0);
    QVERIFY(!Globals::flagPrinting);
    f->forget();

    // No row is clicked again: the file chosen for the cancelled print is still the one to be
    // prepared.
    QTest::mouseClick(f->tab.chooser->PrintButton(), Qt::LeftButton);
    QVERIFY(f->awaitReceived("M23 a.gco\n"));
    QVERIFY(f->pollUntil("M105"));
    QVERIFY(f->tab.progress->PrintNowButton()->isEnabled());
    f->forget();
    QTest::mouseClick(f->tab.progress->PrintNowButton(), Qt::LeftButton);
    QVERIFY(f->awaitReceived("M24\n"));
    QVERIFY(Globals::flagPrinting);

    // The start-up line of a restarting printer clears flagPrinting. The report that follows sets
    // it again, the opposite of the late report after the cancel, because "Print Now" has been
    // clicked since.
    f->sim.sendStart();
    QTRY_VERIFY(!Globals::flagPrinting);
    f->sim.sendLine(QStringLiteral("SD printing byte 100/1000"));
    QTRY_COMPARE(Globals::SDPrintState(), 100.0);
    QVERIFY(Globals::flagPrinting);
}

void TestPrintProgress::notConnectedCancelShowsOneMessagePerLine()
{
    startPrint();
    Globals::Disconnect_Action();
    f->forget();
    QTest::mouseClick(f->tab.progress->CancelPrintButton(), Qt::LeftButton);
    // Six messages for the six lines of a cancel: a refused line does not stop the ones after it,
    // and the pages still switch back to the chooser.
    QCOMPARE(f->recorder.messages, QStringList(6, QStringLiteral("Not Connected!")));
    QVERIFY(f->tab.chooser->isVisible());
    QVERIFY(!f->tab.progress->isVisible());
    QVERIFY(!Globals::flagPrinting);
    QVERIFY(!f->tab.progress->CancelPrintButton()->isEnabled());
}

void TestPrintProgress::secondPrintStartsItsBarAtZero()
{
    startPrint();
    // 900 of 1000 reaches the limit that ends a print, so the finished page appears with the bar
    // left at 90.
    f->sim.sendLine(QStringLiteral("SD printing byte 900/1000"));
    QTRY_VERIFY(f->tab.finished->isVisible());
    // The pages are swapped by hand, so only the click on the chooser's button can have reset the
    // bar.
    f->tab.finished->setVisible(false);
    f->tab.chooser->setVisible(true);
    f->forget();

    QTest::mouseClick(f->tab.chooser->PrintButton(), Qt::LeftButton);
    QVERIFY(f->awaitReceived("M23 a.gco\n"));
    PrintContainer2* progress = f->tab.progress;
    // Not the last print's 90: this print has not begun.
    QCOMPARE(progress->PrintingBar()->value(), 0);
    QVERIFY(!progress->PrintingBar()->isEnabled());
    QVERIFY(progress->PrintingStatus()->isEnabled());
    QVERIFY(!progress->PrintNowButton()->isEnabled());
    QVERIFY(progress->CancelPrintButton()->isEnabled());
}

// Supplies main(). The class is declared in a .cpp file, so its moc file has to be included after
// it; without that the program would not link.
QTEST_MAIN(TestPrintProgress)
#include "tst_printprogress.moc"
