/*
 * Drives the Print tab's file chooser with simulated clicks and checks what follows in the
 * simulated printer, the recorded messages and shell calls, and the state in Globals. A test that
 * needs a file opens the tab, connects, lists the card, ticks "Yes", chooses a row and then clicks
 * the Prepare button; prepareToChoose covers that path up to the last click. Accepted files are
 * checked by the exact bytes the printer receives, refused ones by nothing sent, the chooser still
 * showing and MonitorSD still false. Tests with a _data partner run once per row of its table.
 * Globals outlives the fixture object, and the tests count on finding it back at its starting
 * values.
 */
#include "PrintTab.h"
#include "pages/print/PrintContainerFull.h"
#include "pages/print/PrintContainerSimple.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/kit/scaleableComboBox.h"
#include "ui/kit/scaleableRadioButton.h"
#include "ui/shell/WebAddresses.h"
#include "ui/widgets/BedTemperatureControl.h"
#include "ui/widgets/ExtruderTemperatureControl.h"

#include <QTest>
#include <memory>

namespace {

// This row and the next stand in the list, in this order, when there is no listing to show. The
// tests compare them by exact text, so a change of wording on the page has to be made here too.
const QString noFiles = QStringLiteral("No files to show!");
const QString insertCard = QStringLiteral("Insert SD card and click Refresh.");
const QString unsafeName = QStringLiteral(
    "This file name can't be sent to the printer. Rename the file on the SD card, then click Refresh List.");

} // namespace

// The Print tab's file chooser with its first-print guidance and its full
// controls, against the simulated printer with "A.GCO" (1234 bytes) and
// "B.GCO" (99 bytes) on its card.
class TestFileChooser : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and again for each row of a
    // data table, so no row sees the widgets of the row before it.
    void init();
    void cleanup();

    void designValues_data();
    void designValues();
    void buildingRunsNoHandler();

    void refreshListReleasesInitialisesAndLists();
    void emptyCardShowsThePlaceholdersAndPrepareSendsNothing();
    void notConnectedRefreshShowsOneMessagePerLine();

    void prepareFollowsYesAndFullControls_data();
    void prepareFollowsYesAndFullControls();
    void hiddenRadiosDrivePrepareAndLeadBackToHeating();

    void prepareSelectsTheFileAndShowsTheProgressPage_data();
    void prepareSelectsTheFileAndShowsTheProgressPage();
    void prepareWithoutAChosenRowDoesNothing();
    void placeholderRowsAreNeverSent_data();
    void placeholderRowsAreNeverSent();
    void userCannotClearTheChosenRow();
    void doubleClickOnlyChoosesTheRow();
    void notConnectedPrepareShowsOneMessageAndChangesNothing();
    void namesThePrinterWouldMisreadAreNotSent_data();
    void namesThePrinterWouldMisreadAreNotSent();
    void namesGoToThePrinterByteForByte_data();
    void namesGoToThePrinterByteForByte();

    void fullControlsShowOnlyTheTemperatureControls();
    void fullControlsSetSendsTheTarget();
    void checklistOpensTheSupportSite();

private:
    // Connects, lists the card, ticks "Yes" and chooses the row.
    void prepareToChoose(int row);

    // Empty between tests. Code that runs outside init and cleanup, such as the _data functions,
    // must not use it.
    std::unique_ptr<PrintTabFixture> f;
};

void TestFileChooser::init()
{
    f = std::make_unique<PrintTabFixture>();
    // A failure here makes Qt Test skip the test function, so no test runs against a simulated
    // printer that did not start.
    QVERIFY(f->sim.isValid());
}

void TestFileChooser::cleanup()
{
    // Destroys the old fixture before init builds the next. Without this, the assignment in init
    // would construct the new one while the old one still existed, because make_unique runs before
    // the old pointer is released.
    f.reset();
}

// Leaves the chooser one click short of sending: the Prepare button is enabled through "Yes" and a
// row is selected. The row counts from 0 and must exist in the list, since its text is looked up
// below.
void TestFileChooser::prepareToChoose(int row)
{
    QVERIFY(f->openAndConnect());
    QVERIFY(f->listFiles());
    f->clickBox(f->tab.chooser->PrintUISimple()->LoadedYesCheck());
    f->clickRow(row);
    // Confirms that the click landed on the intended row, so that a later mismatch in the sent
    // name can't come from a wrong selection.
    QCOMPARE(f->selectedRows(), QStringList { f->rows().at(row) });
}

// Each row describes one control as it should be right after the tab opens. The values streamed
// into a row must match, in number, order and type, the columns that addDesignColumns creates.
void TestFileChooser::designValues_data()
{
    addDesignColumns();
    // Controls are given as functions of the tab because Qt Test fills this table before init has
    // built any fixture. The widgets don't exist yet, so each one can be looked up only when its
    // row runs.
    const ControlOf page = [](PrintTab& t) -> QWidget* { return t.chooser; };
    const ControlOf full = [](PrintTab& t) -> QWidget* { return t.chooser->PrintUIFull(); };
    auto row = [](const char* name, ControlOf control, ControlOf space, const char* className, QRect place,
                   const QString& text, bool visible, bool enabled, int style) {
        QTest::newRow(name) << control << space << QString::fromLatin1(className) << place << text << visible
                            << enabled << style;
    };
    using T = PrintTab&;
    // clang-format off
    row("PrintUISimple", [](T t) -> QWidget* { return t.chooser->PrintUISimple(); }, page, "PrintContainerSimple", QRect(0, 0, 680, 386), QString(), true, true, Plain);
    row("PrintUIFull", [](T t) -> QWidget* { return t.chooser->PrintUIFull(); }, page, "PrintContainerFull", QRect(312, 0, 368, 199), QString(), false, true, Plain);
    row("FullControlsCheckbox", [](T t) -> QWidget* { return t.chooser->FullControlsCheckbox(); }, page, "scaleableCheckBox", QRect(155, 263, 139, 20), "Show Full Controls", true, true, Plain);
    row("SDFileList", [](T t) -> QWidget* { return t.chooser->SDFileList(); }, page, "scaleableListBox", QRect(20, 147, 260, 103), QString(), true, true, Plain);
    row("ChooseFileLabel", [](T t) -> QWidget* { return t.chooser->ChooseFileLabel(); }, page, "ScaleableLabel", QRect(20, 115, 144, 20), "Choose a File to Print", true, true, Bold);
    // Starts disabled: it takes "Yes" or "Show Full Controls" to enable it, as
    // prepareFollowsYesAndFullControls checks.
    row("PrintButton", [](T t) -> QWidget* { return t.chooser->PrintButton(); }, page, "ScaleablePushButton", QRect(510, 385, 150, 22), "Prepare Print >", true, false, DefaultButton);
    row("RefreshListButton", [](T t) -> QWidget* { return t.chooser->RefreshListButton(); }, page, "ScaleablePushButton", QRect(20, 262, 123, 22), "Refresh List", true, true, Plain);

    row("FirstPrintLabel", [](T t) -> QWidget* { return t.chooser->PrintUISimple()->FirstPrintLabel(); }, page, "ScaleableLabel", QRect(20, 52, 180, 140), QStringLiteral("These are the G-code files on your Tarvo\u2019s removable SD card.  Choose BRACELET.G."), true, true, Multiline);
    row("LoadedLabel", [](T t) -> QWidget* { return t.chooser->PrintUISimple()->LoadedLabel(); }, page, "ScaleableLabel", QRect(500, 292, 150, 48), "Is the filament loaded into the extruder?", true, true, Multiline | Bold);
    // Both containers have a Label1, so the row names carry a prefix that tells the two apart in
    // the test's output.
    row("Simple Label1", [](T t) -> QWidget* { return t.chooser->PrintUISimple()->Label1(); }, page, "ScaleableLabel", QRect(20, 20, 120, 59), "First Test Print", true, true, Multiline | Bold);
    // The radio buttons are hidden but still act when their state changes;
    // hiddenRadiosDrivePrepareAndLeadBackToHeating relies on that.
    row("LoadedRadios", [](T t) -> QWidget* { return t.chooser->PrintUISimple()->LoadedRadios(); }, page, "scaleableCanvas", QRect(292, 326, 180, 60), QString(), false, true, Plain);
    row("LoadedNo", [](T t) -> QWidget* { return t.chooser->PrintUISimple()->LoadedNo(); }, page, "scaleableRadioButton", QRect(387, 336, 50, 20), "No", false, true, Plain);
    row("LoadedYes", [](T t) -> QWidget* { return t.chooser->PrintUISimple()->LoadedYes(); }, page, "scaleableRadioButton", QRect(312, 336, 50, 20), "Yes", false, true, Plain);
    row("LoadedYesCheck", [](T t) -> QWidget* { return t.chooser->PrintUISimple()->LoadedYesCheck(); }, page, "scaleableCheckBox", QRect(500, 326, 100, 20), "Yes", true, true, Plain);

    row("FilamentLabel", [](T t) -> QWidget* { return t.chooser->PrintUIFull()->FilamentLabel(); }, full, "ScaleableLabel", QRect(20, 0, 150, 20), "Filament Type", false, false, Plain);
    row("FilamentRadios", [](T t) -> QWidget* { return t.chooser->PrintUIFull()->FilamentRadios(); }, full, "scaleableCanvas", QRect(20, 18, 160, 40), QString(), false, false, Plain);
    row("FilamentABS", [](T t) -> QWidget* { return t.chooser->PrintUIFull()->FilamentABS(); }, full, "scaleableRadioButton", QRect(92, 28, 50, 20), "ABS", false, false, Plain);
    row("FilamentPLA", [](T t) -> QWidget* { return t.chooser->PrintUIFull()->FilamentPLA(); }, full, "scaleableRadioButton", QRect(30, 28, 50, 20), "PLA", false, false, Checked);
    row("LinkChecklist", [](T t) -> QWidget* { return t.chooser->PrintUIFull()->LinkChecklist(); }, full, "ScaleableLabel", QRect(230, 8, 150, 20), "Pre-Print Checklist", false, false, Plain);
    row("PushButton1", [](T t) -> QWidget* { return t.chooser->PrintUIFull()->PushButton1(); }, full, "ScaleablePushButton", QRect(20, 37, 150, 20), "Change Filament...", false, false, Plain);
    row("PushButton2", [](T t) -> QWidget* { return t.chooser->PrintUIFull()->PushButton2(); }, full, "ScaleablePushButton", QRect(182, 37, 150, 20), "Apply Fresh Tape...", false, false, Plain);
    // This control, the next and the container's Label1 are marked visible although PrintUIFull is
    // marked hidden. The column gives a control's own state, not whether the user can see it;
    // these three are what appears once the container is shown.
    row("BedTemperatureControl1", [](T t) -> QWidget* { return t.chooser->PrintUIFull()->BedTemperatureControl1(); }, full, "BedTemperatureControl", QRect(20, 60, 154, 119), QString(), true, true, Plain);
    row("ExtruderTemperatureControl1", [](T t) -> QWidget* { return t.chooser->PrintUIFull()->ExtruderTemperatureControl1(); }, full, "ExtruderTemperatureControl", QRect(194, 60, 154, 119), QString(), true, true, Plain);
    row("Full Label1", [](T t) -> QWidget* { return t.chooser->PrintUIFull()->Label1(); }, full, "ScaleableLabel", QRect(72, 8, 223, 40), "Temperature Controls", true, true, Bold);
    // clang-format on
}

// Fetches no column itself: only the tab is handed on, and checkDesign deals with the current row
// of the table.
void TestFileChooser::designValues()
{
    QVERIFY(f->tab.open());
    checkDesign(f->tab);
}

// Setting the first state of check boxes and radio buttons while the page is built could set off
// their handlers. The one for LoadedNo, for example, calls the shell three times and sets gStep to
// 6, so a stray run would show in the shell calls and in gStep, which has to be 1 here.
void TestFileChooser::buildingRunsNoHandler()
{
    QVERIFY(f->tab.open());
    PrintContainer1* chooser = f->tab.chooser;
    QCOMPARE(f->rows(), (QStringList { noFiles, insertCard }));
    QCOMPARE(f->selectedRows(), QStringList());
    QCOMPARE(chooser->SDFileList()->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(chooser->SDFileList()->requiresSelection());
    QVERIFY(!chooser->FullControlsCheckbox()->isChecked());
    QVERIFY(!chooser->PrintUISimple()->LoadedYesCheck()->isChecked());
    QVERIFY(!chooser->PrintUISimple()->LoadedYes()->isChecked());
    QVERIFY(!chooser->PrintUISimple()->LoadedNo()->isChecked());
    QCOMPARE(f->shell.calls, QStringList());
    QCOMPARE(f->link.recorder.messages, QStringList());
    QCOMPARE(Globals::gStep, 1);
    QVERIFY(!Globals::MonitorSD);
    QCOMPARE(Globals::SDFilePrinting, QString());
}

void TestFileChooser::refreshListReleasesInitialisesAndLists()
{
    QVERIFY(f->openAndConnect());
    QTest::mouseClick(f->tab.chooser->RefreshListButton(), Qt::LeftButton);
    QVERIFY(f->awaitReceived("M22\nM21\nM20\n"));
    // The listing arrives through the event loop after the click has returned, so the test waits
    // for the flag and then for quiet before it reads the rows.
    QTRY_VERIFY(Globals::SDFilesPresent);
    QVERIFY(f->awaitQuiet());
    QCOMPARE(f->rows(), (QStringList { QStringLiteral("A.GCO"), QStringLiteral("B.GCO") }));
    // A fresh listing selects nothing, so the user has to choose a row before a file can be
    // prepared.
    QCOMPARE(f->selectedRows(), QStringList());
    QCOMPARE(f->link.recorder.messages, QStringList());
}

void TestFileChooser::emptyCardShowsThePlaceholdersAndPrepareSendsNothing()
{
    f->sim.setSdFiles({});
    QVERIFY(f->openAndConnect());
    QVERIFY(Globals::serialWrite(QStringLiteral("M20"), 45));
    // SDFilesPresent stays false for an empty card and gives nothing to wait for. The last
    // placeholder row being added marks the end of the listing instead.
    QTRY_VERIFY(f->view.calls.contains(QStringLiteral("files add ") + insertCard));
    QVERIFY(f->awaitQuiet());
    QCOMPARE(f->rows(), (QStringList { noFiles, insertCard }));
    QVERIFY(!Globals::SDFilesPresent);
    // Drops the traffic of connecting and listing, so that nothingSent below speaks only of the
    // clicks.
    f->forget();

    // Enables the Prepare button without "Yes". The clicks below therefore reach its handler, and
    // the test shows that the handler refuses the rows, not that a disabled button ignores the
    // mouse.
    f->clickBox(f->tab.chooser->FullControlsCheckbox());
    QVERIFY(f->tab.chooser->PrintButton()->isEnabled());
    for (int row : { 0, 1 }) {
        f->clickRow(row);
        QTest::mouseClick(f->tab.chooser->PrintButton(), Qt::LeftButton);
        QVERIFY(f->nothingSent());
        QVERIFY(f->tab.chooser->isVisible());
        QVERIFY(!f->tab.progress->isVisible());
    }
    QCOMPARE(f->link.recorder.messages, QStringList());
    QVERIFY(!Globals::MonitorSD);
}

void TestFileChooser::notConnectedRefreshShowsOneMessagePerLine()
{
    QVERIFY(f->tab.open());
    QTest::mouseClick(f->tab.chooser->RefreshListButton(), Qt::LeftButton);
    const QString notConnected = QStringLiteral("Not Connected!");
    // Refresh sends three lines, M22, M21 and M20, and each is refused on its own, which gives
    // three messages. The first refusal doesn't stop the other two.
    QCOMPARE(f->link.recorder.messages, (QStringList { notConnected, notConnected, notConnected }));
    QCOMPARE(f->rows(), (QStringList { noFiles, insertCard }));
}

// The expected values follow the last click, not a plain "either box is ticked". Ticking "Show
// Full Controls" enables the Prepare button, unticking it falls back to the state of "Yes", and a
// click on "Yes" sets the button to the new state of "Yes", even while the full controls are
// shown.
void TestFileChooser::prepareFollowsYesAndFullControls_data()
{
    // Clicks on "Yes" (Y) and on "Show Full Controls" (F), in order.
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<bool>("prepareEnabled");
    QTest::addColumn<bool>("fullShown");
    QTest::newRow("nothing") << "" << false << false;
    QTest::newRow("yes") << "Y" << true << false;
    QTest::newRow("yes, then no") << "YY" << false << false;
    QTest::newRow("full controls") << "F" << true << true;
    QTest::newRow("full controls on and off") << "FF" << false << false;
    // Y enables the button, the first F keeps it enabled, and the second F falls back to "Yes",
    // which is still ticked, so it stays enabled.
    QTest::newRow("yes, full controls on and off") << "YFF" << true << false;
    // F enables the button, the first Y keeps it so, and the second Y unticks "Yes" and disables
    // it although the full controls are still shown.
    QTest::newRow("full controls, yes and no again") << "FYY" << false << true;
    // After FYY the button is disabled. The next F hides the full controls and finds "Yes"
    // unticked, so it stays disabled; the last F shows them again and enables it.
    QTest::newRow("full controls on, yes off, full controls off and on") << "FYYFF" << true << true;
}

void TestFileChooser::prepareFollowsYesAndFullControls()
{
    QFETCH(QString, clicks);
    QFETCH(bool, prepareEnabled);
    QFETCH(bool, fullShown);
    QVERIFY(f->tab.open());
    PrintContainer1* chooser = f->tab.chooser;
    for (QChar click : clicks) {
        f->clickBox(click == QLatin1Char('Y') ? chooser->PrintUISimple()->LoadedYesCheck()
                                              : chooser->FullControlsCheckbox());
    }
    QCOMPARE(chooser->PrintButton()->isEnabled(), prepareEnabled);
    QCOMPARE(chooser->PrintUIFull()->isVisible(), fullShown);
    // Unticking the "Yes" box, as in the row "YY", only disables the button. It doesn't lead back
    // to an earlier step as the LoadedNo radio button does.
    QCOMPARE(f->shell.calls, QStringList());
}

void TestFileChooser::hiddenRadiosDrivePrepareAndLeadBackToHeating()
{
    QVERIFY(f->tab.open());
    PrintContainerSimple* simple = f->tab.chooser->PrintUISimple();
    QVERIFY(!simple->LoadedRadios()->isVisible());

    // The radio buttons are hidden, so the test changes their state directly instead of clicking
    // them.
    simple->LoadedYes()->setChecked(true);
    QVERIFY(f->tab.chooser->PrintButton()->isEnabled());
    QCOMPARE(f->shell.calls, QStringList());

    // Starts from a step other than 6, so that the 6 expected below must have been set by the
    // handler.
    Globals::gStep = 7;
    simple->LoadedNo()->setChecked(true);
    QVERIFY(!f->tab.chooser->PrintButton()->isEnabled());
    QCOMPARE(f->shell.calls,
        (QStringList { QStringLiteral("selectMainTab 0"), QStringLiteral("setNextEnabled true"),
            QStringLiteral("showStep 6") }));
    QCOMPARE(Globals::gStep, 6);
    QVERIFY(!simple->LoadedYesCheck()->isChecked());
}

// The card lists names in capitals, but they are sent in lower case. The same lower-case name,
// without "M23 ", is kept in SDFilePrinting.
void TestFileChooser::prepareSelectsTheFileAndShowsTheProgressPage_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("printing");
    QTest::newRow("A.GCO") << 0 << QByteArray("M23 a.gco\n") << "a.gco";
    QTest::newRow("B.GCO") << 1 << QByteArray("M23 b.gco\n") << "b.gco";
}

void TestFileChooser::prepareSelectsTheFileAndShowsTheProgressPage()
{
    QFETCH(int, row);
    QFETCH(QByteArray, sent);
    QFETCH(QString, printing);
    prepareToChoose(row);
    PrintContainer2* progress = f->tab.progress;
    // What an earlier print left on the progress page.
    progress->PrintNowButton()->setEnabled(true);
    // Each value set here is the opposite of what is expected after the click: the bar is enabled
    // and must end disabled, Cancel is hidden and must end visible. The checks therefore pass only
    // if preparing a file resets the page, not because the page was already right.
    progress->PrintingStatus()->setText(QStringLiteral("earlier"));
    progress->PrintingBar()->setEnabled(true);
    progress->CancelPrintButton()->setVisible(false);
    progress->PrintDoneButton()->setVisible(true);

    QTest::mouseClick(f->tab.chooser->PrintButton(), Qt::LeftButton);
    QVERIFY(f->awaitReceived(sent));
    QVERIFY(!f->tab.chooser->isVisible());
    QVERIFY(progress->isVisible());
    QVERIFY(!f->tab.finished->isVisible());
    QVERIFY(!progress->PrintNowButton()->isEnabled());
    QCOMPARE(progress->PrintingStatus()->text(), QStringLiteral("Printing Progress"));
    QVERIFY(!progress->PrintingBar()->isEnabled());
    QVERIFY(progress->CancelPrintButton()->isVisible());
    QVERIFY(progress->CancelPrintButton()->isEnabled());
    QVERIFY(!progress->PrintDoneButton()->isVisible());
    // The file is selected and progress is to be watched, but the print hasn't started:
    // flagPrinting stays false until "Print Now" is clicked.
    QVERIFY(Globals::MonitorSD);
    QVERIFY(!Globals::flagPrinting);
    QCOMPARE(Globals::SDFilePrinting, printing);
    // Ready for the next visit of the chooser.
    QVERIFY(f->tab.chooser->PrintButton()->isEnabled());
    // Waits for the exchange to end before looking at the messages, so that one caused by a late
    // answer would still be noticed.
    QVERIFY(f->awaitQuiet());
    QCOMPARE(f->link.recorder.messages, QStringList());
}

void TestFileChooser::prepareWithoutAChosenRowDoesNothing()
{
    QVERIFY(f->openAndConnect());
    QVERIFY(f->listFiles());
    // "Yes" alone enables the Prepare button, whether or not a row is chosen. The click does reach
    // the handler, which has to return without sending anything and without a message.
    f->clickBox(f->tab.chooser->PrintUISimple()->LoadedYesCheck());
    QCOMPARE(f->selectedRows(), QStringList());
    QTest::mouseClick(f->tab.chooser->PrintButton(), Qt::LeftButton);
    QVERIFY(f->nothingSent());
    QVERIFY(f->tab.chooser->isVisible());
    QVERIFY(!f->tab.progress->isVisible());
    QVERIFY(!Globals::MonitorSD);
    QCOMPARE(f->link.recorder.messages, QStringList());
}

void TestFileChooser::placeholderRowsAreNeverSent_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("No files to show!") << 0;
    QTest::newRow("Insert SD card and click Refresh.") << 1;
}

void TestFileChooser::placeholderRowsAreNeverSent()
{
    QFETCH(int, row);
    QVERIFY(f->openAndConnect());
    // A listing's end without its beginning leaves the placeholder rows
    // counted as files.
    f->sim.sendLine(QStringLiteral("End file list"));
    // With the flag true, the list passes for a real listing, unlike in
    // emptyCardShowsThePlaceholdersAndPrepareSendsNothing, where it is false. The placeholder rows
    // have to be refused here although the flag says that files are present.
    QTRY_VERIFY(Globals::SDFilesPresent);
    QCOMPARE(f->rows(), (QStringList { noFiles, insertCard }));
    f->clickBox(f->tab.chooser->PrintUISimple()->LoadedYesCheck());
    f->clickRow(row);

    QTest::mouseClick(f->tab.chooser->PrintButton(), Qt::LeftButton);
    QVERIFY(f->nothingSent());
    QVERIFY(f->tab.chooser->isVisible());
    QVERIFY(!f->tab.progress->isVisible());
    QVERIFY(!Globals::MonitorSD);
    QCOMPARE(Globals::SDFilePrinting, QString());
    QCOMPARE(f->link.recorder.messages, QStringList());
}

// In a Qt list with single selection, Ctrl+click or Ctrl+Space on the selected row deselects it,
// and so does a click on the empty area. The chooser must keep its choice through all of these and
// change it only when another row is picked.
void TestFileChooser::userCannotClearTheChosenRow()
{
    prepareToChoose(1);
    QListWidget* list = f->tab.chooser->SDFileList();
    f->clickRow(1, Qt::ControlModifier);
    QCOMPARE(f->selectedRows(), QStringList { QStringLiteral("B.GCO") });
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(f->selectedRows(), QStringList { QStringLiteral("B.GCO") });
    // Below the last row.
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, list->viewport()->height() - 3));
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, Qt::ControlModifier, QPoint(10, list->viewport()->height() - 3));
    QCOMPARE(f->selectedRows(), QStringList { QStringLiteral("B.GCO") });
    // Another row is still a choice.
    f->clickRow(0, Qt::ControlModifier);
    QCOMPARE(f->selectedRows(), QStringList { QStringLiteral("A.GCO") });

    // Shows that the row reported as selected is also the one that is sent: after the move from
    // row 1 to row 0, the printer gets a.gco.
    QTest::mouseClick(f->tab.chooser->PrintButton(), Qt::LeftButton);
    QVERIFY(f->awaitReceived("M23 a.gco\n"));
}

void TestFileChooser::doubleClickOnlyChoosesTheRow()
{
    QVERIFY(f->openAndConnect());
    QVERIFY(f->listFiles());
    // With "Yes" ticked the Prepare button is enabled, so a double click that also prepared the
    // file would have a clear path, and would show as a sent line and a hidden chooser.
    f->clickBox(f->tab.chooser->PrintUISimple()->LoadedYesCheck());
    QListWidget* list = f->tab.chooser->SDFileList();
    // visualItemRect gives viewport coordinates, so the double click has to go to the viewport and
    // not to the list widget itself.
    const QPoint at = list->visualItemRect(list->item(1)).center();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(f->selectedRows(), QStringList { QStringLiteral("B.GCO") });
    QVERIFY(f->nothingSent());
    QVERIFY(f->tab.chooser->isVisible());
    QVERIFY(!Globals::MonitorSD);
}

void TestFileChooser::notConnectedPrepareShowsOneMessageAndChangesNothing()
{
    // The connection is needed first, to fill the list and choose a row. Only then is it closed,
    // so the Prepare button is enabled and its handler is what meets the closed port.
    prepareToChoose(0);
    // A name left by an earlier print. It must survive the refused attempt, which shows that
    // SDFilePrinting isn't overwritten before the line has been accepted.
    Globals::SDFilePrinting = QStringLiteral("earlier.gco");
    Globals::Disconnect_Action();
    QVERIFY(!Globals::flagCommPortReady());
    f->forget();

    QTest::mouseClick(f->tab.chooser->PrintButton(), Qt::LeftButton);
    QCOMPARE(f->link.recorder.messages, QStringList { QStringLiteral("Not Connected!") });
    QVERIFY(f->tab.chooser->isVisible());
    QVERIFY(!f->tab.progress->isVisible());
    QVERIFY(!Globals::MonitorSD);
    QCOMPARE(Globals::SDFilePrinting, QStringLiteral("earlier.gco"));
    QVERIFY(!f->tab.progress->CancelPrintButton()->isEnabled());
    QCOMPARE(f->sim.received(), QByteArray());
}

void TestFileChooser::namesThePrinterWouldMisreadAreNotSent_data()
{
    QTest::addColumn<QString>("listed");
    // In G-code a semicolon starts a comment, so "M23 a;b.gco" would be read as "M23 a" and name a
    // different file. An asterisk, as in the next row, starts a checksum and cuts the name in the
    // same way.
    QTest::newRow("comment") << "A;B.GCO";
    QTest::newRow("checksum") << "A*B.GCO";
    QTest::newRow("tab") << "A\tB.GCO";
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, "\x1bB" would be read as a single, longer escape.
    QTest::newRow("escape") << "A\x1b"
                               "B.GCO";
    // 23 characters in all, 19 of them before the dot.
    QTest::newRow("longer than the listing takes") << "ABCDEFGHIJKLMNOPQRS.GCO";
    // Only 10 characters long, shorter than the accepted "/PRINTS/CUBE.G1" with its 15. The
    // five-letter extension is what makes it refused, so a check of the total length alone
    // wouldn't do.
    QTest::newRow("a longer extension") << "CUBE.GCODE";
    QTest::newRow("folders deeper than the listing takes") << "/FOLDER1/FOLDER2/CUBE.GCO";
}

void TestFileChooser::namesThePrinterWouldMisreadAreNotSent()
{
    QFETCH(QString, listed);
    f->sim.setSdFiles({ { listed, 500 } });
    QVERIFY(f->openAndConnect());
    QVERIFY(f->listFiles());
    // The name is still listed just as the printer gave it. It is refused only when the user tries
    // to prepare it, and the message then says what to do.
    QCOMPARE(f->rows(), QStringList { listed });
    f->clickBox(f->tab.chooser->PrintUISimple()->LoadedYesCheck());
    f->clickRow(0);

    QTest::mouseClick(f->tab.chooser->PrintButton(), Qt::LeftButton);
    QCOMPARE(f->link.recorder.messages, QStringList { unsafeName });
    QVERIFY(f->nothingSent());
    QVERIFY(f->tab.chooser->isVisible());
    QVERIFY(!f->tab.progress->isVisible());
    QVERIFY(!Globals::MonitorSD);
    QCOMPARE(Globals::SDFilePrinting, QString());
}

void TestFileChooser::namesGoToThePrinterByteForByte_data()
{
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QByteArray>("sent");
    // Byte C9 is a capital letter in Latin-1, yet it must stay C9. Lowering it to E9 would ask the
    // printer for a file that its listing didn't contain.
    QTest::newRow("Latin-1 capital") << QString::fromLatin1("CAF\xc9.GCO") << QByteArray("M23 caf\xc9.gco\n");
    // The two bytes C3 A9 are held as two Latin-1 characters. Lowering the first as a letter would
    // turn C3 into E3 and break the pair, so only A to Z may change.
    QTest::newRow("UTF-8 bytes as listed")
        << QString::fromLatin1("caf\xc3\xa9.gco") << QByteArray("M23 caf\xc3\xa9.gco\n");
    QTest::newRow("folder, short extension") << "/PRINTS/CUBE.G1" << QByteArray("M23 /prints/cube.g1\n");
}

// Only ASCII letters change case: every other byte goes back to the printer
// as its listing gave it.
void TestFileChooser::namesGoToThePrinterByteForByte()
{
    QFETCH(QString, listed);
    QFETCH(QByteArray, sent);
    f->sim.setSdFiles({ { listed, 500 } });
    prepareToChoose(0);
    QCOMPARE(f->rows(), QStringList { listed });

    QTest::mouseClick(f->tab.chooser->PrintButton(), Qt::LeftButton);
    QVERIFY(f->awaitReceived(sent));
    // Takes the expected name out of the sent line: mid(4) drops "M23 " and chopped(1) the
    // newline, so "M23 /prints/cube.g1\n" leaves "/prints/cube.g1". Comparing as Latin-1 keeps one
    // byte per character.
    QCOMPARE(Globals::SDFilePrinting.toLatin1(), sent.mid(4).chopped(1));
    QVERIFY(f->tab.progress->isVisible());
    QVERIFY(f->awaitQuiet());
    QCOMPARE(f->link.recorder.messages, QStringList());
}

void TestFileChooser::fullControlsShowOnlyTheTemperatureControls()
{
    QVERIFY(f->tab.open());
    PrintContainerFull* full = f->tab.chooser->PrintUIFull();
    QVERIFY(!full->isVisible());
    f->clickBox(f->tab.chooser->FullControlsCheckbox());
    QVERIFY(full->isVisible());
    QStringList shown;
    // Looks at direct children only, so the parts inside the temperature controls aren't counted.
    for (QWidget* child : full->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            shown.append(QString::fromLatin1(child->metaObject()->className()) + QLatin1Char(' ')
                + controlText(child));
    }
    // The comparison depends on order, and findChildren follows the order of the child list, so
    // adding or restacking a child can change the result. The two temperature controls have no
    // text of their own, hence the space at the end of their entries.
    QCOMPARE(shown,
        (QStringList { QStringLiteral("BedTemperatureControl "),
            QStringLiteral("ExtruderTemperatureControl "),
            QStringLiteral("ScaleableLabel Temperature Controls") }));
}

void TestFileChooser::fullControlsSetSendsTheTarget()
{
    QVERIFY(f->openAndConnect());
    f->clickBox(f->tab.chooser->FullControlsCheckbox());
    BedTemperatureControl* bed = f->tab.chooser->PrintUIFull()->BedTemperatureControl1();
    // findText returns -1 for a value that isn't offered, which would leave the box without a
    // choice. The wait for "M140 S110" then fails, so the test also shows that 110 is in the list.
    bed->BedSetPoint()->setCurrentIndex(bed->BedSetPoint()->findText(QStringLiteral("110")));
    QTest::mouseClick(bed->BedSetButton(), Qt::LeftButton);
    QVERIFY(f->awaitReceived("M140 S110\n"));
    // Clears the bed's line, so that the next wait sees only what the extruder's button sends.
    f->sim.clearReceived();

    ExtruderTemperatureControl* extruder = f->tab.chooser->PrintUIFull()->ExtruderTemperatureControl1();
    extruder->ExtSetPoint()->setCurrentIndex(extruder->ExtSetPoint()->findText(QStringLiteral("245")));
    QTest::mouseClick(extruder->ExtSetButton(), Qt::LeftButton);
    QVERIFY(f->awaitReceived("M104 S245\n"));
}

void TestFileChooser::checklistOpensTheSupportSite()
{
    QVERIFY(f->tab.open());
    PrintContainerFull* full = f->tab.chooser->PrintUIFull();
    // The label is hidden even when the full controls are shown, so it can't be clicked and its
    // handler is called directly. The address it opens ends up in the recorder, where the test
    // reads it.
    QVERIFY(!full->LinkChecklist_MouseDown(3, 4));
    QCOMPARE(f->link.recorder.openedUrls, QList<QUrl> { WebAddresses::supportPage() });
}

// Supplies main with the application object that widgets need. The moc file has to be included
// after the class, because the class with its Q_OBJECT is declared in this source file and not in
// a header.
QTEST_MAIN(TestFileChooser)
#include "tst_filechooser.moc"
