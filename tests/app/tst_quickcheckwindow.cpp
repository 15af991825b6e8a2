#include "MainWindowFixture.h"
#include "link/Globals.h"
#include "pages/getstarted/ContainerControl9.h"
#include "procedures/onescreen/OneScreen.h"
#include "procedures/onescreen/OneScreenIntro.h"
#include "procedures/quickcheck/SLProcess.h"
#include "procedures/quickcheck/SimpleLevelCheck.h"
#include "support/LinkTestSupport.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableTabPanel.h"
#include "app/App.h"
#include "app/MainWindow.h"
#include "ui/shell/ShellState.h"

#include <QTest>
#include <memory>

namespace {

// The main window's step pages the check leads to.
constexpr int oneScreenIntroPage = 5;
constexpr int oneScreenPage = 6;
constexpr int heatingPage = 7;
constexpr int quickCheckPage = 9;

const QByteArray clickLines[] = {
    "",
    "G28\nG1 F2000 X205 Y125\nG1 F1500 Z1\nG1 F1500 X195 Y125\n",
    "G1 F1500 Z2\nG1 F2000 X20 Y220\nG1 F1500 Z0.2\n",
    "G1 F1500 Z2\nG1 F2000 X20 Y20\nG1 F1500 Z-0.05\n",
    "G28\nM84\n",
};

} // namespace

// The quick check inside the real main window, against the simulated
// printer: from the levelling step through the three positions on to
// heating, "No" handing over to the one-screen procedure for the rest of the
// run, and "Restart".
class QuickCheckWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void levellingStepShowsTheCheckTheWindowBuilt();
    void passingTheCheckMovesOnToHeating();
    void noHandsOverToTheOneScreenProcedure();
    void restartReturnsToTheStartOfTheCheck_data();
    void restartReturnsToTheStartOfTheCheck();
    void clickWhilePrintingIsRefusedOnce();

private:
    // Clicks the check's main button; true when the printer got exactly the
    // lines of that click.
    bool click(int number);

    MainWindow* m_window = nullptr;
    SimpleLevelCheck* m_check = nullptr;
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void QuickCheckWindowTest::initTestCase()
{
    App::AppTargetTextSize = 12;
    m_window = &MainWindow::instance();
    m_check = m_window->SimpleLevelCheck1();
    QVERIFY(MainWindowFixture::showWindowInFront());
}

void QuickCheckWindowTest::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(m_fixture->sim.isValid());
    QVERIFY(m_fixture->connectAndForget());

    // The user arrives at the levelling step.
    m_window->MainTabs()->setValue(0);
    Globals::gHasClickedYes = true;
    Globals::gStep = 4;
    Globals::gShowStep();
    QCOMPARE(m_window->PagePanel1()->value(), quickCheckPage);
    QVERIFY(!m_window->NextButton()->isEnabled());
}

void QuickCheckWindowTest::cleanup()
{
    m_fixture.reset();
    // The check back at its start, then the flow back at its first step.
    Globals::SLProcessReset();
    m_window->MainTabs()->setValue(0);
    MainWindowFixture::returnToTheFirstStep();
}

bool QuickCheckWindowTest::click(int number)
{
    QTest::mouseClick(m_check->BevelButton1(), Qt::LeftButton);
    const QByteArray& expected = clickLines[number - 1];
    const bool exact
        = expected.isEmpty() ? onlyMarkerArrives(m_fixture->sim) : awaitReceived(m_fixture->sim, expected);
    if (!exact)
        qWarning("click %d: printer got \"%s\"", number, m_fixture->sim.received().constData());
    m_fixture->sim.clearReceived();
    return exact;
}

void QuickCheckWindowTest::levellingStepShowsTheCheckTheWindowBuilt()
{
    QCOMPARE(Globals::SLPage(), m_check);
    QVERIFY(m_check->isVisible());
    QVERIFY(m_check->Label1()->isVisible());
    QVERIFY(m_check->BevelButton1()->isVisible());
    QVERIFY(!m_window->OneScreenIntro1()->isVisible());

    // Step 5 shows the check too, while it stands in for the procedure.
    Globals::gStep = 5;
    Globals::gShowStep();
    QCOMPARE(m_window->PagePanel1()->value(), quickCheckPage);
    QVERIFY(!m_window->NextButton()->isEnabled());
}

void QuickCheckWindowTest::passingTheCheckMovesOnToHeating()
{
    for (int n = 1; n <= 4; ++n) {
        QVERIFY(click(n));
        // The printer's replies open nothing: the check must be answered.
        QCOMPARE(m_window->PagePanel1()->value(), quickCheckPage);
        QVERIFY(!m_window->NextButton()->isEnabled());
        QCOMPARE(Globals::gStep, 4);
    }
    QCOMPARE(m_check->BevelButton1()->text(), QStringLiteral("Yes - Start Printing"));

    QVERIFY(click(5));

    QCOMPARE(Globals::gStep, 6);
    QCOMPARE(m_window->PagePanel1()->value(), heatingPage);
    QVERIFY(m_window->UIStep9()->isVisible());
    QVERIFY(!m_check->isVisible());
    QVERIFY(!m_window->NextButton()->isEnabled());
    QVERIFY(m_window->BackButton()->isVisible());
    QVERIFY(!m_check->BevelButton1()->isEnabled());
    QCOMPARE(m_check->BevelButton1()->text(), QStringLiteral("Check Complete"));
    QCOMPARE(Globals::SLStep, 5);
    QCOMPARE(m_fixture->recorder.messages, QStringList());

    // Back on the levelling step the completed check shows as it was left.
    QTest::mouseClick(m_window->BackButton(), Qt::LeftButton);
    QCOMPARE(Globals::gStep, 5);
    QCOMPARE(m_window->PagePanel1()->value(), quickCheckPage);
    QCOMPARE(m_check->BevelButton1()->text(), QStringLiteral("Check Complete"));
    QVERIFY(!m_check->BevelButton1()->isEnabled());
}

void QuickCheckWindowTest::noHandsOverToTheOneScreenProcedure()
{
    QVERIFY(click(1));
    QVERIFY(click(2));

    QTest::mouseClick(m_check->FailButton(), Qt::LeftButton);

    QVERIFY(onlyMarkerArrives(m_fixture->sim));
    m_fixture->sim.clearReceived();
    QCOMPARE(Globals::gStep, 5);
    QCOMPARE(m_window->PagePanel1()->value(), oneScreenPage);
    QVERIFY(m_window->OneScreen1()->isVisible());
    QVERIFY(!m_window->NextButton()->isEnabled());

    // From then on the levelling step offers the one-screen procedure: its
    // intro on step 4 and its page on step 5, however the user gets there.
    QTest::mouseClick(m_window->BackButton(), Qt::LeftButton);
    QCOMPARE(Globals::gStep, 4);
    QCOMPARE(m_window->PagePanel1()->value(), oneScreenIntroPage);
    QVERIFY(m_window->OneScreenIntro1()->isVisible());
    QVERIFY(m_window->NextButton()->isEnabled());

    QTest::mouseClick(m_window->NextButton(), Qt::LeftButton);
    QCOMPARE(Globals::gStep, 5);
    QCOMPARE(m_window->PagePanel1()->value(), oneScreenPage);
    QVERIFY(!m_window->NextButton()->isEnabled());

    QTest::mouseClick(m_window->Step4(), Qt::LeftButton);
    QCOMPARE(Globals::gStep, 4);
    QCOMPARE(m_window->PagePanel1()->value(), oneScreenIntroPage);

    // The check itself stays where "No" left it, unseen.
    QCOMPARE(Globals::SLStep, 2);
    QCOMPARE(m_check->PagePanel1()->value(), 2);
    QCOMPARE(m_check->BevelButton1()->text(), QStringLiteral("Yes"));
    QVERIFY(!m_check->isVisible());
    QCOMPARE(m_fixture->recorder.messages, QStringList());
    QVERIFY(onlyMarkerArrives(m_fixture->sim));
}

void QuickCheckWindowTest::restartReturnsToTheStartOfTheCheck_data()
{
    QTest::addColumn<int>("clicks");
    QTest::newRow("at the second position") << 3;
    QTest::newRow("completed") << 5;
}

void QuickCheckWindowTest::restartReturnsToTheStartOfTheCheck()
{
    QFETCH(int, clicks);
    for (int n = 1; n <= clicks; ++n)
        QVERIFY(click(n));
    if (clicks == 5) {
        // From heating back to the completed check; Back opens Next.
        QTest::mouseClick(m_window->BackButton(), Qt::LeftButton);
        QCOMPARE(m_window->PagePanel1()->value(), quickCheckPage);
        QVERIFY(m_window->NextButton()->isEnabled());
    }

    QTest::mouseClick(m_check->BevelButton2(), Qt::LeftButton);

    QCOMPARE(Globals::gStep, 4);
    QCOMPARE(m_window->PagePanel1()->value(), quickCheckPage);
    QVERIFY(!m_window->NextButton()->isEnabled());
    QCOMPARE(m_check->PagePanel1()->value(), 0);
    QVERIFY(m_check->Label1()->isVisible());
    QCOMPARE(m_check->BevelButton1()->text(), QStringLiteral("Begin Quick Check"));
    QVERIFY(m_check->BevelButton1()->isEnabled());
    QVERIFY(!m_check->FailButton()->isEnabled());
    QCOMPARE(Globals::SLStep, 0);
    QVERIFY(Globals::UseQuicker);
    // The printer stays where it is.
    QVERIFY(onlyMarkerArrives(m_fixture->sim));
    m_fixture->sim.clearReceived();

    // The check runs again from its start.
    QVERIFY(click(1));
    QCOMPARE(m_check->BevelButton1()->text(), QStringLiteral("Check First Position"));
    QVERIFY(m_check->FailButton()->isEnabled());
}

void QuickCheckWindowTest::clickWhilePrintingIsRefusedOnce()
{
    QVERIFY(click(1));
    QVERIFY(click(2));
    Globals::flagPrinting = true;

    QTest::mouseClick(m_check->BevelButton1(), Qt::LeftButton);

    QCOMPARE(m_fixture->recorder.messages, QStringList { QStringLiteral("Can't do this while printing!") });
    QVERIFY(onlyMarkerArrives(m_fixture->sim));
    QCOMPARE(Globals::SLStep, 2);
    QCOMPARE(m_check->PagePanel1()->value(), 2);
    QCOMPARE(Globals::gStep, 4);
    QCOMPARE(m_window->PagePanel1()->value(), quickCheckPage);
}

QTEST_MAIN(QuickCheckWindowTest)
#include "tst_quickcheckwindow.moc"
