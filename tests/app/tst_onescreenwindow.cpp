#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "procedures/onescreen/OSProcess.h"
#include "procedures/onescreen/OneScreen.h"
#include "sim/SimulatedPrinter.h"
#include "support/PlatformRecorder.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableTabPanel.h"
#include "app/MainWindow.h"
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

private:
    MainWindow* m_window = nullptr;
    std::unique_ptr<PlatformRecorder> m_recorder;
};

void OneScreenWindowTest::initTestCase()
{
    m_window = &MainWindow::instance();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void OneScreenWindowTest::init()
{
    m_recorder = std::make_unique<PlatformRecorder>();
    m_window->MainTabs()->setValue(0);
    // The one-screen step's page of the Get Started panel.
    m_window->PagePanel1()->setValue(6);
    QVERIFY(m_window->OneScreen1()->isVisible());
}

void OneScreenWindowTest::cleanup()
{
    m_window->PagePanel1()->setValue(0);
    PrinterLink::instance().resetForTest();
    m_recorder.reset();
    Globals::resetLinkState();
    Globals::resetShellState();
}

void OneScreenWindowTest::procedureWritesThePageTheWindowBuilt()
{
    QCOMPARE(Globals::OSPage(), m_window->OneScreen1());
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
    QCOMPARE(m_recorder->messages, QStringList { QStringLiteral("Not Connected!") });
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
    QCOMPARE(m_recorder->messages, QStringList());
    // The menu item closes the way on again after the reset opened it.
    QVERIFY(!m_window->NextButton()->isEnabled());
}

void OneScreenWindowTest::printerGoneMidClickLeavesThePageAtItsStart()
{
    SimulatedPrinter sim;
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
    m_recorder->clear();

    // No event loop runs before the click, so the port has not reported the
    // hang-up itself: the click's first write finds it.
    sim.hangUp();
    QTest::mouseClick(page->PushButton1(), Qt::LeftButton);

    QCOMPARE(m_recorder->messages, QStringList { QStringLiteral("Connection Failed - Write Error!") });
    QVERIFY(!Globals::flagCommPortReady());
    QCOMPARE(Globals::OSPositionCurrent, 0);
    QCOMPARE(page->scaleablePagePanel1()->value(), 0);
    QCOMPARE(page->PushButton1()->text(), QStringLiteral("Begin Checking Starting Height"));
    QVERIFY(page->PushButton1()->isEnabled());
    QCOMPARE(page->StatusLabel()->text(), QStringLiteral("Checking Starting Height 1/1"));
    QVERIFY(m_window->NextButton()->isEnabled());
}

QTEST_MAIN(OneScreenWindowTest)
#include "tst_onescreenwindow.moc"
