/*
 * Clicks the buttons of two setup pages and compares what comes out on three sides: the lines the
 * simulated printer received, the messages the recorder caught and the calls made on the recording
 * shell. A typical test connects, or opens the port without a printer start, brings the page and
 * the reported height into a known state, empties the logs, clicks, then compares. The pages share
 * the state in Globals, such as the current step, the printing flag and the last reported Z, so a
 * refused action is also checked for leaving the step alone. Saving a height depends on order:
 * positioning first, then a position report, then Set, all without a reconnect or printer restart
 * in between.
 */
#include "link/Globals.h"
#include "procedures/quickcheck/ContainerControl7Feeler.h"
#include "procedures/quickcheck/ContainerControl8Feeler.h"
#include "procedures/quickcheck/FeelerPageParts.h"
#include "procedures/quickcheck/SLProcess.h"
#include "support/DesignRow.h"
#include "support/LinkTestSupport.h"
#include "support/PageFixture.h"
#include "support/PageHost.h"
#include "support/PictureCheck.h"
#include "support/QuarteredPicture.h"
#include "support/ReplyTimeoutWatch.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/BedMotionButtons.h"

#include <QTest>
#include <QToolButton>
#include <memory>

// The set-starting-height and check-starting-height pages on their own, each
// in a window of the main window's size at the place the main window gives
// it, against the simulated printer. A recording shell stands in for the
// main window's Next button and step driver.
class TestStartingHeightPages : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this pair around each test function and around each data row, so a row never
    // sees the pages or the shell calls of the row before it.
    void init();
    void cleanup();

    void setPageBuildsItsDesign();
    void setPageLeftoversStayOffThePage();
    void positioningSendsFiveLinesAndDisablesNext();
    // A slot ending in _data fills the table for the slot of the same name without the ending,
    // which then runs once per row. Renaming one of the two without the other breaks the pairing.
    void setStoresTheNegatedHeightAndAdvances_data();
    void setStoresTheNegatedHeightAndAdvances();
    void setUsesTheLastReportedHeight();
    void startOverPositionsAgainAndReopensSet();
    void setIsRefusedUntilPositionedOnThisConnection_data();
    void setIsRefusedUntilPositionedOnThisConnection();
    void positioningWithoutPrinterShowsOneMessage();
    void positioningGoesOnWhenTheConnectionComesUpMeanwhile();
    void setWithoutPrinterChangesNothing();
    void setPageRefusesWhilePrinting_data();
    void setPageRefusesWhilePrinting();
    void positioningCutOffByAWriteErrorChangesNothing();
    void pageMessagesHoldTheReplyTimeout_data();
    void pageMessagesHoldTheReplyTimeout();
    void leftoverJogButtonsMoveWithoutGuard_data();
    void leftoverJogButtonsMoveWithoutGuard();
    void canvasShowsTheTopLeftOfItsPicture();

    void checkPageBuildsItsDesign();
    void checkHeightSendsFourLinesAndChangesNothing();
    void checkHeightWithoutPrinterShowsOneMessage();
    void checkHeightWhilePrintingIsRefusedLineByLine();
    void verifyHeightHomesZAndAdvances();
    void verifyHeightRefusedDoesNotAdvance();

private:
    // Moves the simulated bed and has the printer report where it is, the
    // way every jog ends.
    bool reportZ(const QString& z, double expected);

    // Both shortcuts go through the hosts, so they can be used only between init and cleanup.
    ContainerControl7Feeler* setPage() const { return setHost->page; }
    ContainerControl8Feeler* checkPage() const { return checkHost->page; }

    // Members are destroyed in reverse order, so the hosts with their pages go before the fixture
    // even without cleanup. Keep the fixture declared first.
    std::unique_ptr<PageFixture> f;
    std::unique_ptr<PageHost<ContainerControl7Feeler>> setHost;
    std::unique_ptr<PageHost<ContainerControl8Feeler>> checkHost;
};

namespace {

// The home offset is zeroed before homing, so the heights reported afterwards count from a printer
// without an offset. The last line leaves the bed at 10 mm, the same number as
// Globals::ZCalibrationStartPoint.
const QByteArray positioningLines("M206 Z0\nG28 Z\nG28 X Y\nG1 F3000 X100 Y125\nG1 F2000 Z10\n");
// There is no M206 here: the check has to run with the offset already stored, and it goes down to
// Z0, where that offset puts the starting height.
const QByteArray checkLines("G28 Z\nG28 X Y\nG1 F3000 X100 Y125\nG1 F2000 Z0\n");

// The page's state as the user sees it: both captions and enabled flags.
struct SetPageState {
    QString position;
    bool positionEnabled;
    QString set;
    bool setEnabled;
    // Compares all four values, so one QVERIFY can state that a click left both buttons as they
    // were.
    bool operator==(const SetPageState& o) const
    {
        return position == o.position && positionEnabled == o.positionEnabled && set == o.set
            && setEnabled == o.setEnabled;
    }
};

// Takes copies of the captions and flags, so a state read before a click can be compared with one
// read after it.
SetPageState stateOf(ContainerControl7Feeler* page)
{
    return { page->PositionButton()->text(), page->PositionButton()->isEnabled(),
        page->ZEndstopButton()->text(), page->ZEndstopButton()->isEnabled() };
}

// Both buttons are enabled from the start. Set is not greyed out before positioning; its handler
// refuses with a message instead.
const SetPageState asBuilt { QStringLiteral("Position Platform and Extruder"), true,
    QStringLiteral("Set Starting Height"), true };

} // namespace

// A QVERIFY that fails here keeps the test function from running, so the tests can use the fixture
// and both pages without checking them again.
void TestStartingHeightPages::init()
{
    f = std::make_unique<PageFixture>();
    QVERIFY(f->sim.isValid());
    setHost = std::make_unique<PageHost<ContainerControl7Feeler>>();
    checkHost = std::make_unique<PageHost<ContainerControl8Feeler>>();
    QVERIFY(setHost->open());
    QVERIFY(checkHost->open());
}

// Takes things down in the reverse order of init, so that no page outlives the fixture that holds
// the simulator, the recorder and the shell.
void TestStartingHeightPages::cleanup()
{
    checkHost.reset();
    setHost.reset();
    f.reset();
}

// Writes to the printer directly and not through a page, so it moves the bed without counting as
// positioning. Returns false if a write is refused, if no report comes within five seconds or if
// the reported height differs from the expected one.
bool TestStartingHeightPages::reportZ(const QString& z, double expected)
{
    // The reply to M114 carries the word Count. Counting such log entries, rather than looking for
    // one, tells the new reply from earlier ones: with two in the log already, the wait below ends
    // at three.
    const auto reports = [] { return receivedLog().filter(QStringLiteral("Count")).size(); };
    // Has to be read before the writes, or a quick reply would be counted as an old one and the
    // wait would run out.
    const qsizetype before = reports();
    if (!Globals::serialWrite(
            QStringLiteral("G1 F2000 Z") + z + QStringLiteral("\n"), Globals::ReplyTimeoutSeconds)
        || !Globals::serialWrite(QStringLiteral("M114\n"), Globals::ReplyTimeoutSeconds))
        return false;
    // Waiting this way keeps the event loop running, which the serial reply needs to be read at
    // all.
    if (!QTest::qWaitFor([&] { return reports() > before; }, 5000))
        return false;
    // An exact comparison without tolerance: the height read from the report must be the very
    // double the caller wrote as a literal.
    if (Globals::ZPosition() != expected)
        return false;
    // Drops the move and the M114 from the simulator's record, so the caller's next comparison
    // begins with the lines of its own click.
    f->sim.clearReceived();
    return true;
}

// Pins the geometry, texts and flags of the visible controls at the design size.
void TestStartingHeightPages::setPageBuildsItsDesign()
{
    ContainerControl7Feeler* page = setPage();
    QCOMPARE(page->size(), QSize(510, 400));
    // Ties the constant to the Z10 at the end of positioningLines. If one changes, the other has
    // to follow.
    QCOMPARE(Globals::ZCalibrationStartPoint, 10);

    // This row and the next hold what several controls have in common. They are const, so the
    // calls chained onto them below add a control's own values without changing the shared part.
    const DesignRow button = DesignRow().visible().enabled().defaultButton(false);
    const DesignRow label = DesignRow()
                                .alignment(Qt::AlignLeft | Qt::AlignTop)
                                .plainText()
                                .opaque(false)
                                .textColor(QColor(Qt::black))
                                .visible();
    VERIFY_DESIGN({
        { page->PositionButton(),
            button.at(QRect(149, 63, 212, 20))
                .text(QStringLiteral("Position Platform and Extruder"))
                .toolTip(QStringLiteral("Home the X, Y and Z axes, and then move the Bed and Extruder to the "
                                        "Starting Height adjustment starting position.")) },
        { page->ZEndstopButton(),
            button.at(QRect(149, 360, 212, 20))
                .text(QStringLiteral("Set Starting Height"))
                .toolTip(QStringLiteral("Save this Starting Height to the printer.")) },
        { page->Label8(),
            label.at({ 20, 25, 470, 36 })
                .text(QStringLiteral("A.  Click “Position Platform and Extruder” to move the platform and "
                                     "extruder to the starting height adjustment position."))
                .bold(false)
                .multiLine() },
        { page->Label6(),
            label.at({ 20, 95, 212, 122 })
                .text(QStringLiteral(
                    "B.  If there is filament on the nozzle, remove it now with the tweezers.\n\n"
                    "C.  Use the “Bed Height” controls below to move the bed up, until you can "
                    "feel the nozzle causing slight resistance on the feeler gauge as you "
                    "move it back and forth."))
                .bold(false)
                .multiLine() },
        { page->Label1(),
            label.at({ 20, 322, 470, 45 })
                .text(QStringLiteral("D.  After you have achieved the proper distance between your bed and "
                                     "nozzle, click \"Set Starting Height\" to continue."))
                .bold(false)
                .multiLine() },
        { page->ScaleableLabel1(),
            label.at({ 20, 1, 470, 20 })
                .text(QStringLiteral(
                    "This step guarantees that your nozzle prints exactly where you tell it to."))
                .bold()
                .multiLine(false) },
        { page->BedMotionButtons1(),
            DesignRow().at(QRect(93, 218, 324, 92)).visible().enabled().opaque(false) },
        { page->StartingHeightCanvas(), DesignRow().at(QRect(265, 95, 225, 104)).visible() },
    });

    // Building runs no handler.
    QCOMPARE(f->shell.calls, QStringList());
    QCOMPARE(f->recorder.messages, QStringList());
}

// These controls are still built and their arrows still have working handlers, so their design is
// pinned too, along with the fact that the user can't see or reach them.
void TestStartingHeightPages::setPageLeftoversStayOffThePage()
{
    ContainerControl7Feeler* page = setPage();
    // The page's own rectangle. The leftovers start at x 548 or further right, beyond its width of
    // 510.
    const QRect area(0, 0, 510, 400);

    // Hidden and off: the texts wrap, the bold step captions do not.
    const DesignRow leftover = DesignRow().visible(false).enabled(false);
    const DesignRow text = leftover.bold(false).multiLine();
    const DesignRow caption = leftover.bold().multiLine(false);
    // The arrows show a picture and no caption, so their text has to be empty. The icons are
    // checked separately below.
    const DesignRow arrow = leftover.text(QString());
    VERIFY_DESIGN({
        { page->Label2(),
            text.at({ 548, 321, 212, 85 })
                .text(QStringLiteral("E. Move the platform up until the extruder tip is just touching the "
                                     "feeler gauge - you will feel this as you move the gauge forward and "
                                     "back.")) },
        { page->Label5(),
            text.at({ 555, 224, 212, 99 })
                .text(
                    QStringLiteral("D. Move the platform to about 0.2mm from the extruder tip (so the nozzle "
                                   "is just a bit away from the blue feel gauge).")) },
        { page->Label3(), caption.at({ 600, 108, 100, 20 }).text(QStringLiteral("Move 1 mm")) },
        { page->Label10(), caption.at({ 600, 192, 100, 20 }).text(QStringLiteral("Move 0.1 mm")) },
        { page->Label11(), caption.at({ 600, 275, 100, 20 }).text(QStringLiteral("Move 0.01 mm")) },
        { page->MoveDown1(),
            arrow.at({ 564, 122, 24, 24 }).toolTip(QStringLiteral("Click to move the bed DOWN 1mm.")) },
        { page->MoveUp1(),
            arrow.at({ 564, 94, 24, 24 }).toolTip(QStringLiteral("Click to move the bed UP 1mm.")) },
        { page->MoveDown10th(),
            arrow.at({ 564, 206, 24, 24 }).toolTip(QStringLiteral("Click to move the bed DOWN 0.1mm.")) },
        { page->MoveUp10th(),
            arrow.at({ 564, 178, 24, 24 }).toolTip(QStringLiteral("Click to move the bed UP 0.1mm.")) },
        { page->MoveDown100th(),
            arrow.at({ 564, 289, 24, 24 }).toolTip(QStringLiteral("Click to move the bed DOWN 0.01mm.")) },
        { page->MoveUp100th(),
            arrow.at({ 564, 261, 24, 24 }).toolTip(QStringLiteral("Click to move the bed UP 0.01mm.")) },
    });
    // All of them off the page, the arrows with their pictures.
    for (QWidget* leftoverControl : std::initializer_list<QWidget*> { page->Label2(), page->Label5(),
             page->Label3(), page->Label10(), page->Label11(), page->MoveDown1(), page->MoveUp1(),
             page->MoveDown10th(), page->MoveUp10th(), page->MoveDown100th(), page->MoveUp100th() })
        QVERIFY(!area.intersects(leftoverControl->geometry()));
    // An icon without any picture is null, so this catches an image that failed to load, which the
    // geometry and tooltip checks would miss.
    for (QToolButton* button : { page->MoveDown1(), page->MoveUp1(), page->MoveDown10th(), page->MoveUp10th(),
             page->MoveDown100th(), page->MoveUp100th() })
        QVERIFY(!button->icon().isNull());

    // Plain platform buttons: the scaling pass leaves them as designed.
    setHost->window->resize(1440, 1080);
    QTRY_COMPARE(setHost->window->size(), QSize(1440, 1080));
    // The width going from 212 to 424 shows that the scaling pass has run at factor 2. Without
    // this wait the arrow below would pass simply because nothing had been scaled yet.
    QTRY_COMPARE(page->PositionButton()->width(), 424);
    QCOMPARE(page->MoveUp1()->geometry(), QRect(564, 94, 24, 24));
}

// Covers the first positioning on a fresh connection, starting with Next open so that its closing
// can be seen.
void TestStartingHeightPages::positioningSendsFiveLinesAndDisablesNext()
{
    QVERIFY(f->connect());
    f->shell.nextEnabled = true;

    QTest::mouseClick(setPage()->PositionButton(), Qt::LeftButton);

    QVERIFY(awaitReceived(f->sim, positioningLines));
    QCOMPARE(f->recorder.messages, QStringList());
    // Compares the whole list, so a second call or a step change would fail as well.
    QCOMPARE(f->shell.calls, QStringList { QStringLiteral("setNextEnabled false") });
    QVERIFY(!f->shell.nextEnabled);
    // Neither caption changes; Set stays open.
    QVERIFY(stateOf(setPage()) == asBuilt);
}

void TestStartingHeightPages::setStoresTheNegatedHeightAndAdvances_data()
{
    QTest::addColumn<QString>("z");
    QTest::addColumn<double>("reported");
    QTest::addColumn<QByteArray>("offsetLine");
    QTest::newRow("0.25") << "0.25" << 0.25 << QByteArray("M206 Z-0.25\n");
    QTest::newRow("-0.10") << "-0.10" << -0.10 << QByteArray("M206 Z0.1\n");
    QTest::newRow("10") << "10" << 10.0 << QByteArray("M206 Z-10\n");
    // Minus zero would read the same to the printer; it is written plainly.
    QTest::newRow("0") << "0" << 0.0 << QByteArray("M206 Z0\n");
    // 1.05 has no exact binary form, so this row makes sure the line is written with the short
    // decimal and not with a tail of further digits.
    QTest::newRow("1.05") << "1.05" << 1.05 << QByteArray("M206 Z-1.05\n");
}

// Goes through the whole regular path: connect, position, have a height reported, then set it.
void TestStartingHeightPages::setStoresTheNegatedHeightAndAdvances()
{
    QFETCH(QString, z);
    QFETCH(double, reported);
    QFETCH(QByteArray, offsetLine);
    QVERIFY(f->connect());
    QTest::mouseClick(setPage()->PositionButton(), Qt::LeftButton);
    QVERIFY(awaitReceived(f->sim, positioningLines));
    QVERIFY(reportZ(z, reported));
    // Positioning has already logged its closing of Next. Without clearing that, the list compared
    // below would begin with it.
    f->shell.calls.clear();
    Globals::gStep = 3;

    QTest::mouseClick(setPage()->ZEndstopButton(), Qt::LeftButton);

    // The order matters to the printer: M500 saves the settings in force, so the new offset has to
    // be sent before it, and homing Z comes last so that it takes place with the new offset.
    QVERIFY(awaitReceived(f->sim, offsetLine + "M500\nG28 Z\n"));
    QCOMPARE(f->recorder.messages, QStringList());
    QVERIFY(stateOf(setPage())
        == (SetPageState {
            QStringLiteral("Start Over"), true, QStringLiteral("Starting Height Set"), false }));
    // Next opens, then the step driver shows the step after the current one.
    QCOMPARE(f->shell.calls,
        (QStringList { QStringLiteral("setNextEnabled true"), QStringLiteral("showStep 4") }));
    // The step counter itself has moved from 3 to 4, not just the number handed to the step
    // driver.
    QCOMPARE(Globals::gStep, 4);
}

// Set works from the height in the last position report, not from a height worked out from the
// jogs sent.
void TestStartingHeightPages::setUsesTheLastReportedHeight()
{
    QVERIFY(f->connect());
    QTest::mouseClick(setPage()->PositionButton(), Qt::LeftButton);
    QVERIFY(awaitReceived(f->sim, positioningLines));
    QVERIFY(reportZ(QStringLiteral("0.3"), 0.3));

    // A jog whose position report has not come in yet does not count.
    QTest::mouseClick(setPage()->BedMotionButtons1()->MoveUp10th(), Qt::LeftButton);
    // Follows the jog with no wait in between, so the reply to the jog's M114 has not been taken
    // in when Set reads the height.
    QTest::mouseClick(setPage()->ZEndstopButton(), Qt::LeftButton);

    // The jog takes the bed from 0.3 to 0.2, yet the offset line carries 0.3. The jog's four lines
    // come first, as both clicks write to the same port in order.
    QVERIFY(awaitReceived(f->sim, "G91\nG1 F2000 Z-0.1\nG90\nM114\nM206 Z-0.3\nM500\nG28 Z\n"));
}

// After a set the positioning button reads Start Over but does the same work as before, and it
// reopens Set for another round.
void TestStartingHeightPages::startOverPositionsAgainAndReopensSet()
{
    QVERIFY(f->connect());
    QTest::mouseClick(setPage()->PositionButton(), Qt::LeftButton);
    QVERIFY(awaitReceived(f->sim, positioningLines));
    QVERIFY(reportZ(QStringLiteral("0.2"), 0.2));
    QTest::mouseClick(setPage()->ZEndstopButton(), Qt::LeftButton);
    QVERIFY(awaitReceived(f->sim, "M206 Z-0.2\nM500\nG28 Z\n"));
    f->sim.clearReceived();
    // Both records are emptied here, so the checks below see the second positioning alone. The
    // first one sent identical lines and would otherwise satisfy the wait.
    f->shell.calls.clear();

    QTest::mouseClick(setPage()->PositionButton(), Qt::LeftButton);

    QVERIFY(awaitReceived(f->sim, positioningLines));
    // Only the enabled flag of Set comes back. Its caption still says the height is set, so the
    // caption can't be used to tell whether Set is open.
    QVERIFY(stateOf(setPage())
        == (SetPageState {
            QStringLiteral("Start Over"), true, QStringLiteral("Starting Height Set"), true }));
    // The first set had opened Next. Starting over closes it again until a new height is stored.
    QCOMPARE(f->shell.calls, QStringList { QStringLiteral("setNextEnabled false") });
}

void TestStartingHeightPages::setIsRefusedUntilPositionedOnThisConnection_data()
{
    // The text is read by its beginning and its end: a leading "start over" adds a full set and a
    // second positioning, a trailing "reconnect" drops the connection afterwards. New rows have to
    // keep to these words.
    QTest::addColumn<QString>("before");
    QTest::newRow("never positioned") << "nothing";
    QTest::newRow("positioned, then reconnected") << "reconnect";
    QTest::newRow("positioned, then the printer restarted") << "restart";
    QTest::newRow("started over, then reconnected") << "start over, reconnect";
}

// A positioning counts for the connection it was made on. A reconnect or a printer restart voids
// it, and only positioning again lifts the refusal.
void TestStartingHeightPages::setIsRefusedUntilPositionedOnThisConnection()
{
    QFETCH(QString, before);
    QVERIFY(f->connect());
    // Clicks and waits for the five lines. It returns the result instead of verifying inside,
    // since a failing QVERIFY in a lambda would leave only the lambda and let the test run on.
    const auto position = [&] {
        QTest::mouseClick(setPage()->PositionButton(), Qt::LeftButton);
        return awaitReceived(f->sim, positioningLines);
    };
    // All rows but the first start from a positioned printer, so the refusal they expect comes
    // from what happens next.
    if (before != QLatin1String("nothing"))
        QVERIFY(position());
    // Position, set, then position once more. The second positioning must be voided by the
    // reconnect just like a first one.
    if (before.startsWith(QLatin1String("start over"))) {
        QVERIFY(reportZ(QStringLiteral("0.2"), 0.2));
        QTest::mouseClick(setPage()->ZEndstopButton(), Qt::LeftButton);
        QVERIFY(awaitReceived(f->sim, "M206 Z-0.2\nM500\nG28 Z\n"));
        f->sim.clearReceived();
        QVERIFY(position());
    }
    if (before.endsWith(QLatin1String("reconnect"))) {
        // File > Disconnect, and the printer comes back, booting again.
        Globals::Disconnect_Action();
        // The old connection has to be seen closed before a new one is opened, or the test would
        // go on with the old one.
        QVERIFY(QTest::qWaitFor([&] { return !f->sim.isPortOpen(); }, 5000));
        QVERIFY(f->connect());
    } else if (before == QLatin1String("restart")) {
        // Here the port stays open and the printer announces a start on it. The refusal therefore
        // can't depend on the port having been closed.
        f->sim.sendStart();
        QVERIFY(awaitStart());
    }
    // The height the bed stands at now was not measured from a homed
    // printer with a zero offset.
    QVERIFY(reportZ(QStringLiteral("0.25"), 0.25));
    // Drops whatever the reconnect, the restart or the earlier positioning left in the recorder
    // and the shell, so the refused click is judged alone.
    f->recorder.clear();
    f->shell.calls.clear();
    // The rows arrive with different captions, for example Start Over after an earlier set, so the
    // state is compared with this copy and not with asBuilt.
    const SetPageState shown = stateOf(setPage());
    Globals::gStep = 3;

    QTest::mouseClick(setPage()->ZEndstopButton(), Qt::LeftButton);

    QCOMPARE(f->recorder.messages,
        QStringList { QStringLiteral("The platform and extruder have not been positioned since the printer "
                                     "connected, so this height can't be saved.  Please position them first, "
                                     "then set the starting height.") });
    // The refusal has to come before the first write. A lone M206 would already change the offset
    // the printer works with.
    QVERIFY(onlyMarkerArrives(f->sim));
    f->sim.clearReceived();
    QVERIFY(stateOf(setPage()) == shown);
    QCOMPARE(f->shell.calls, QStringList());
    QCOMPARE(Globals::gStep, 3);

    // Positioned on this connection, the set goes ahead.
    f->recorder.clear();
    // The same page and the same connection as in the refused click, with positioning as the only
    // thing added, show that the refusal is not permanent.
    QVERIFY(position());
    QVERIFY(reportZ(QStringLiteral("0.25"), 0.25));
    QTest::mouseClick(setPage()->ZEndstopButton(), Qt::LeftButton);
    QVERIFY(awaitReceived(f->sim, "M206 Z-0.25\nM500\nG28 Z\n"));
    QCOMPARE(Globals::gStep, 4);
    QCOMPARE(f->recorder.messages, QStringList());
}

// The page looks at the connection once, ahead of its five lines, so the user gets one message and
// not five.
void TestStartingHeightPages::positioningWithoutPrinterShowsOneMessage()
{
    QVERIFY(f->openWithoutStart());
    f->shell.nextEnabled = true;
    // Successful positioning enables Set and closes Next. Both start out the other way round here,
    // so either change would show.
    setPage()->ZEndstopButton()->setEnabled(false);

    QTest::mouseClick(setPage()->PositionButton(), Qt::LeftButton);

    QCOMPARE(f->recorder.messages, QStringList { QStringLiteral("Not Connected!") });
    QVERIFY(onlyMarkerArrives(f->sim));
    QCOMPARE(f->shell.calls, QStringList());
    QVERIFY(!setPage()->ZEndstopButton()->isEnabled());
}

// The connection is looked at again after the message is closed, so the click the user already
// made is carried out without a second one.
void TestStartingHeightPages::positioningGoesOnWhenTheConnectionComesUpMeanwhile()
{
    QVERIFY(f->openWithoutStart());
    // The user connects while the message is up.
    f->startWhenNotConnectedShows();
    setPage()->ZEndstopButton()->setEnabled(false);

    QTest::mouseClick(setPage()->PositionButton(), Qt::LeftButton);

    QVERIFY(awaitReceived(f->sim, positioningLines));
    // The connection greets the user while the first box is still up.
    QCOMPARE(f->recorder.messages, (QStringList { "Not Connected!", "Connected!" }));
    // Set was disabled above, so finding it enabled proves that the positioning ran through to its
    // end.
    QVERIFY(setPage()->ZEndstopButton()->isEnabled());
}

void TestStartingHeightPages::setWithoutPrinterChangesNothing()
{
    // A set that never reached the printer must not read as saved, nor
    // move the flow on.
    QVERIFY(f->openWithoutStart());
    Globals::gStep = 3;

    QTest::mouseClick(setPage()->ZEndstopButton(), Qt::LeftButton);

    // The printer has not been positioned either, but the missing connection is what gets
    // reported, and as the only message.
    QCOMPARE(f->recorder.messages, QStringList { QStringLiteral("Not Connected!") });
    QVERIFY(onlyMarkerArrives(f->sim));
    QVERIFY(stateOf(setPage()) == asBuilt);
    QCOMPARE(f->shell.calls, QStringList());
    QCOMPARE(Globals::gStep, 3);
}

void TestStartingHeightPages::setPageRefusesWhilePrinting_data()
{
    QTest::addColumn<bool>("set");
    // The column chooses the button: false clicks the positioning button, true clicks Set.
    QTest::newRow("Position Platform and Extruder") << false;
    QTest::newRow("Set Starting Height") << true;
}

void TestStartingHeightPages::setPageRefusesWhilePrinting()
{
    // An offset line would shift the running print, though the write path
    // lets it through: the page sends nothing at all.
    QFETCH(bool, set);
    QVERIFY(f->connect());
    // Has to run before the printing flag is raised, since its G1 move would be refused during a
    // print.
    QVERIFY(reportZ(QStringLiteral("0.25"), 0.25));
    Globals::flagPrinting = true;
    f->shell.nextEnabled = true;
    // Set stands closed for the positioning click, to be seen staying so.
    setPage()->ZEndstopButton()->setEnabled(set);
    // Read after the line above has changed the Set button, so the comparison holds for both rows.
    const SetPageState before = stateOf(setPage());

    QTest::mouseClick(set ? setPage()->ZEndstopButton() : setPage()->PositionButton(), Qt::LeftButton);

    QCOMPARE(f->recorder.messages, QStringList { QStringLiteral("Can't do this while printing!") });
    QVERIFY(onlyMarkerArrives(f->sim));
    QVERIFY(stateOf(setPage()) == before);
    QCOMPARE(f->shell.calls, QStringList());
    // This test never sets the step, so 1 is the value it began with.
    QCOMPARE(Globals::gStep, 1);
}

// The connection check passes here and the loss shows up during the first write, so positioning
// has to judge by the results of its writes as well.
void TestStartingHeightPages::positioningCutOffByAWriteErrorChangesNothing()
{
    QVERIFY(f->connect());
    setPage()->ZEndstopButton()->setEnabled(false);
    // The printer goes away; no event loop runs before the click, so the
    // first write is what finds it gone.
    f->sim.hangUp();
    f->shell.calls.clear();

    // Calls click() directly instead of sending mouse events, in keeping with the note above: the
    // write has to be the first to notice the loss.
    setPage()->PositionButton()->click();

    QVERIFY(!Globals::flagCommPortReady());
    QCOMPARE(f->recorder.messages.value(0), QStringLiteral("Connection Failed - Write Error!"));
    // The remaining lines are still attempted. The first of the five gives the write error and the
    // other four give one message each.
    QCOMPARE(f->recorder.messages.mid(1), QStringList(4, QStringLiteral("Not Connected!")));
    QVERIFY(!setPage()->ZEndstopButton()->isEnabled());
    // Looks for this one call instead of comparing the whole list, so other calls made on the
    // shell when the connection drops do not fail the test.
    QVERIFY(!f->shell.calls.contains(QStringLiteral("setNextEnabled false")));
}

// Covers each button with the messages it shows itself. The third row is connected and not
// printing, which leaves the missing positioning as the reason for refusal.
void TestStartingHeightPages::pageMessagesHoldTheReplyTimeout_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("printing");
    QTest::addColumn<QString>("message");
    const QString position = QStringLiteral("position");
    const QString set = QStringLiteral("set");
    const QString check = QStringLiteral("check");
    const QString printing = QStringLiteral("Can't do this while printing!");
    const QString notConnected = QStringLiteral("Not Connected!");
    QTest::newRow("positioning while printing") << position << true << true << printing;
    QTest::newRow("set while printing") << set << true << true << printing;
    QTest::newRow("set before positioning")
        << set << true << false
        << QStringLiteral(
               "The platform and extruder have not been positioned since the printer connected, so "
               "this height can't be saved.  Please position them first, then set the starting "
               "height.");
    QTest::newRow("positioning without printer") << position << false << false << notConnected;
    QTest::newRow("set without printer") << set << false << false << notConnected;
    QTest::newRow("check height without printer") << check << false << false << notConnected;
}

void TestStartingHeightPages::pageMessagesHoldTheReplyTimeout()
{
    // The poll's last query may still wait for its answer when the user
    // clicks: the printer is not silent while the user reads the box.
    QFETCH(QString, button);
    QFETCH(bool, connected);
    QFETCH(bool, printing);
    QFETCH(QString, message);
    QVERIFY(connected ? f->connect() : f->openWithoutStart());
    Globals::flagPrinting = printing;
    // The check page's button is the default, and the two names below replace it. A row with a
    // misspelt name would therefore click this button.
    ScaleablePushButton* clicked = checkPage()->PositionButton();
    if (button == QLatin1String("position"))
        clicked = setPage()->PositionButton();
    else if (button == QLatin1String("set"))
        clicked = setPage()->ZEndstopButton();
    // Set up before the click, as it has to be in place when the message appears.
    const ReplyTimeoutWatch watch(f->recorder);

    QTest::mouseClick(clicked, Qt::LeftButton);

    QCOMPARE(f->recorder.messages, QStringList { message });
    // The lost time goes into the failure text, so a failing run tells by how much the timeout
    // moved.
    QVERIFY2(watch.keptItsTime(), qPrintable(QString::number(watch.lostTime())));
    QVERIFY(onlyMarkerArrives(f->sim));
}

// Moving the bed up brings it nearer to the nozzle, so Z falls: the Up rows carry a minus sign and
// the Down rows none. The names end in the step size: 1, 0.1 and 0.01 mm.
void TestStartingHeightPages::leftoverJogButtonsMoveWithoutGuard_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("moveLine");
    QTest::newRow("MoveUp1") << "MoveUp1" << QByteArray("G1 F2000 Z-1\n");
    QTest::newRow("MoveDown1") << "MoveDown1" << QByteArray("G1 F2000 Z1\n");
    QTest::newRow("MoveUp10th") << "MoveUp10th" << QByteArray("G1 F2000 Z-0.1\n");
    QTest::newRow("MoveDown10th") << "MoveDown10th" << QByteArray("G1 F2000 Z0.1\n");
    QTest::newRow("MoveUp100th") << "MoveUp100th" << QByteArray("G1 F2000 Z-0.01\n");
    QTest::newRow("MoveDown100th") << "MoveDown100th" << QByteArray("G1 F2000 Z0.01\n");
}

// Runs each handler twice, once through the button's click and once by a direct call, and expects
// the same four lines from both.
void TestStartingHeightPages::leftoverJogButtonsMoveWithoutGuard()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, moveLine);
    QVERIFY(f->connect());
    // At 0.5 mm the bed panel would not move up a whole millimetre.
    QVERIFY(reportZ(QStringLiteral("0.5"), 0.5));
    ContainerControl7Feeler* page = setPage();
    // The row's name is the key into this table and the next, so a new row needs an entry in both.
    // A missing entry would yield a null pointer.
    const QHash<QString, void (ContainerControl7Feeler::*)()> handlers {
        { "MoveUp1", &ContainerControl7Feeler::MoveUp1_Action },
        { "MoveDown1", &ContainerControl7Feeler::MoveDown1_Action },
        { "MoveUp10th", &ContainerControl7Feeler::MoveUp10th_Action },
        { "MoveDown10th", &ContainerControl7Feeler::MoveDown10th_Action },
        { "MoveUp100th", &ContainerControl7Feeler::MoveUp100th_Action },
        { "MoveDown100th", &ContainerControl7Feeler::MoveDown100th_Action },
    };
    const QHash<QString, QToolButton*> buttons {
        { "MoveUp1", page->MoveUp1() },
        { "MoveDown1", page->MoveDown1() },
        { "MoveUp10th", page->MoveUp10th() },
        { "MoveDown10th", page->MoveDown10th() },
        { "MoveUp100th", page->MoveUp100th() },
        { "MoveDown100th", page->MoveDown100th() },
    };

    // The handler is bound to the button's click.
    buttons.value(button)->setEnabled(true);
    buttons.value(button)->click();
    // G91 makes the move relative and G90 returns to absolute positions. Without the G90, later
    // moves such as Z10 would be taken as distances. The M114 asks for the new height.
    QVERIFY(awaitReceived(f->sim, "G91\n" + moveLine + "G90\nM114\n"));
    // The direct call below sends the very same lines, so the first set must be gone before
    // waiting for the second.
    f->sim.clearReceived();
    // Disabled again to show that the handler itself does not look at the button's state.
    buttons.value(button)->setEnabled(false);
    (page->*handlers.value(button))();

    QVERIFY(awaitReceived(f->sim, "G91\n" + moveLine + "G90\nM114\n"));
    QCOMPARE(f->recorder.messages, QStringList());
    // Unlike the panel's buttons they open nothing elsewhere.
    QCOMPARE(f->shell.calls, QStringList());
}

void TestStartingHeightPages::canvasShowsTheTopLeftOfItsPicture()
{
    const QString picture = QStringLiteral("IMG_2115_cropped.JPG");
    // The drawn part is 450 by 208 pixels from the top left corner, so the picture has to be at
    // least that large for the part to lie inside it.
    QVERIFY(platform::picture(picture).width() >= 450 && platform::picture(picture).height() >= 208);
    scaleableCanvas* canvas = setPage()->StartingHeightCanvas();
    {
        // At the design size the part is drawn at half its size.
        const picturecheck::QuarteredPicture quartered(picture, QRect(0, 0, 450, 208));
        // The design size is half the part, the second size is the part at full scale, and the
        // third has other proportions: two thirds of the width but well under half of the height.
        for (const QSize size : { QSize(225, 104), QSize(450, 208), QSize(300, 80) }) {
            // An empty text means the painting matched. Otherwise the text describes the
            // difference and is passed on as the failure message.
            const QString wrong = quartered.checkAt(*canvas, size);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
    }
    {
        // With a null picture the canvas must leave its area unpainted. The separate block ends
        // the use of the quartered picture before this one takes its place.
        picturecheck::PictureOverride missing(picture, QPixmap());
        QVERIFY(picturecheck::paintsNothing(*canvas));
    }
}

// The verify button is built but hidden and disabled, so the user goes on with Next, as the text
// of step F says.
void TestStartingHeightPages::checkPageBuildsItsDesign()
{
    ContainerControl8Feeler* page = checkPage();
    QCOMPARE(page->size(), QSize(510, 400));

    // Opacity is left out of the shared row because the two labels differ in it: Label8 is opaque
    // and Label1 is not.
    const DesignRow label = DesignRow()
                                .visible()
                                .multiLine()
                                .bold(false)
                                .alignment(Qt::AlignLeft | Qt::AlignTop)
                                .textColor(QColor(Qt::black));
    VERIFY_DESIGN({
        { page->PositionButton(),
            DesignRow()
                .at(QRect(149, 68, 212, 20))
                .text(QStringLiteral("Check Height"))
                .toolTip(QStringLiteral("Home the X, Y and Z axes, and then move the Bed and Extruder to the "
                                        "new Starting Height to verify everything is correct."))
                .visible()
                .enabled() },
        { page->HeightIsCorrect(),
            DesignRow()
                .at(QRect(149, 274, 212, 20))
                .text(QStringLiteral("Verify Correct Height"))
                .toolTip(
                    QStringLiteral("Confirm that the Starting Height is correct and move to the Next step."))
                .visible(false)
                .enabled(false) },
        { page->Label8(),
            label.at(QRect(20, 20, 470, 36))
                .text(QStringLiteral("E.  Click “Check Height” to move the platform and extruder back to the "
                                     "starting position."))
                .opaque() },
        { page->Label1(),
            label.at(QRect(20, 153, 470, 93))
                .text(
                    QStringLiteral("F.  If the starting height is still correct, as it was during section D "
                                   "of this step, click Next to continue.\n\n"
                                   "If the starting height is incorrect, click Back to go back and repeat "
                                   "the process."))
                .opaque(false) },
    });
}

void TestStartingHeightPages::checkHeightSendsFourLinesAndChangesNothing()
{
    QVERIFY(f->connect());
    // Runs with Next open and with Next closed. One value alone could not tell leaving the button
    // untouched from setting it to that value.
    for (const bool next : { true, false }) {
        f->shell.nextEnabled = next;

        QTest::mouseClick(checkPage()->PositionButton(), Qt::LeftButton);

        QVERIFY(awaitReceived(f->sim, checkLines));
        // The second round sends the same four lines and would otherwise be satisfied by those of
        // the first.
        f->sim.clearReceived();
        QCOMPARE(f->recorder.messages, QStringList());
        QCOMPARE(f->shell.calls, QStringList());
        QCOMPARE(f->shell.nextEnabled, next);
        QCOMPARE(checkPage()->PositionButton()->text(), QStringLiteral("Check Height"));
        QVERIFY(checkPage()->PositionButton()->isEnabled());
    }
}

void TestStartingHeightPages::checkHeightWithoutPrinterShowsOneMessage()
{
    QVERIFY(f->openWithoutStart());

    QTest::mouseClick(checkPage()->PositionButton(), Qt::LeftButton);

    QCOMPARE(f->recorder.messages, QStringList { QStringLiteral("Not Connected!") });
    QVERIFY(onlyMarkerArrives(f->sim));
    // Nothing may appear in the log either, so the refused lines must not be recorded as if they
    // had been sent.
    QCOMPARE(logEntries(), QStringList());
}

// This page looks for a connection up front but not for a running print, so each of its four lines
// is turned away by the write path with a message of its own. The other page refuses once for the
// whole click.
void TestStartingHeightPages::checkHeightWhilePrintingIsRefusedLineByLine()
{
    QVERIFY(f->connect());
    Globals::flagPrinting = true;

    QTest::mouseClick(checkPage()->PositionButton(), Qt::LeftButton);

    QCOMPARE(f->recorder.messages, QStringList(4, QStringLiteral("Can't do this while printing!")));
    QVERIFY(onlyMarkerArrives(f->sim));
    QCOMPARE(f->shell.calls, QStringList());
}

void TestStartingHeightPages::verifyHeightHomesZAndAdvances()
{
    QVERIFY(f->connect());
    Globals::gStep = 5;

    // Called directly because the button is hidden and disabled, so a mouse click would not reach
    // the handler.
    checkPage()->HeightIsCorrect_Action();

    QVERIFY(awaitReceived(f->sim, "G28 Z\n"));
    QCOMPARE(Globals::gStep, 6);
    // Unlike setting the height, this makes no call to open Next. The step driver is simply shown
    // the next step.
    QCOMPARE(f->shell.calls, QStringList { QStringLiteral("showStep 6") });
}

// The step moves on only if the homing line was accepted, so without a printer both the counter
// and the shell stay as they were.
void TestStartingHeightPages::verifyHeightRefusedDoesNotAdvance()
{
    QVERIFY(f->openWithoutStart());
    Globals::gStep = 5;

    checkPage()->HeightIsCorrect_Action();

    QCOMPARE(f->recorder.messages, QStringList { QStringLiteral("Not Connected!") });
    QVERIFY(onlyMarkerArrives(f->sim));
    QCOMPARE(Globals::gStep, 5);
    QCOMPARE(f->shell.calls, QStringList());
}

// Supplies main with the application object that widgets need. The moc file has to be included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestStartingHeightPages)
#include "tst_startingheightpages.moc"
