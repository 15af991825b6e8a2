/*
 * Drives the main button of a one-screen page and compares what reaches the printer, the page's
 * texts and the procedure's values in Globals with what is expected. A new fixture serves each
 * data row, while the procedure's state lives in Globals and outlasts it, so the fixture's
 * constructor resets that state. A test connects first where it needs the printer, then reaches
 * its starting point in one of two ways: it plays rows of Click through the page, or it writes
 * Globals, page and button directly. The second way bypasses the bed-motion panel, so the test
 * must then enable the main button itself.
 */
#include "EngineFixture.h"
#include "support/ReplyTimeoutWatch.h"

#include <QTest>
#include <memory>

// The one-screen procedure click by click against the simulated printer at
// 20 °C, with the bed brought to each height through the page's bed-motion
// panel: the entry's guards, the checking pass and its verdicts, the
// levelling tour, and a link that drops in the middle of a click.
class TestOneScreenEngine : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clickWhileNotConnectedChangesNothing();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs the test once
    // for each row it adds, with init and cleanup around each run.
    void hotPrinterIsRefused_data();
    void hotPrinterIsRefused();
    void hotPrinterMessageHoldsTheReplyTimeout();
    void runsClickByClick_data();
    void runsClickByClick();
    void startingHeightTolerance_data();
    void startingHeightTolerance();
    void levelVerdictAndHighestCorner_data();
    void levelVerdictAndHighestCorner();
    void refusedLinesDoNotStopTheStep();
    void resetMidTourStartsAgainFromHoming();
    void droppedLinkStopsTheClick_data();
    void droppedLinkStopsTheClick();
    void restartOnTheOpenPortStartsAgainFromHoming_data();
    void restartOnTheOpenPortStartsAgainFromHoming();

private:
    // Held by pointer so that init can build the fixture anew for each row; it is null between
    // cleanup and the next init.
    std::unique_ptr<EngineFixture> f;
};

void TestOneScreenEngine::init()
{
    f = std::make_unique<EngineFixture>();
}

void TestOneScreenEngine::cleanup()
{
    // The old fixture has to go before init builds the next one. Its destructor hands the link
    // back to its own plain view, and if that ran after the next constructor it would displace the
    // view just installed.
    f.reset();
}

void TestOneScreenEngine::clickWhileNotConnectedChangesNothing()
{
    // The window is opened without connect(), so the click meets a closed port.
    QVERIFY(f->host->open());
    QVERIFY(!Globals::flagCommPortReady());
    QVERIFY(f->shell.nextEnabled);

    QTest::mouseClick(f->page()->PushButton1(), Qt::LeftButton);

    // An empty call list shows that the click did not even touch Next, which a click that gets
    // past the connection guard disables first.
    QCOMPARE(f->shell.calls, QStringList());
    QCOMPARE(f->messages(), QStringList());
    f->verifyResetState();
    QCOMPARE(f->status(), QStringLiteral("Status"));
}

void TestOneScreenEngine::hotPrinterIsRefused_data()
{
    // The limit is 40 °C inclusive and applies to hotend and bed separately: 41 on either one
    // refuses, 40 on both lets the procedure start.
    QTest::addColumn<int>("hotend");
    QTest::addColumn<int>("bed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("extruder 41, bed 20") << 41 << 20 << true;
    QTest::newRow("extruder 20, bed 41") << 20 << 41 << true;
    QTest::newRow("extruder 40, bed 40") << 40 << 40 << false;
}

void TestOneScreenEngine::hotPrinterIsRefused()
{
    QFETCH(int, hotend);
    QFETCH(int, bed);
    QFETCH(bool, refused);
    // connect() returns only once Globals holds these temperatures, and clears the records
    // afterwards. Without that wait the click could be judged on older readings, and the shell
    // calls checked below would include those of connecting.
    QVERIFY(f->connect(hotend, bed));

    QTest::mouseClick(f->page()->PushButton1(), Qt::LeftButton);

    // Next stays disabled either way: the procedure has begun.
    QCOMPARE(f->shell.calls, QStringList { QStringLiteral("setNextEnabled false") });
    if (refused) {
        QCOMPARE(f->messages(),
            QStringList { QStringLiteral("We can't proceed while the printer is hot.  Please try again once "
                                         "both the hotend and bed have cooled down.") });
        // The refusal comes before the first line is sent, so nothing of the click may turn up at
        // the printer, and position, page and caption stay where a new attempt can start from
        // them.
        QVERIFY(onlyMarkerArrives(f->sim));
        QCOMPARE(Globals::OSPositionCurrent, 0);
        QCOMPARE(f->shownPage(), 0);
        QCOMPARE(f->caption(), QStringLiteral("Begin Checking Starting Height"));
        QCOMPARE(f->status(), QStringLiteral("Status"));
    } else {
        QCOMPARE(f->messages(), QStringList());
        QVERIFY(awaitReceived(f->sim, "M84 S0\nG28\nG1 F2000 X100 Y125 Z3\n"));
        // Position 1 is the centre, where the starting height is checked; the corners follow as 2
        // to 5.
        QCOMPARE(Globals::OSPositionCurrent, 1);
        QCOMPARE(f->shownPage(), 1);
    }
}

void TestOneScreenEngine::hotPrinterMessageHoldsTheReplyTimeout()
{
    QVERIFY(f->connect(41, 20));
    // The watch has to exist before the click, because the message appears while the click is
    // being handled.
    const ReplyTimeoutWatch watch(f->recorder);

    QTest::mouseClick(f->page()->PushButton1(), Qt::LeftButton);

    QCOMPARE(f->messages(),
        QStringList { QStringLiteral("We can't proceed while the printer is hot.  Please try again once both "
                                     "the hotend and bed have cooled down.") });
    QVERIFY2(watch.keptItsTime(), qPrintable(QString::number(watch.lostTime())));
}

void TestOneScreenEngine::runsClickByClick_data()
{
    QTest::addColumn<QList<Click>>("clicks");

    const QString nextCorner = QStringLiteral("Next Corner");
    // The count runs from 1 to 8: the tour goes round the four corners twice.
    auto tour = [](int count) { return QStringLiteral("Adjusting Bed Level %1/8").arg(count); };

    {
        // Corner heights span 0.14 - 0.10 = 0.04, which counts as level, and the centre at 0.00 is
        // right, so the fifth corner's click ends the procedure with a homing of Z alone.
        QList<Click> clicks = checkUpToLastCorner(0.00, 0.10, 0.14, 0.12);
        clicks << Click { 0.13, "G28 Z\n", 3, QStringLiteral("Done!"), QStringLiteral("Done.") };
        QTest::newRow("level, right height") << clicks;
    }
    {
        // Same corners, but a centre at 0.05 is outside the tolerance, so the level bed leads on
        // to the starting height. The save sends the height with its sign turned: -1.25 becomes
        // M206 Z1.25.
        QList<Click> clicks = checkUpToLastCorner(0.05, 0.10, 0.14, 0.12);
        clicks << startingHeightClick(0.13, toTheCentre());
        clicks << saveClick(-1.25, "1.25");
        QTest::newRow("level, wrong height, then the save") << clicks;
    }
    {
        // Highest corner 3 at 0.16. The user sets it to 0.15 at its first
        // stop and raises it to 0.17 at its second: the lower corners are
        // approached at the height last set there.
        QList<Click> clicks = checkUpToLastCorner(0.00, 0.10, 0.16, 0.12);
        // The span is 0.16 - 0.10 = 0.06, so the tour starts at corner 3 and goes 3, 4, 5, 2 and
        // round again. Pages 6 and 7 are the stops at the highest corner and need a bed move
        // before the click; page 8 is a lower corner, where the click comes without one.
        clicks << Click { 0.14, "M503\n" + zMove("3") + xyMove("180", "30") + zMove("0.16"), 6, nextCorner,
            tour(1) }
               << Click { 0.15, tourLift + xyMove("180", "230") + zMove("0.15"), 8, nextCorner, tour(2) }
               << Click { noBedMove, tourLift + xyMove("20", "210") + zMove("0.15"), 8, nextCorner, tour(3) }
               << Click { noBedMove, tourLift + xyMove("20", "50") + zMove("0.15"), 8, nextCorner, tour(4) }
               << Click { noBedMove, tourLift + xyMove("180", "30") + zMove("0.15"), 7, nextCorner, tour(5) }
               << Click { 0.17, tourLift + xyMove("180", "230") + zMove("0.17"), 8, nextCorner, tour(6) }
               << Click { noBedMove, tourLift + xyMove("20", "210") + zMove("0.17"), 8, nextCorner, tour(7) }
               << Click { noBedMove, tourLift + xyMove("20", "50") + zMove("0.17"), 8, nextCorner, tour(8) }
               << startingHeightClick(noBedMove, toTheCentre()) << saveClick(-0.30, "0.3");
        // Five checking clicks, eight at the tour's stops, the hand-over to the starting height
        // and the save: 5 + 8 + 2.
        QCOMPARE(clicks.size(), 15);
        QTest::newRow("not level, highest corner 3") << clicks;
    }
    {
        // Highest corner 5: the eighth corner click is made at corner 4.
        QList<Click> clicks = checkUpToLastCorner(0.00, 0.10, 0.12, 0.11);
        // The order wraps from corner 5 to corner 2. The second row brings the bed to the 0.18 it
        // already has, because page 6 enables the button only after a bed move, even one that
        // changes nothing.
        clicks << Click { 0.18, "M503\n" + zMove("3") + xyMove("20", "210") + zMove("0.18"), 6, nextCorner,
            tour(1) }
               << Click { 0.18, tourLift + xyMove("20", "50") + zMove("0.18"), 8, nextCorner, tour(2) }
               << Click { noBedMove, tourLift + xyMove("180", "30") + zMove("0.18"), 8, nextCorner, tour(3) }
               << Click { noBedMove, tourLift + xyMove("180", "230") + zMove("0.18"), 8, nextCorner, tour(4) }
               << Click { noBedMove, tourLift + xyMove("20", "210") + zMove("0.18"), 7, nextCorner, tour(5) }
               << Click { 0.19, tourLift + xyMove("20", "50") + zMove("0.19"), 8, nextCorner, tour(6) }
               << Click { noBedMove, tourLift + xyMove("180", "30") + zMove("0.19"), 8, nextCorner, tour(7) }
               << Click { noBedMove, tourLift + xyMove("180", "230") + zMove("0.19"), 8, nextCorner, tour(8) }
               << startingHeightClick(noBedMove, toTheCentre());
        QTest::newRow("not level, highest corner 5") << clicks;
    }
    {
        // Corners 2 and 5 tie: corner 2 is the highest, and the fourth
        // corner click returns to it with page 7.
        QList<Click> clicks = checkUpToLastCorner(0.00, 0.30, 0.10, 0.10);
        // Corner 5's 0.30 is the height of this very click, and equals the one stored for corner
        // 2. Heights are sent without trailing zeros, so 0.30 is expected as Z0.3.
        clicks << Click { 0.30, "M503\n" + zMove("3") + xyMove("20", "50") + zMove("0.3"), 6, nextCorner,
            tour(1) }
               << Click { 0.28, tourLift + xyMove("180", "30") + zMove("0.28"), 8, nextCorner, tour(2) }
               << Click { noBedMove, tourLift + xyMove("180", "230") + zMove("0.28"), 8, nextCorner, tour(3) }
               << Click { noBedMove, tourLift + xyMove("20", "210") + zMove("0.28"), 8, nextCorner, tour(4) }
               << Click { noBedMove, tourLift + xyMove("20", "50") + zMove("0.28"), 7, nextCorner, tour(5) }
               << Click { 0.25, tourLift + xyMove("180", "30") + zMove("0.25"), 8, nextCorner, tour(6) }
               << Click { noBedMove, tourLift + xyMove("180", "230") + zMove("0.25"), 8, nextCorner, tour(7) }
               << Click { noBedMove, tourLift + xyMove("20", "210") + zMove("0.25"), 8, nextCorner, tour(8) }
               << startingHeightClick(noBedMove, toTheCentre());
        QTest::newRow("not level, highest corner 2") << clicks;
    }
}

void TestOneScreenEngine::runsClickByClick()
{
    QFETCH(QList<Click>, clicks);
    QVERIFY(f->connect());

    // play() checks with macros that return only from play() itself; nothing follows here, so the
    // test needs no look at currentTestFailed.
    f->play(clicks);
}

void TestOneScreenEngine::startingHeightTolerance_data()
{
    // The centre is right when its distance from zero is strictly below 0.04, on both sides: 0.039
    // and -0.039 pass, 0.04 and -0.04 do not.
    QTest::addColumn<double>("centre");
    QTest::addColumn<bool>("correct");
    QTest::newRow("0") << 0.0 << true;
    QTest::newRow("0.039") << 0.039 << true;
    QTest::newRow("-0.039") << -0.039 << true;
    QTest::newRow("0.04") << 0.04 << false;
    QTest::newRow("-0.04") << -0.04 << false;
    QTest::newRow("0.5") << 0.5 << false;
}

void TestOneScreenEngine::startingHeightTolerance()
{
    QFETCH(double, centre);
    QFETCH(bool, correct);
    QVERIFY(f->connect());
    QCOMPARE(
        f->click("M84 S0\nG28\nG1 F2000 X100 Y125 Z3\n"), QByteArray("M84 S0\nG28\nG1 F2000 X100 Y125 Z3\n"));
    // Two decimals come in a report; the third only set here.
    Globals::setZPosition(centre);
    // The height was set without the panel, so the page has seen no bed move and the button is
    // still disabled; click() would return its "disabled" text instead of bytes.
    f->page()->PushButton1()->setEnabled(true);

    // The move to the first corner is the same for a right and a wrong centre; the verdict is only
    // stored here and used after the last corner.
    QCOMPARE(f->click("G1 F2000 Z3\nG1 F2000 X20 Y50\n"), QByteArray("G1 F2000 Z3\nG1 F2000 X20 Y50\n"));

    QCOMPARE(Globals::OSPosition1Z, centre);
    QCOMPARE(Globals::OSStartingHeightIsCorrect, correct);
}

void TestOneScreenEngine::levelVerdictAndHighestCorner_data()
{
    // The list holds corners 2 to 5, so corner n stands at index n - 2. On a level bed no highest
    // corner is recorded, hence 0 and an empty text.
    QTest::addColumn<QList<double>>("corners");
    QTest::addColumn<bool>("level");
    QTest::addColumn<int>("highest");
    QTest::addColumn<QByteArray>("highestText");

    QTest::newRow("range 0.04") << QList<double> { 0.10, 0.14, 0.12, 0.13 } << true << 0 << QByteArray();
    // In doubles 0.17 - 0.12 is 0.05000000000000002.
    QTest::newRow("range 0.05") << QList<double> { 0.17, 0.12, 0.12, 0.12 } << true << 0 << QByteArray();
    // 1.05 - 1.00 also comes out a little above 0.05 in doubles, so a plain comparison with 0.05
    // would call this bed uneven.
    QTest::newRow("range 0.05 above 1 mm")
        << QList<double> { 1.00, 1.05, 1.00, 1.00 } << true << 0 << QByteArray();
    QTest::newRow("range 0.06") << QList<double> { 0.10, 0.16, 0.12, 0.14 } << false << 3
                                << QByteArray("0.16");
    // On a tie the lowest corner number wins, here 2 over 5.
    QTest::newRow("corners 2 and 5 tie")
        << QList<double> { 0.30, 0.10, 0.10, 0.30 } << false << 2 << QByteArray("0.3");
    QTest::newRow("corners 3 to 5 tie")
        << QList<double> { 0.10, 0.20, 0.20, 0.20 } << false << 3 << QByteArray("0.2");
    // The highest corner is the one the click is made at, so its height comes from the current Z
    // position and not from a stored corner.
    QTest::newRow("corner 5 alone") << QList<double> { 0.12, 0.12, 0.12, 0.18 } << false << 5
                                    << QByteArray("0.18");
    // With all heights negative, a search for the highest that began at zero would find no corner.
    // The highest is -0.05 at corner 3, and the span to -0.30 is 0.25.
    QTest::newRow("below zero") << QList<double> { -0.20, -0.05, -0.12, -0.30 } << false << 3
                                << QByteArray("-0.05");
}

void TestOneScreenEngine::levelVerdictAndHighestCorner()
{
    QFETCH(QList<double>, corners);
    QFETCH(bool, level);
    QFETCH(int, highest);
    QFETCH(QByteArray, highestText);
    QVERIFY(f->connect());
    // Corners 2 to 4 measured; the last click is made at corner 5, with the
    // centre found right.
    Globals::OSPosition2Z = corners[0];
    Globals::OSPosition3Z = corners[1];
    Globals::OSPosition4Z = corners[2];
    Globals::OSStartingHeightIsCorrect = true;
    Globals::OSPositionCurrent = 5;
    f->page()->selectPage(2);
    f->page()->PushButton1()->setEnabled(true);
    Globals::setZPosition(corners[3]);

    // Indexed by corner number; 0 and 1 are empty because position 1 is the centre.
    const QByteArray corner[]
        = { {}, {}, xyMove("20", "50"), xyMove("180", "30"), xyMove("180", "230"), xyMove("20", "210") };
    const QByteArray expected
        = level ? QByteArray("G28 Z\n") : "M503\n" + zMove("3") + corner[highest] + zMove(highestText);
    QCOMPARE(f->click(expected), expected);

    QCOMPARE(Globals::OSBedIsLevel, level);
    QCOMPARE(Globals::OSPositionHighest, highest);
    // The level case must not reach the index: highest is 0 there, and 0 - 2 would lie before the
    // list.
    QCOMPARE(Globals::OSPositionHighestZ, level ? 0.0 : corners[highest - 2]);
    QCOMPARE(Globals::OSPosition5Z, corners[3]);
    QCOMPARE(f->shownPage(), level ? 3 : 6);
    // A bed that is not level sends the user round, however right the centre.
    QCOMPARE(Globals::OSStartingHeightIsCorrect, level);
    QCOMPARE(Globals::OSChecking, level);
    QCOMPARE(Globals::OSLeveling, !level);
}

void TestOneScreenEngine::refusedLinesDoNotStopTheStep()
{
    QVERIFY(f->connect());
    Globals::flagPrinting = true;

    // Homing and the move are refused while a print runs; the step still
    // advances.
    QCOMPARE(f->click("M84 S0\n"), QByteArray("M84 S0\n"));

    f->sim.clearReceived();
    QVERIFY(onlyMarkerArrives(f->sim));
    // One message for G28 and one for the move; M84 S0 is not among the refused lines and still
    // arrives.
    QCOMPARE(f->messages(),
        (QStringList { QStringLiteral("Can't do this while printing!"),
            QStringLiteral("Can't do this while printing!") }));
    QCOMPARE(Globals::OSPositionCurrent, 1);
    QCOMPARE(f->shownPage(), 1);
    QCOMPARE(f->caption(), QStringLiteral("Begin Checking Bed Level"));
    QCOMPARE(f->status(), QStringLiteral("Checking Starting Height 1/1"));
}

void TestOneScreenEngine::resetMidTourStartsAgainFromHoming()
{
    QVERIFY(f->connect());
    QList<Click> clicks = checkUpToLastCorner(0.00, 0.10, 0.16, 0.12);
    clicks << Click { 0.14, "M503\n" + zMove("3") + xyMove("180", "30") + zMove("0.16"), 6,
        QStringLiteral("Next Corner"), QStringLiteral("Adjusting Bed Level 1/8") };
    f->play(clicks);
    // A failed check inside play() ends only play(), so the test has to stop here itself or it
    // would go on from the wrong step.
    if (QTest::currentTestFailed())
        return;

    // The last click played also sent M503. Clearing first makes sure that the one awaited below
    // comes from the Reset button.
    f->sim.clearReceived();
    QTest::mouseClick(f->page()->Reset(), Qt::LeftButton);
    QVERIFY(awaitReceived(f->sim, "M503\n"));
    f->verifyResetState();
    // A reset leaves the status text alone, so the tour's last text is still shown.
    QCOMPARE(f->status(), QStringLiteral("Adjusting Bed Level 1/8"));

    // The first click homes and goes to the centre; the second, after a bed move, shows that the
    // panel and the button work together again.
    f->play(checkUpToLastCorner(0.00, 0.10, 0.14, 0.12).mid(0, 2));
}

void TestOneScreenEngine::droppedLinkStopsTheClick_data()
{
    // The stage picks the state set up in the test's switch, firstLine is the line whose write
    // finds the dead link, and refusals counts the further lines of the same click that are still
    // tried.
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<int>("refusals");

    // The write error disconnects; the disconnection resets the procedure.
    QTest::newRow("first click") << 0 << QStringLiteral("M84 S0\n") << 0;
    QTest::newRow("at the centre") << 1 << QStringLiteral("G1 F2000 Z3\n") << 0;
    QTest::newRow("passing verdict") << 2 << QStringLiteral("G28 Z\n") << 0;
    QTest::newRow("bed not level") << 3 << QStringLiteral("M503\n") << 0;
    // The move routine goes on with its lines and meets the refusal of each.
    QTest::newRow("tour corner") << 4 << QStringLiteral("G91\n") << 3;
    QTest::newRow("end of the tour") << 5 << QStringLiteral("M503\n") << 0;
    QTest::newRow("to the centre") << 6 << QStringLiteral("G28\n") << 0;
    QTest::newRow("save") << 7 << QStringLiteral("M206 Z0.5\n") << 0;
}

void TestOneScreenEngine::droppedLinkStopsTheClick()
{
    QFETCH(int, stage);
    QFETCH(QString, firstLine);
    QFETCH(int, refusals);
    QVERIFY(f->connect());
    // A fresh report of the printer's offset, so that the save goes ahead.
    f->sim.setZOffset(0.25);
    // Has to come before the values below are written, since it would clear them. It also asks for
    // the settings with M503, and the reply carries the offset waited for next.
    Globals::OSProcessReset();
    QVERIFY(QTest::qWaitFor([] { return Globals::OldZOffset == 0.25; }, 5000));

    OneScreen* page = f->page();
    Globals::OSPosition1Z = 0.01;
    Globals::OSPosition2Z = 0.10;
    // Stage 3 gets a span of 0.20 - 0.10 = 0.10, not level; with 0.12 the span is 0.02 and stage 2
    // passes.
    Globals::OSPosition3Z = stage == 3 ? 0.20 : 0.12;
    Globals::OSPosition4Z = 0.11;
    Globals::setZPosition(0.12);
    switch (stage) {
    case 0:
        break;
    case 1:
        Globals::OSPositionCurrent = 1;
        break;
    case 2:
    case 3:
        Globals::OSStartingHeightIsCorrect = true;
        Globals::OSPositionCurrent = 5;
        break;
    case 4:
    case 5:
        Globals::OSChecking = false;
        Globals::OSLeveling = true;
        Globals::OSPositionHighest = 3;
        Globals::OSPositionHighestZ = 0.2;
        Globals::OSPositionCurrent = 4;
        // With 2 steps done the click moves on to another corner; with 7 it is the tour's last and
        // hands over to the starting height.
        Globals::OSLevelingTripSteps = stage == 4 ? 2 : 7;
        break;
    case 6:
    case 7:
        Globals::OSChecking = false;
        Globals::OSSettingStartingHeight = true;
        Globals::OSAtStartingHeight = stage == 7;
        // Replaces the 0.12 set above. The save subtracts the height from the printer's offset:
        // 0.25 - (-0.25) = 0.5, the M206 Z0.5 of the last row.
        Globals::setZPosition(-0.25);
        break;
    }
    // Page, caption and status are given values that differ from those at the start, so that even
    // stage 0, whose flags are already at their beginning, shows whether the reset took place.
    page->selectPage(2);
    page->PushButton1()->setText(QStringLiteral("Next Corner"));
    page->PushButton1()->setEnabled(true);
    page->StatusLabel()->setText(QStringLiteral("Before the click"));
    // The waiting has to be over before the link is cut, as it runs the event loop.
    QVERIFY(awaitReceived(f->sim, "M503\n"));
    f->clearRecords();
    // The log keeps its earlier entries, so its length is noted to pick out those of this click.
    const qsizetype logged = sentEntries().size();

    // No event loop runs before the click, so the port has not reported the
    // hang-up itself: a write of the click finds it.
    f->sim.hangUp();
    QTest::mouseClick(page->PushButton1(), Qt::LeftButton);

    QStringList expected { QStringLiteral("Connection Failed - Write Error!") };
    // Refusals occur for the tour's lift only: G91 fails in the write, then G1, G90 and M114 are
    // each refused, which makes three.
    for (int i = 0; i < refusals; ++i)
        expected << QStringLiteral("Not Connected!");
    QCOMPARE(f->messages(), expected);
    QVERIFY(!Globals::flagCommPortReady());
    // Exactly one reset: the disconnection brings it, and the refused lines that follow must not
    // bring another.
    QCOMPARE(f->procedureView.calls.count(QStringLiteral("reset OneScreen")), 1);
    f->verifyResetState();
    // The reset keeps the status, and nothing of the click came after it.
    QCOMPARE(f->status(), QStringLiteral("Before the click"));
    const QStringList sent = sentEntries().mid(logged);
    // The line itself, its failure, and one entry for each refused line. For stages without
    // refusals a third entry would mean that the click went on after the link was lost.
    QCOMPARE(sent.size(), 2 + refusals);
    QCOMPARE(sent.first(), logEntry(QStringLiteral("Sent: ") + firstLine));
    QVERIFY2(
        sent.at(1).contains(QLatin1String("Sent: Send failed due to error code: ")), qPrintable(sent.at(1)));
    // The first click disables Next before it writes, so the reset's call has to come last for
    // Next to end up open.
    QCOMPARE(f->shell.calls.last(), QStringLiteral("setNextEnabled true"));
}

void TestOneScreenEngine::restartOnTheOpenPortStartsAgainFromHoming_data()
{
    QTest::addColumn<QList<Click>>("clicks");
    QTest::addColumn<bool>("settingsAsked");
    // The centre at 0.05 is wrong on purpose: with these level corners, a right one would end the
    // procedure before the starting height is reached.
    const QList<Click> check = checkUpToLastCorner(0.05, 0.10, 0.14, 0.12);
    QTest::newRow("checking, at the centre") << check.mid(0, 1) << false;
    // Three clicks: to the centre, to corner 2 and on to corner 3, with two heights measured
    // against the zero that the restart loses.
    QTest::newRow("checking, at a corner") << check.mid(0, 3) << false;
    QTest::newRow("starting height, at the centre")
        << (QList<Click>(check) << startingHeightClick(0.13, toTheCentre())) << true;
}

// A printer that restarts on the open port has lost its homing: every
// position the procedure moved to or measured is gone with it. The new
// connection puts the procedure back to its start, asking the printer
// nothing, and the next click homes before any absolute move; a save
// measured against the old zero never reaches the printer.
void TestOneScreenEngine::restartOnTheOpenPortStartsAgainFromHoming()
{
    QFETCH(QList<Click>, clicks);
    QFETCH(bool, settingsAsked);
    // A value that no click here would save, so finding it unchanged at the end shows that no M206
    // got through.
    f->sim.setZOffset(-1.0);
    QVERIFY(f->connect());
    f->play(clicks);
    if (QTest::currentTestFailed())
        return;
    // Only the run that reaches the starting height has sent M503. Its reply has to be in before
    // the restart, or it could mix with the boot lines.
    if (settingsAsked)
        QVERIFY(QTest::qWaitFor([] { return Globals::OldZOffset == -1.0; }, 5000));
    f->clearRecords();

    QVERIFY(f->restartPrinter());

    QCOMPARE(f->messages(), QStringList { QStringLiteral("Connected!") });
    // The new connection's reset asks the printer nothing.
    QVERIFY(onlyMarkerArrives(f->sim));
    f->clearRecords();
    // The owner goes on as the page asks: a bed move first where the page
    // waits for one.
    if (f->page()->BedMotionButtons1()->isEnabled())
        QVERIFY(f->bringBedTo(0.20));
    // The first row does not depend on the heights, so zeros will do.
    const Click first = checkUpToLastCorner(0, 0, 0, 0).first();
    // The expected bytes put G28 ahead of the move to X100 Y125 Z3; a click that carried on from
    // the old step would send a move without homing.
    QCOMPARE(f->click(first.bytes), first.bytes);
    QCOMPARE(f->shownPage(), first.page);
    QCOMPARE(f->caption(), first.caption);
    QCOMPARE(f->status(), first.status);
    QCOMPARE(f->sim.zOffset(), -1.0);
    QCOMPARE(f->messages(), QStringList());
}

// The class with Q_OBJECT is defined in this .cpp, so the moc file has to be included here, after
// the class, for the test to link.
QTEST_MAIN(TestOneScreenEngine)
#include "tst_onescreenengine.moc"
