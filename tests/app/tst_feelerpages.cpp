/*
 * Runs Qt Test cases against the one shared main window, with a fresh simulated printer for each
 * test. pairOn() turns a page number into the widgets of its pair, and the data-driven tests get
 * that number from their _data() rows. Pages are selected straight through PagePanel1, so
 * cleanup() has to bring the window back to its first step. Only the starting-height test connects
 * to the printer, and it compares the exact commands that arrive there.
 */
#include "MainWindowFixture.h"
#include "link/Globals.h"
#include "procedures/quickcheck/ContainerControl7Feeler.h"
#include "procedures/quickcheck/ContainerControl8Feeler.h"
#include "procedures/quickcheck/FourCorner1Feeler.h"
#include "procedures/quickcheck/FourCorner1FeelerVask.h"
#include "procedures/quickcheck/FourCorner2Feeler.h"
#include "procedures/quickcheck/FourCorner2FeelerVask.h"
#include "procedures/quickcheck/FourCorner3Feeler.h"
#include "procedures/quickcheck/FourCorner3FeelerVask.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableTabPanel.h"
#include "app/App.h"
#include "app/MainWindow.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/BedMotionButtons.h"
#include "ui/widgets/FourCornerPositionButtons.h"

#include <QPushButton>
#include <QTest>
#include <memory>

// The feeler-gauge and starting-height pages as the main window hosts them:
// the pairs of levelling pages and their taper-gauge twins on pages 19 to
// 21, the starting-height pages on 22 and 23, chosen here directly since the
// step flow never shows them.
class FeelerPagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pairsStartAsDesigned_data();
    void pairsStartAsDesigned();
    void taperGaugeShowsTheOtherPageOfEachPair_data();
    void taperGaugeShowsTheOtherPageOfEachPair();
    void setStartingHeightHandsOverToTheStepDriver();

private:
    // Points at the MainWindow singleton and does not own it. It is set once in initTestCase(), so
    // whatever a test changes in the window is seen by the next test.
    MainWindow* m_window = nullptr;
    // Made anew in init() and destroyed in cleanup(), so received commands and recorded messages
    // do not carry over between tests.
    std::unique_ptr<MainWindowFixture> m_fixture;
};

namespace {

// Non-owning pointers into the main window. pairOn() fills the members by position, and several
// share a type, so reordering them here without changing pairOn() would compile and silently swap
// page and twin.
struct Pair {
    scaleableContainerControl* page;
    scaleableContainerControl* twin;
    FourCornerPositionButtons* pageCorners;
    BedMotionButtons* pageBed;
    FourCornerPositionButtons* twinCorners;
    BedMotionButtons* twinBed;
};

Pair pairOn(MainWindow& w, int stepPage)
{
    switch (stepPage) {
    case 19:
        return { w.UIStep4(), w.FourCorner1FeelerVask1(), w.UIStep4()->FourCornerPositionButtons1(),
            w.UIStep4()->BedMotionButtons1(), w.FourCorner1FeelerVask1()->FourCornerPositionButtons1(),
            w.FourCorner1FeelerVask1()->BedMotionButtons1() };
    case 20:
        return { w.UIStep5(), w.FourCorner2FeelerVask1(), w.UIStep5()->FourCornerPositionButtons1(),
            w.UIStep5()->BedMotionButtons1(), w.FourCorner2FeelerVask1()->FourCornerPositionButtons1(),
            w.FourCorner2FeelerVask1()->BedMotionButtons1() };
    // Stands for page 21, but takes any other number too: 22 would give the pair of page 21. A new
    // pair needs a case of its own.
    default:
        return { w.UIStep6(), w.FourCorner3FeelerVask1(), w.UIStep6()->FourCornerPositionButtons1(),
            w.UIStep6()->BedMotionButtons1(), w.FourCorner3FeelerVask1()->FourCornerPositionButtons1(),
            w.FourCorner3FeelerVask1()->BedMotionButtons1() };
    }
}

} // namespace

void FeelerPagesTest::initTestCase()
{
    App::AppTargetTextSize = 12;
    m_window = &MainWindow::instance();
    QVERIFY(MainWindowFixture::showWindowInFront());
}

void FeelerPagesTest::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(m_fixture->sim.isValid());
}

void FeelerPagesTest::cleanup()
{
    // Qt Test runs this after a failed test as well, so the tab and the step are put back even
    // when a check ended the test early.
    m_fixture.reset();
    m_window->MainTabs()->setValue(0);
    MainWindowFixture::returnToTheFirstStep();
}

void FeelerPagesTest::pairsStartAsDesigned_data()
{
    QTest::addColumn<int>("stepPage");
    QTest::addColumn<bool>("pagePanelsOpen");
    QTest::newRow("19") << 19 << false;
    QTest::newRow("20") << 20 << true;
    QTest::newRow("21") << 21 << true;
}

void FeelerPagesTest::pairsStartAsDesigned()
{
    QFETCH(int, stepPage);
    QFETCH(bool, pagePanelsOpen);
    const Pair pair = pairOn(*m_window, stepPage);

    // Page and twin must share one rectangle and one host page, so that showing one in place of
    // the other leaves the layout unchanged.
    for (scaleableContainerControl* host : { pair.page, pair.twin }) {
        QCOMPARE(host->geometry(), QRect(186, 48, 510, 400));
        QCOMPARE(host->host(), m_window->PagePanel1());
        QCOMPARE(host->hostPage(), stepPage);
        QVERIFY(host->isEnabled());
    }
    // The twin lies over its page, built right after it.
    QVERIFY(pair.twin->creationOrder() > pair.page->creationOrder());
    QVERIFY(pair.page->isDesignVisible());
    QVERIFY(!pair.twin->isDesignVisible());
    QVERIFY(!Globals::UseTaper);

    // Only the first feeler-gauge page keeps its panels closed until its
    // "Position Platform".
    QCOMPARE(pair.pageCorners->isEnabled(), pagePanelsOpen);
    QCOMPARE(pair.pageBed->isEnabled(), pagePanelsOpen);
    QVERIFY(pair.twinCorners->isEnabled());
    QVERIFY(pair.twinBed->isEnabled());

    // The step flow shows none of them.
    for (int step = 1; step < Globals::gNumberOfSteps; ++step) {
        Globals::gStep = step;
        Globals::gShowStep();
        QVERIFY(m_window->PagePanel1()->value() < 19);
    }
}

void FeelerPagesTest::taperGaugeShowsTheOtherPageOfEachPair_data()
{
    QTest::addColumn<int>("stepPage");
    QTest::newRow("19") << 19;
    QTest::newRow("20") << 20;
    QTest::newRow("21") << 21;
}

void FeelerPagesTest::taperGaugeShowsTheOtherPageOfEachPair()
{
    QFETCH(int, stepPage);
    const Pair pair = pairOn(*m_window, stepPage);
    // isVisible() is true only if all ancestors are shown too, so the host page has to be selected
    // before the pair can be told apart by visibility.
    m_window->PagePanel1()->setValue(stepPage);
    QVERIFY(pair.page->isVisible());
    QVERIFY(!pair.twin->isVisible());

    // Nothing shows the button in the program; shown here to be clicked.
    QPushButton* taperGauge = m_window->PushButton1();
    taperGauge->setVisible(true);
    // Qt does not deliver clicks to a disabled button, so showing it alone would not be enough.
    taperGauge->setEnabled(true);
    QTest::mouseClick(taperGauge, Qt::LeftButton);

    QVERIFY(!pair.page->isVisible());
    QVERIFY(pair.twin->isVisible());
    // The twin's panels stand on screen, ready to be used.
    QVERIFY(pair.twinCorners->FBPosition1()->isVisible());
    QVERIFY(pair.twinCorners->FBPosition1()->isEnabled());
    QVERIFY(pair.twinBed->MoveDown()->isVisible());

    // The second click must undo the first, which also leaves UseTaper false for the tests that
    // follow.
    QTest::mouseClick(taperGauge, Qt::LeftButton);

    QVERIFY(pair.page->isVisible());
    QVERIFY(!pair.twin->isVisible());
    QVERIFY(!Globals::UseTaper);
    taperGauge->setVisible(false);
    taperGauge->setEnabled(false);
}

void FeelerPagesTest::setStartingHeightHandsOverToTheStepDriver()
{
    QVERIFY(m_fixture->connect());
    ContainerControl7Feeler* page = m_window->UIStep7();
    m_window->PagePanel1()->setValue(22);
    QVERIFY(page->isVisible());
    // Opened by hand so that the check after the click proves that the click closed it.
    m_window->NextButton()->setEnabled(true);

    QTest::mouseClick(page->PositionButton(), Qt::LeftButton);
    QVERIFY(!m_window->NextButton()->isEnabled());
    // The printer reports where the user brought the bed.
    QVERIFY(Globals::serialWrite(QStringLiteral("G1 F2000 Z0.25\n"), 45));
    // M114 asks the printer for its position. The reply arrives through the event loop, which is
    // why ZPosition() is waited for and not compared at once.
    QVERIFY(Globals::serialWrite(QStringLiteral("M114\n"), 45));
    QTRY_COMPARE(Globals::ZPosition(), 0.25);
    // Drops the move and the query above, since the comparison below expects nothing but the
    // commands of the second button.
    m_fixture->sim.clearReceived();
    Globals::gStep = 3;

    QTest::mouseClick(page->ZEndstopButton(), Qt::LeftButton);

    // The bed height becomes the home offset with its sign turned: a position of 0.25 gives M206
    // Z-0.25. M500 then stores the setting, and G28 Z homes the axis.
    QTRY_COMPARE(m_fixture->sim.received(), QByteArray("M206 Z-0.25\nM500\nG28 Z\n"));
    // The one message comes from connecting, so setting the height reported nothing to the user.
    QCOMPARE(m_fixture->recorder.messages, QStringList { QStringLiteral("Connected!") });
    // Step 4 with the quick check: its page, and Next closed again.
    QCOMPARE(Globals::gStep, 4);
    QCOMPARE(m_window->PagePanel1()->value(), 9);
    QVERIFY(!m_window->NextButton()->isEnabled());
    QCOMPARE(page->ZEndstopButton()->text(), QStringLiteral("Starting Height Set"));
    QCOMPARE(page->PositionButton()->text(), QStringLiteral("Start Over"));
}

QTEST_MAIN(FeelerPagesTest)
#include "tst_feelerpages.moc"
