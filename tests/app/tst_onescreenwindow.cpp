#include "app/MainWindow.h"
#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "procedures/onescreen/OSProcess.h"
#include "procedures/onescreen/OneScreen.h"
#include "support/MainWindowFixture.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableTabPanel.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/BedMotionButtons.h"

#include <QTest>
#include <memory>

// The one-screen page inside the real main window: the procedure writes the
// page the window built, the bed-motion panel reaches its main button through
// the window, and every disconnection brings the page back to its start.
class OneScreenWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void procedureWritesThePageTheWindowBuilt();
    void bedMotionClickEnablesTheMainButton();
    void disconnectionResetsThePage();
    void printerGoneMidClickLeavesThePageAtItsStart();
    void printerRestartPutsThePageBackToItsStart();

private:
    MainWindow* m_window = nullptr;
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void OneScreenWindowTest::initTestCase()
{
    m_window = &MainWindow::instance();
    QVERIFY(MainWindowFixture::showWindow());
}

void OneScreenWindowTest::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(m_fixture->sim.isValid());
    m_window->MainTabs()->setValue(0);
    // The one-screen step's page of the Get Started panel.
    m_window->PagePanel1()->setValue(6);
    QVERIFY(m_window->OneScreen1()->isVisible());
}

void OneScreenWindowTest::cleanup()
{
    m_window->PagePanel1()->setValue(0);
    m_fixture.reset();
    Globals::resetShellState();
}

void OneScreenWindowTest::procedureWritesThePageTheWindowBuilt()
{
    // The window's page in the middle of a tour; the procedure's own reset
    // brings that page back to its start.
    OneScreen* page = m_window->OneScreen1();
    page->selectPage(8);
    page->PushButton1()->setText(QStringLiteral("Next Corner"));
    page->PushButton1()->setEnabled(false);

    Globals::OSProcessReset();

    QCOMPARE(page->scaleablePagePanel1()->value(), 0);
    QCOMPARE(page->PushButton1()->text(), QStringLiteral("Begin Checking Starting Height"));
    QVERIFY(page->PushButton1()->isEnabled());
    QVERIFY(!page->BedMotionButtons1()->isEnabled());
    QVERIFY(page->DisplayLabel()->isVisible());
    QCOMPARE(m_fixture->recorder.messages, QStringList());
}

void OneScreenWindowTest::bedMotionClickEnablesTheMainButton()
{
    OneScreen* page = m_window->OneScreen1();
    page->selectPage(1);
    QVERIFY(!page->PushButton1()->isEnabled());
    QVERIFY(page->BedMotionButtons1()->isEnabled());

    // Not connected: the move is refused with its message, yet the main
    // button opens.
    QTest::mouseClick(page->BedMotionButtons1()->MoveDown100th(), Qt::LeftButton);
    QCOMPARE(m_fixture->recorder.messages, QStringList { QStringLiteral("Not Connected!") });
    QVERIFY(page->PushButton1()->isEnabled());
}

void OneScreenWindowTest::disconnectionResetsThePage()
{
    OneScreen* page = m_window->OneScreen1();
    page->selectPage(8);
    page->PushButton1()->setText(QStringLiteral("Next Corner"));
    page->PushButton1()->setEnabled(false);
    page->StatusLabel()->setText(QStringLiteral("Adjusting Bed Level 3/8"));
    Globals::OSChecking = false;
    Globals::OSLeveling = true;
    Globals::OSLevelingTripSteps = 2;

    // File > Disconnect, with no printer to tell.
    Globals::Disconnect_Action();

    QCOMPARE(page->scaleablePagePanel1()->value(), 0);
    QCOMPARE(page->PushButton1()->text(), QStringLiteral("Begin Checking Starting Height"));
    QVERIFY(page->PushButton1()->isEnabled());
    QVERIFY(!page->BedMotionButtons1()->isEnabled());
    QCOMPARE(page->StatusLabel()->text(), QStringLiteral("Adjusting Bed Level 3/8"));
    QVERIFY(Globals::OSChecking);
    QVERIFY(!Globals::OSLeveling);
    QCOMPARE(Globals::OSLevelingTripSteps, 0);
    QCOMPARE(m_fixture->recorder.messages, QStringList());
    // The menu item closes the way on again after the reset opened it.
    QVERIFY(!m_window->NextButton()->isEnabled());
}

void OneScreenWindowTest::printerGoneMidClickLeavesThePageAtItsStart()
{
    SimulatedPrinter& sim = m_fixture->sim;
    SerialPort& port = PrinterLink::instance().Serial1();
    port.setPort(QStringLiteral("sim"), sim.path());
    QVERIFY(port.open());
    QVERIFY(QTest::qWaitFor([] { return Globals::flagCommPortReady(); }, 5000));
    OneScreen* page = m_window->OneScreen1();
    Globals::OSProcessReset();

    // Homing and off to the centre; then the user moves the bed there.
    QTest::mouseClick(page->PushButton1(), Qt::LeftButton);
    QCOMPARE(page->scaleablePagePanel1()->value(), 1);
    QVERIFY(!m_window->NextButton()->isEnabled());
    QTest::mouseClick(page->BedMotionButtons1()->MoveDown100th(), Qt::LeftButton);
    QVERIFY(page->PushButton1()->isEnabled());
    QVERIFY(QTest::qWaitFor([&] { return sim.receivedLines().size() == 8; }, 5000));
    m_fixture->recorder.clear();

    // No event loop runs before the click, so the port has not reported the
    // hang-up itself: the click's first write finds it.
    sim.hangUp();
    QTest::mouseClick(page->PushButton1(), Qt::LeftButton);

    QCOMPARE(
        m_fixture->recorder.messages, QStringList { QStringLiteral("Connection Failed - Write Error!") });
    QVERIFY(!Globals::flagCommPortReady());
    QCOMPARE(Globals::OSPositionCurrent, 0);
    QCOMPARE(page->scaleablePagePanel1()->value(), 0);
    QCOMPARE(page->PushButton1()->text(), QStringLiteral("Begin Checking Starting Height"));
    QVERIFY(page->PushButton1()->isEnabled());
    QCOMPARE(page->StatusLabel()->text(), QStringLiteral("Checking Starting Height 1/1"));
    QVERIFY(m_window->NextButton()->isEnabled());
}

// The printer restarts on the open port in the middle of the checking pass:
// the window's page is back at its start with nothing sent, and the next
// click homes before it moves.
void OneScreenWindowTest::printerRestartPutsThePageBackToItsStart()
{
    SimulatedPrinter& sim = m_fixture->sim;
    QVERIFY(m_fixture->connect());
    OneScreen* page = m_window->OneScreen1();
    Globals::OSProcessReset();
    QTest::mouseClick(page->PushButton1(), Qt::LeftButton);
    QTest::mouseClick(page->BedMotionButtons1()->MoveDown100th(), Qt::LeftButton);
    QTest::mouseClick(page->PushButton1(), Qt::LeftButton);
    QCOMPARE(page->scaleablePagePanel1()->value(), 2);
    QVERIFY(QTest::qWaitFor([&] { return sim.received().endsWith("G1 F2000 X20 Y50\n"); }, 5000));
    const int connections = Globals::ConnectionCount;
    m_fixture->forget();

    sim.sendStart();
    QVERIFY(QTest::qWaitFor([&] { return Globals::ConnectionCount == connections + 1; }, 5000));

    QCOMPARE(m_fixture->recorder.messages, QStringList { QStringLiteral("Connected!") });
    QCOMPARE(page->scaleablePagePanel1()->value(), 0);
    QCOMPARE(page->PushButton1()->text(), QStringLiteral("Begin Checking Starting Height"));
    QVERIFY(page->PushButton1()->isEnabled());
    QVERIFY(!page->BedMotionButtons1()->isEnabled());
    QVERIFY(m_window->NextButton()->isEnabled());
    QVERIFY2(onlyMarkerArrives(sim), sim.received().constData());
    sim.clearReceived();

    QTest::mouseClick(page->PushButton1(), Qt::LeftButton);

    QVERIFY2(awaitReceived(sim, "M84 S0\nG28\nG1 F2000 X100 Y125 Z3\n"), sim.received().constData());
    QCOMPARE(page->scaleablePagePanel1()->value(), 1);
}

QTEST_MAIN(OneScreenWindowTest)
#include "tst_onescreenwindow.moc"
