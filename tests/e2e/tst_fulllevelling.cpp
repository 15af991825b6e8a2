#include "e2e/FirstRun.h"
#include "pages/getstarted/ContainerControl9.h"
#include "procedures/onescreen/OSProcess.h"
#include "procedures/onescreen/OneScreen.h"
#include "ui/widgets/BedMotionButtons.h"

using namespace e2e;

namespace {

// The printer's Z offset before the run, as its settings report it.
constexpr double offsetBefore = -1.2;

// One move of the bed panel as the printer receives it: a relative Z move and
// the position query that ends every move.
QStringList bedMove(const char* distance)
{
    return { QStringLiteral("G91"), QStringLiteral("G1 F2000 Z") + QLatin1String(distance),
        QStringLiteral("G90"), QStringLiteral("M114") };
}

// The lift between two corners of the levelling tour: 3 mm down from where
// the bed stands.
const QStringList lift = bedMove("3");

// The bed raised by two whole millimetres, from the safe height 3 to 1.
QStringList twoUp()
{
    return bedMove("-1") + bedMove("-1");
}

// What the printer received from the link over the whole run, the poll's
// queries taken out (see StatusPoll), in order.
QStringList expectedStream()
{
    QStringList lines;
    // The quick check's first click only explains; "No" sends nothing.
    // The checking pass: home, the bed centre at the safe height, and the
    // bed brought up to the nozzle there and at each corner in turn.
    lines << QStringLiteral("M84 S0") << QStringLiteral("G28") << QStringLiteral("G1 F2000 X100 Y125 Z3");
    lines << twoUp();
    lines << QStringLiteral("G1 F2000 Z3") << QStringLiteral("G1 F2000 X20 Y50") << twoUp();
    lines << QStringLiteral("G1 F2000 Z3") << QStringLiteral("G1 F2000 X180 Y30") << twoUp()
          << bedMove("0.1");
    lines << QStringLiteral("G1 F2000 Z3") << QStringLiteral("G1 F2000 X180 Y230") << twoUp();
    lines << QStringLiteral("G1 F2000 Z3") << QStringLiteral("G1 F2000 X20 Y210") << twoUp();
    // Not level: the printer's settings are asked for, and the tour starts at
    // the highest corner, 3, at the height measured there.
    lines << QStringLiteral("M503") << QStringLiteral("G1 F2000 Z3") << QStringLiteral("G1 F2000 X180 Y30")
          << QStringLiteral("G1 F2000 Z1.1");
    // The tour: the highest corner set 0.1 mm higher, the three others
    // brought to it, the highest corner again 0.01 mm higher, the three
    // others again.
    lines << bedMove("-0.1");
    lines << lift << QStringLiteral("G1 F2000 X180 Y230") << QStringLiteral("G1 F2000 Z1");
    lines << lift << QStringLiteral("G1 F2000 X20 Y210") << QStringLiteral("G1 F2000 Z1");
    lines << lift << QStringLiteral("G1 F2000 X20 Y50") << QStringLiteral("G1 F2000 Z1");
    lines << lift << QStringLiteral("G1 F2000 X180 Y30") << QStringLiteral("G1 F2000 Z1");
    lines << bedMove("-0.01");
    lines << lift << QStringLiteral("G1 F2000 X180 Y230") << QStringLiteral("G1 F2000 Z0.99");
    lines << lift << QStringLiteral("G1 F2000 X20 Y210") << QStringLiteral("G1 F2000 Z0.99");
    lines << lift << QStringLiteral("G1 F2000 X20 Y50") << QStringLiteral("G1 F2000 Z0.99");
    // The tour ends: the settings again, then home and the bed centre for
    // the starting height.
    lines << QStringLiteral("M503") << QStringLiteral("G28") << QStringLiteral("G1 F2000 X100 Y125")
          << QStringLiteral("G1 F2000 Z3");
    // The bed brought to the nozzle at Z 0.8, and that height saved: the old
    // offset -1.2 less 0.8.
    lines << twoUp() << bedMove("-0.1") << bedMove("-0.1");
    lines << QStringLiteral("M206 Z-2") << QStringLiteral("M500") << QStringLiteral("M503")
          << QStringLiteral("G28 Z");
    return lines;
}

} // namespace

// A new owner's first run that answers "No" in the quick level check: the
// full one-screen procedure on the real main window against the simulated
// printer, with a bed whose corner 3 stands higher than the others, through
// the levelling tour to a new starting height saved in the printer.
class FullLevellingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void quickCheckNoLevelsTheBedAndSavesTheStartingHeight();

private:
    void leaveTheQuickCheck();
    void checkBed();
    void levelBed();
    void saveStartingHeight();
    void checkWholeStream();

    // The page after a click of the main button: its instruction page,
    // caption, status and which of the two inputs the user has.
    static void expectPage(int page, const QString& caption, const QString& status, bool buttonEnabled);
    // Asks the printer where the bed stands, as the poll does between the
    // user's clicks, and checks it is there.
    void expectBedAt(double z);
    // One click of the bed panel; the bed then stands at `z`, as the
    // printer reports it.
    void moveBed(scaleableBevelButton* button, double z);
    // Two whole millimetres up, from the safe height to 1.
    void raiseBedToOne();
    void clickMainButton();

    static OneScreen& page() { return *FirstRun::window().OneScreen1(); }
    static BedMotionButtons& bed() { return *page().BedMotionButtons1(); }

    std::unique_ptr<FirstRun> m_run;
};

void FullLevellingTest::initTestCase()
{
    m_run = std::make_unique<FirstRun>();
    m_run->printer.setZOffset(offsetBefore);
    m_run->start();
}

void FullLevellingTest::cleanupTestCase()
{
    m_run.reset();
}

void FullLevellingTest::quickCheckNoLevelsTheBedAndSavesTheStartingHeight()
{
    FLOW_STEP(m_run->connectThroughGetStarted());
    FLOW_STEP(m_run->openQuickCheck());
    FLOW_STEP(leaveTheQuickCheck());
    FLOW_STEP(checkBed());
    FLOW_STEP(levelBed());
    FLOW_STEP(saveStartingHeight());
    FLOW_STEP(checkWholeStream());
}

void FullLevellingTest::expectPage(
    int panelPage, const QString& caption, const QString& status, bool buttonEnabled)
{
    QCOMPARE(page().scaleablePagePanel1()->value(), panelPage);
    QCOMPARE(page().PushButton1()->text(), caption);
    QCOMPARE(page().StatusLabel()->text(), status);
    QCOMPARE(page().PushButton1()->isEnabled(), buttonEnabled);
    QVERIFY(page().pageLabel(panelPage)->isVisible());
}

void FullLevellingTest::expectBedAt(double z)
{
    QVERIFY(m_run->poll.ask(QStringLiteral("M114")));
    QCOMPARE(Globals::ZPosition(), z);
}

void FullLevellingTest::moveBed(scaleableBevelButton* button, double z)
{
    FLOW_STEP(FirstRun::click(button));
    QVERIFY(awaitAnswers(QStringLiteral("M114")));
    QCOMPARE(Globals::ZPosition(), z);
    // Any touch of the bed opens the main button.
    QVERIFY(page().PushButton1()->isEnabled());
}

void FullLevellingTest::raiseBedToOne()
{
    FLOW_STEP(moveBed(bed().MoveUp(), 2));
    FLOW_STEP(moveBed(bed().MoveUp(), 1));
}

void FullLevellingTest::clickMainButton()
{
    FLOW_STEP(FirstRun::click(page().PushButton1()));
    // The procedure holds Next while it works.
    QVERIFY(!FirstRun::window().NextButton()->isEnabled());
}

void FullLevellingTest::leaveTheQuickCheck()
{
    MainWindow& w = FirstRun::window();
    SimpleLevelCheck& check = *w.SimpleLevelCheck1();
    FLOW_STEP(FirstRun::click(check.BevelButton1()));
    QCOMPARE(check.PagePanel1()->value(), 1);

    // "No": the full procedure, in place of the quick check, for the rest of
    // the run.
    FLOW_STEP(FirstRun::click(check.FailButton()));
    QVERIFY(!Globals::UseQuicker);
    FLOW_STEP(FirstRun::expectStep(5, oneScreenPage, false));
    QVERIFY(page().isVisible());
    QCOMPARE(page().scaleablePagePanel1()->value(), 0);
    QCOMPARE(page().PushButton1()->text(), QStringLiteral("Begin Checking Starting Height"));
    QVERIFY(page().PushButton1()->isEnabled());
    QCOMPARE(page().Label1()->text(),
        QStringLiteral("* When you experience slight resistance with the feeler gauge between the bed and "
                       "nozzle, you have reached the correct position."));
    QCOMPARE(FirstRun::statusText(), connected);
}

void FullLevellingTest::checkBed()
{
    // The centre: homed, then the nozzle over it at the safe height; the bed
    // panel opens and the main button waits for the bed to move.
    FLOW_STEP(clickMainButton());
    FLOW_STEP(expectPage(1, QStringLiteral("Begin Checking Bed Level"),
        QStringLiteral("Checking Starting Height 1/1"), false));
    QVERIFY(bed().isEnabled());
    FLOW_STEP(expectBedAt(3));
    FLOW_STEP(raiseBedToOne());

    // The four corners; the user stops the bed at 1 mm at each but corner 3,
    // which stands 0.1 mm higher: there the gauge jams at 1.1.
    struct Corner {
        double height;
        const char* caption;
        const char* status;
    };
    const Corner corners[] = {
        { 1, "Next Corner", "Checking Bed Level 1/4" },
        { 1.1, "Next Corner", "Checking Bed Level 2/4" },
        { 1, "Next Corner", "Checking Bed Level 3/4" },
        { 1, "Next", "Checking Bed Level 4/4" },
    };
    for (const Corner& corner : corners) {
        FLOW_STEP(clickMainButton());
        FLOW_STEP(expectPage(2, QString::fromUtf8(corner.caption), QString::fromUtf8(corner.status), false));
        FLOW_STEP(expectBedAt(3));
        FLOW_STEP(raiseBedToOne());
        if (corner.height > 1)
            FLOW_STEP(moveBed(bed().MoveDown10th(), 1.1));
    }

    // The last corner ends the check: the bed is not level, and the tour
    // begins at the highest corner, 3, the nozzle at the height measured there.
    FLOW_STEP(clickMainButton());
    QVERIFY(!Globals::OSBedIsLevel);
    QCOMPARE(Globals::OSPositionHighest, 3);
    FLOW_STEP(expectPage(6, QStringLiteral("Next Corner"), QStringLiteral("Adjusting Bed Level 1/8"), false));
    QVERIFY(bed().isEnabled());
    FLOW_STEP(expectBedAt(1.1));
}

void FullLevellingTest::levelBed()
{
    // At the highest corner the user sets the height the others follow.
    FLOW_STEP(moveBed(bed().MoveUp10th(), 1));

    // Page 8 for a lower corner: the bed panel off, the levelling screw
    // turned, the main button ready. Page 7 for the second visit of the
    // highest corner.
    struct Stop {
        int page;
        double height; // the nozzle's height there
    };
    const Stop stops[] = {
        { 8, 1 }, // corner 4
        { 8, 1 }, // corner 5
        { 8, 1 }, // corner 2
        { 7, 1 }, // corner 3, the highest, again
        { 8, 0.99 }, // corner 4
        { 8, 0.99 }, // corner 5
        { 8, 0.99 }, // corner 2
    };
    int count = 2;
    for (const Stop& stop : stops) {
        FLOW_STEP(clickMainButton());
        const bool screwCorner = stop.page == 8;
        FLOW_STEP(expectPage(stop.page, QStringLiteral("Next Corner"),
            QStringLiteral("Adjusting Bed Level ") + QString::number(count) + QStringLiteral("/8"),
            screwCorner));
        QCOMPARE(bed().isEnabled(), !screwCorner);
        FLOW_STEP(expectBedAt(stop.height));
        // Adjusting the others moved the highest corner a little: the user
        // raises it by a hundredth.
        if (!screwCorner)
            FLOW_STEP(moveBed(bed().MoveUp100th(), 0.99));
        ++count;
    }

    // The eighth stop ends the tour; the starting height follows at once at
    // the bed centre.
    FLOW_STEP(clickMainButton());
    FLOW_STEP(expectPage(
        10, QStringLiteral("Save Starting Height"), QStringLiteral("Adjusting Starting Height 1/1"), false));
    QVERIFY(bed().isEnabled());
    FLOW_STEP(expectBedAt(3));
}

void FullLevellingTest::saveStartingHeight()
{
    MainWindow& w = FirstRun::window();
    // The printer has reported the offset it keeps.
    QVERIFY(awaitAnswers(QStringLiteral("M503")));
    QCOMPARE(Globals::OldZOffset, offsetBefore);

    FLOW_STEP(raiseBedToOne());
    FLOW_STEP(moveBed(bed().MoveUp10th(), 0.9));
    FLOW_STEP(moveBed(bed().MoveUp10th(), 0.8));
    FLOW_STEP(FirstRun::click(page().PushButton1()));
    FLOW_STEP(expectPage(11, QStringLiteral("Done!"), QStringLiteral("Done"), false));
    QVERIFY(!bed().isEnabled());
    FLOW_STEP(FirstRun::expectStep(5, oneScreenPage, true));

    // The printer stored the new offset, and says so when asked.
    QVERIFY(awaitAnswers(QStringLiteral("M503")));
    QCOMPARE(m_run->printer.zOffset(), offsetBefore - 0.8);
    QCOMPARE(Globals::OldZOffset, offsetBefore - 0.8);

    // On to heating.
    FLOW_STEP(FirstRun::clickNext());
    FLOW_STEP(FirstRun::expectStep(6, heatingPage, false));
    QVERIFY(w.UIStep9()->isVisible());
    QCOMPARE(FirstRun::statusText(), connected);
}

void FullLevellingTest::checkWholeStream()
{
    const StatusPoll& poll = m_run->poll;
    QVERIFY(Globals::logArray.size() < Globals::logArrayMaxSize);
    QVERIFY(m_run->wireMatchesLog());
    for (const QString& query : poll.queries())
        QVERIFY2(query == QLatin1String("M114") || query == QLatin1String("M105"), qPrintable(query));
    QCOMPARE(poll.withoutQueries(m_run->printer.receivedLines()), expectedStream());
    QCOMPARE(m_run->recorder.messages, QStringList());
    QVERIFY(m_run->recorder.modals.isEmpty());
}

QTEST_MAIN(FullLevellingTest)
#include "tst_fulllevelling.moc"
