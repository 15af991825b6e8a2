#include "app/App.h"
#include "app/ConnectionWindow.h"
#include "app/MainWindow.h"
#include "link/Globals.h"
#include "pages/getstarted/ContainerControl31.h"
#include "pages/getstarted/ContainerControl32.h"
#include "pages/print/PrintContainer1.h"
#include "pages/print/PrintContainerFull.h"
#include "pages/print/PrintContainerSimple.h"
#include "support/MainWindowFixture.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/kit/scaleableListBox.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableTabPanel.h"
#include "ui/shell/ShellState.h"

#include <QTest>
#include <memory>

namespace {

const QColor black(0, 0, 0);
const QColor grey(127, 127, 127);
const QStringList stepLabels = { "Step1", "Step2", "Step4", "Step6", "Step99" };

ScaleableLabel* stepLabel(MainWindow& window, const QString& name)
{
    return qobject_cast<ScaleableLabel*>(window.control(name));
}

// The colours of the five step labels, in their order.
QList<QColor> labelColours(MainWindow& window)
{
    QList<QColor> colours;
    for (const QString& name : stepLabels)
        colours.append(stepLabel(window, name)->textColor());
    return colours;
}

} // namespace

// The step driver on the real main window: what each step shows, and the
// hand-over to the Print tab, with the simulated printer where it matters.
class StepDriverTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void innerPanelsHoldOnePagePerPlatform();
    void everyStepShowsItsPage_data();
    void everyStepShowsItsPage();
    void nextOnTheLastStepHandsOverToThePrintTab();
    void lastStepWhileNotConnectedAsksForTheConnection();
    void backFromHeatingLeavesNextEnabled_data();
    void backFromHeatingLeavesNextEnabled();

private:
    // The Get Started tab on a step, Next as given, and the file chooser left
    // on its full controls for the driver to undo.
    void prepareHandOver(int step, bool nextEnabled);
    // The first-print view on the Print tab, and the Get Started tab as it
    // was: its page, its label colours, Back shown and Next as it was.
    void checkFirstPrintView(int page, const QList<QColor>& colours, bool nextEnabled);

    MainWindow* m_window = nullptr;
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void StepDriverTest::initTestCase()
{
    App::AppTargetTextSize = 12;
    m_window = &MainWindow::instance();
    QVERIFY(MainWindowFixture::showWindowInFront());
}

void StepDriverTest::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(m_fixture->sim.isValid());
}

void StepDriverTest::cleanup()
{
    m_fixture.reset();
    m_window->MainTabs()->setValue(0);
    MainWindowFixture::returnToTheFirstStep();
}

void StepDriverTest::innerPanelsHoldOnePagePerPlatform()
{
    scaleablePagePanel* driverNotes = m_window->UIStep2()->PagePanel1();
    scaleablePagePanel* portHints = m_window->UIStep3()->PagePanel1();
    QCOMPARE(driverNotes->pageCount(), 3);
    QCOMPARE(portHints->pageCount(), 4);
    QCOMPARE(driverNotes->geometry(), QRect(20, 46, 470, 125));
    QCOMPARE(portHints->geometry(), QRect(20, 245, 470, 103));
    QCOMPARE(driverNotes->parentWidget(), m_window->UIStep2());
    QCOMPARE(portHints->parentWidget(), m_window->UIStep3());
}

void StepDriverTest::everyStepShowsItsPage_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("quicker");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("driverNote");
    QTest::addColumn<int>("portHint");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("disablesNext");
    QTest::addColumn<bool>("back");
    // The inner panels start each case on their macOS pages (2 and 3): only
    // steps 2 and 3 turn them to the Linux pages.
    for (bool quicker : { true, false }) {
        const char* q = quicker ? "quick check" : "one-screen";
        QTest::addRow("1, %s", q) << 1 << quicker << 0 << 2 << 3 << "Step1" << false << false;
        QTest::addRow("2, %s", q) << 2 << quicker << 3 << 1 << 3 << "Step2" << false << true;
        QTest::addRow("3, %s", q) << 3 << quicker << 4 << 2 << 1 << "Step2" << false << true;
        QTest::addRow("4, %s", q) << 4 << quicker << (quicker ? 9 : 5) << 2 << 3 << "Step4" << quicker
                                  << true;
        QTest::addRow("5, %s", q) << 5 << quicker << (quicker ? 9 : 6) << 2 << 3 << "Step4" << true << true;
        QTest::addRow("6, %s", q) << 6 << quicker << 7 << 2 << 3 << "Step6" << true << true;
        QTest::addRow("7, %s", q) << 7 << quicker << 8 << 2 << 3 << "Step6" << false << true;
    }
}

void StepDriverTest::everyStepShowsItsPage()
{
    QFETCH(int, step);
    QFETCH(bool, quicker);
    QFETCH(int, page);
    QFETCH(int, driverNote);
    QFETCH(int, portHint);
    QFETCH(QString, current);
    QFETCH(bool, disablesNext);
    QFETCH(bool, back);
    MainWindow& window = *m_window;

    // Once with Next enabled (the driver disables it or leaves it), once
    // disabled (the driver never enables it).
    for (bool nextBefore : { true, false }) {
        window.PagePanel1()->setValue(2);
        window.UIStep2()->PagePanel1()->setValue(2);
        window.UIStep3()->PagePanel1()->setValue(3);
        for (const QString& name : stepLabels)
            stepLabel(window, name)->setTextColor(black);
        window.BackButton()->setVisible(!back);
        window.NextButton()->setEnabled(nextBefore);

        Globals::UseQuicker = quicker;
        Globals::gStep = step;
        Globals::gShowStep();

        QCOMPARE(window.PagePanel1()->value(), page);
        QCOMPARE(window.UIStep2()->PagePanel1()->value(), driverNote);
        QCOMPARE(window.UIStep3()->PagePanel1()->value(), portHint);
        for (const QString& name : stepLabels)
            QCOMPARE(stepLabel(window, name)->textColor(), name == current ? black : grey);
        QCOMPARE(window.NextButton()->isEnabled(), nextBefore && !disablesNext);
        QCOMPARE(window.BackButton()->isDesignVisible(), back);
        QCOMPARE(window.BackButton()->isVisible(), back);
        QCOMPARE(Globals::gStep, step);
        QCOMPARE(window.MainTabs()->value(), 0);
    }
    QCOMPARE(m_fixture->recorder.modals.size(), 0);
}

void StepDriverTest::prepareHandOver(int step, bool nextEnabled)
{
    MainWindow& window = *m_window;
    Globals::gStep = step;
    Globals::gShowStep();
    window.NextButton()->setEnabled(nextEnabled);
    PrintContainer1* chooser = window.PrintUI1();
    chooser->FullControlsCheckbox()->setChecked(true);
    chooser->PrintUIFull()->setVisible(true);
    chooser->PrintUISimple()->setVisible(false);
}

void StepDriverTest::checkFirstPrintView(int page, const QList<QColor>& colours, bool nextEnabled)
{
    MainWindow& window = *m_window;
    QCOMPARE(Globals::gStep, 7);
    QCOMPARE(window.MainTabs()->value(), 1);
    PrintContainer1* chooser = window.PrintUI1();
    QVERIFY(!chooser->FullControlsCheckbox()->isChecked());
    QVERIFY(!chooser->PrintUIFull()->isDesignVisible());
    QVERIFY(chooser->PrintUISimple()->isDesignVisible());
    QVERIFY(chooser->PrintUISimple()->isVisible());
    QVERIFY(!chooser->PrintUIFull()->isVisible());

    QCOMPARE(window.PagePanel1()->value(), page);
    QCOMPARE(labelColours(window), colours);
    // Hidden with its tab, Back is still shown by its own flag.
    QVERIFY(window.BackButton()->isDesignVisible());
    QVERIFY(!window.BackButton()->isVisible());
    QCOMPARE(window.NextButton()->isEnabled(), nextEnabled);
}

void StepDriverTest::nextOnTheLastStepHandsOverToThePrintTab()
{
    m_fixture->sim.setSdFiles({ { QStringLiteral("CUBE.GCO"), 4321 } });
    QVERIFY(m_fixture->connect());
    prepareHandOver(7, true);
    m_fixture->forget();

    QTest::mouseClick(m_window->NextButton(), Qt::LeftButton);

    // The Get Started tab still shows step 7 when the user comes back.
    checkFirstPrintView(8, { grey, grey, grey, black, grey }, true);
    scaleableListBox* files = m_window->PrintUI1()->SDFileList();
    QVERIFY(files->hasFocus());
    // The listing answers the one request and fills the list.
    QTRY_VERIFY(Globals::SDFilesPresent);
    QCOMPARE(files->count(), 1);
    QCOMPARE(files->item(0)->text(), QStringLiteral("CUBE.GCO"));
    QCOMPARE(m_fixture->sim.received(), QByteArray("M20\n"));
    QCOMPARE(m_fixture->recorder.messages, QStringList());
    QCOMPARE(m_fixture->recorder.modals.size(), 0);

    // Back on the Get Started tab, Back leads to step 6 and Next hands over
    // once more.
    m_window->MainTabs()->setValue(0);
    QTest::mouseClick(m_window->BackButton(), Qt::LeftButton);
    QCOMPARE(Globals::gStep, 6);
    QCOMPARE(m_window->PagePanel1()->value(), 7);
    QTest::mouseClick(m_window->NextButton(), Qt::LeftButton);
    QCOMPARE(Globals::gStep, 7);
    QCOMPARE(m_window->PagePanel1()->value(), 8);
}

void StepDriverTest::lastStepWhileNotConnectedAsksForTheConnection()
{
    // Called with the last step from another step than 7, the driver leaves
    // that step's page and labels as they are.
    prepareHandOver(3, false);
    m_fixture->recorder.clear();
    Globals::resetLinkState();

    Globals::gStep = Globals::gNumberOfSteps;
    Globals::gShowStep();

    checkFirstPrintView(4, { grey, black, grey, grey, grey }, false);
    QCOMPARE(m_fixture->recorder.modals.size(), 1);
    QVERIFY(qobject_cast<ConnectionWindow*>(m_fixture->recorder.modals.first().data()));
    // Nothing was even tried: no refusal shown, nothing logged.
    QCOMPARE(m_fixture->recorder.messages, QStringList());
    QCOMPARE(Globals::logArray, QStringList());
    QVERIFY(!m_fixture->sim.isPortOpen());
}

void StepDriverTest::backFromHeatingLeavesNextEnabled_data()
{
    QTest::addColumn<bool>("quicker");
    QTest::addColumn<int>("page");
    QTest::newRow("quick check") << true << 9;
    QTest::newRow("one-screen") << false << 6;
}

void StepDriverTest::backFromHeatingLeavesNextEnabled()
{
    QFETCH(bool, quicker);
    QFETCH(int, page);
    Globals::UseQuicker = quicker;
    Globals::gStep = 6;
    Globals::gShowStep();
    QVERIFY(!m_window->NextButton()->isEnabled());

    QTest::mouseClick(m_window->BackButton(), Qt::LeftButton);

    QCOMPARE(Globals::gStep, 5);
    QCOMPARE(m_window->PagePanel1()->value(), page);
    QCOMPARE(labelColours(*m_window), QList<QColor>({ grey, grey, black, grey, grey }));
    // The driver disabled Next for step 5; Back enables it again.
    QVERIFY(m_window->NextButton()->isEnabled());
    QVERIFY(m_window->BackButton()->isDesignVisible());
}

QTEST_MAIN(StepDriverTest)
#include "tst_stepdriver.moc"
