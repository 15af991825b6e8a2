#include "app/MainWindow.h"
#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "pages/getstarted/ContainerControl10.h"
#include "pages/getstarted/ContainerControl9.h"
#include "platform/Timer.h"
#include "support/LinkTestSupport.h"
#include "support/MainWindowFixture.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableProgressBar.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/BedTemperatureDisplay.h"
#include "ui/widgets/ExtruderTemperatureContainer.h"
#include "ui/widgets/ExtruderTemperatureDisplay.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {

const QString platformOff = QStringLiteral("Heat Build Platform to 70 °C (Off)");
const QString platformOn = QStringLiteral("Heat Build Platform to 70 °C (On)");
const QString extruderOff = QStringLiteral("Heat Extruder to 220 °C (Off)");
const QString extruderOn = QStringLiteral("Heat Extruder to 220 °C (On)");

} // namespace

// The heating and load-filament steps on the real main window against the
// simulated printer, connected before the flow reaches step 6: the heat
// commands, the printer's reports turning the captions on and filling both
// temperature widgets, Next held back until the extruder is hot enough, and
// the extrusion on the next step.
class HeatingStepsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void heatPlatformThenExtruder();
    void returnPressesThePlatformThenTheExtruderButton();
    void returnAfterNextClickedPressesThePlatformButton();
    void reportTurnsTheCaptionsOnAndFillsTheWidgets();
    void reportedTargetOfZeroTurnsTheCaptionBackOff();
    void extruderOpensTheWayAboveFourFifthsOfItsTarget_data();
    void extruderOpensTheWayAboveFourFifthsOfItsTarget();
    void firstReportOfANewTargetIsJudgedByTheOldOne();
    void pageKeepsItsStateWhenTheFlowComesBack();

    void loadFilamentExtrudesFiftyMillimetresPerClick();
    void loadFilamentIsRefusedWhilePrinting();

private:
    // One tick of the poll timer, which polls the temperatures only, and the
    // printer's report handled.
    bool pollTemperatures();
    // Connected, on the heating step with Next disabled, and only the
    // temperatures polled.
    bool arriveAtHeating();
    // Both heat buttons clicked, and both targets sent.
    bool heatBoth();

    MainWindow* m_window = nullptr;
    ContainerControl9* m_page = nullptr;
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void HeatingStepsTest::initTestCase()
{
    m_window = &MainWindow::instance();
    m_page = m_window->UIStep9();
    QVERIFY(MainWindowFixture::showWindow());
}

void HeatingStepsTest::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(m_fixture->sim.isValid());
}

void HeatingStepsTest::cleanup()
{
    m_fixture.reset();
    // Nothing resets the heating page within a run; the next test starts on
    // the page as the window built it.
    Globals::setBedSet(0);
    Globals::setT0Set(0);
    m_page->HeatExtruderButton()->setEnabled(false);
    m_page->HeatPlatformButton()->setDefault(true);
    MainWindowFixture::returnToTheFirstStep();
}

bool HeatingStepsTest::pollTemperatures()
{
    PrinterLink& link = PrinterLink::instance();
    const auto reports = [] {
        return std::count_if(Globals::logArray.cbegin(), Globals::logArray.cend(),
            [](const QString& entry) { return entry.contains(QLatin1String("Received: ok T:")); });
    };
    const auto before = reports();
    m_fixture->sim.clearReceived();
    if (!link.MonitorTimer().fire())
        return false;
    if (!QTest::qWaitFor([&] { return m_fixture->sim.received() == "M105\n"; }, 2000))
        return false;
    // The report handled, and its "ok" has switched polling on again.
    return QTest::qWaitFor([&] { return reports() > before && link.MonitorTimer().isRunning(); }, 2000);
}

bool HeatingStepsTest::arriveAtHeating()
{
    if (!m_fixture->connect() || !m_window->NextButton()->isEnabled())
        return false;
    Globals::MonitorPosition = false;
    // The first tick only sets the polling period.
    if (!PrinterLink::instance().MonitorTimer().fire() || !m_fixture->sim.received().isEmpty())
        return false;

    Globals::gStep = 6;
    Globals::gShowStep();

    m_fixture->forget();
    return m_window->PagePanel1()->value() == 7 && m_page->isVisible()
        && !m_window->NextButton()->isEnabled();
}

bool HeatingStepsTest::heatBoth()
{
    QTest::mouseClick(m_page->HeatPlatformButton(), Qt::LeftButton);
    QTest::mouseClick(m_page->HeatExtruderButton(), Qt::LeftButton);
    return awaitReceived(m_fixture->sim, "M140 S70\nM104 T0 S220\n");
}

void HeatingStepsTest::heatPlatformThenExtruder()
{
    QVERIFY(arriveAtHeating());
    QCOMPARE(m_page->HeatPlatformButton()->text(), platformOff);
    QCOMPARE(m_page->HeatExtruderButton()->text(), extruderOff);
    QVERIFY(!m_page->HeatExtruderButton()->isEnabled());

    QTest::mouseClick(m_page->HeatPlatformButton(), Qt::LeftButton);

    QVERIFY(awaitReceived(m_fixture->sim, "M140 S70\n"));
    QVERIFY(m_page->HeatExtruderButton()->isEnabled());
    QVERIFY(m_page->HeatExtruderButton()->isDefault());
    QVERIFY(!m_page->HeatPlatformButton()->isDefault());
    QVERIFY(!m_window->NextButton()->isEnabled());
    QCOMPARE(m_fixture->sim.bedTarget(), 70.0);

    m_fixture->sim.clearReceived();
    QTest::mouseClick(m_page->HeatExtruderButton(), Qt::LeftButton);

    QVERIFY(awaitReceived(m_fixture->sim, "M104 T0 S220\n"));
    QVERIFY(!m_window->NextButton()->isEnabled());
    QCOMPARE(m_fixture->sim.hotendTarget(), 220.0);
    QVERIFY(m_fixture->recorder.messages.isEmpty());
    // The captions wait for the printer's report.
    QCOMPARE(m_page->HeatPlatformButton()->text(), platformOff);
    QCOMPARE(m_page->HeatExtruderButton()->text(), extruderOff);
}

// The default flag moves with the turn: Return presses the platform's
// button first, then the extruder's, and never Next on this page.
void HeatingStepsTest::returnPressesThePlatformThenTheExtruderButton()
{
    QVERIFY(arriveAtHeating());

    QTest::keyClick(m_page->Label9(), Qt::Key_Return);
    QVERIFY(awaitReceived(m_fixture->sim, "M140 S70\n"));
    QVERIFY(m_page->HeatExtruderButton()->isEnabled());

    m_fixture->sim.clearReceived();
    QTest::keyClick(m_page->Label9(), Qt::Key_Return);
    QVERIFY(awaitReceived(m_fixture->sim, "M104 T0 S220\n"));

    m_fixture->sim.clearReceived();
    QTest::keyClick(m_page->Label9(), Qt::Key_Return);
    QVERIFY(awaitReceived(m_fixture->sim, "M104 T0 S220\n"));
    QCOMPARE(Globals::gStep, 6);
    QVERIFY(!m_window->NextButton()->isEnabled());
}

// The owner clicks Next into the heating step: the step disables Next, and
// the focus Qt then moves on to "< Back" is not the owner's choice, so
// Return still presses the page's default button.
void HeatingStepsTest::returnAfterNextClickedPressesThePlatformButton()
{
    QVERIFY(arriveAtHeating());
    Globals::gStep = 5;
    m_window->NextButton()->setEnabled(true);
    QTest::mouseClick(m_window->NextButton(), Qt::LeftButton);
    QCOMPARE(Globals::gStep, 6);
    QVERIFY(!m_window->NextButton()->isEnabled());
    QWidget* focus = m_window->focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus, m_window->BackButton());

    QTest::keyClick(focus, Qt::Key_Return);

    QVERIFY(awaitReceived(m_fixture->sim, "M140 S70\n"));
    QCOMPARE(Globals::gStep, 6);
    QCOMPARE(m_window->PagePanel1()->value(), 7);
}

void HeatingStepsTest::reportTurnsTheCaptionsOnAndFillsTheWidgets()
{
    QVERIFY(arriveAtHeating());
    QVERIFY(heatBoth());
    m_fixture->sim.setSecondExtruder(true);
    m_fixture->sim.setTemperatures(150, 220, 70, 70);

    QVERIFY(pollTemperatures());

    QVERIFY(Globals::logArray.contains(QStringLiteral("12:00:00 Received: ok T:150.0 /220.0 B:70.0 /70.0 "
                                                      "T0:150.0 /220.0 T1:0.0 /0.0 @:0 B@:0\n")));
    QCOMPARE(m_page->HeatPlatformButton()->text(), platformOn);
    QCOMPARE(m_page->HeatExtruderButton()->text(), extruderOn);
    ExtruderTemperatureDisplay* extruder = m_page->ExtruderTemperatureDisplay1();
    QCOMPARE(extruder->ExtruderTemp()->text(), QStringLiteral("Extruder Temperature: 150 °C"));
    QCOMPARE(extruder->ExtruderTargetTemp()->text(), QStringLiteral("220 °C"));
    QCOMPARE(extruder->ExtruderTempBar()->value(), 150);
    QCOMPARE(extruder->ExtruderTempBar()->maximum(), 220);
    BedTemperatureDisplay* bed = m_page->BedTemperatureDisplay1();
    QCOMPARE(bed->BedTemp()->text(), QStringLiteral("Platform Temperature: 70 °C"));
    QCOMPARE(bed->BedTargetTemp()->text(), QStringLiteral("70 °C"));
    QCOMPARE(bed->BedTempBar()->value(), 70);
    QCOMPARE(bed->BedTempBar()->maximum(), 70);
    // 150 °C is not yet four fifths of 220.
    QVERIFY(!m_window->NextButton()->isEnabled());
    // The leftover widget keeps its design texts.
    QCOMPARE(m_page->ExtruderTemperatureContainer1()->ExtruderTemp()->text(),
        QStringLiteral("Extruder Temperature °C"));
    QCOMPARE(m_page->ExtruderTemperatureContainer1()->ExtruderTempBar()->value(), 0);
    QVERIFY(m_fixture->recorder.messages.isEmpty());
}

// The captions follow the printer's targets, whoever set them.
void HeatingStepsTest::reportedTargetOfZeroTurnsTheCaptionBackOff()
{
    QVERIFY(arriveAtHeating());
    QVERIFY(heatBoth());
    m_fixture->sim.setTemperatures(60, 220, 40, 70);
    QVERIFY(pollTemperatures());
    QCOMPARE(m_page->HeatPlatformButton()->text(), platformOn);

    m_fixture->sim.setTemperatures(60, 220, 40, 0);
    QVERIFY(pollTemperatures());
    QCOMPARE(m_page->HeatPlatformButton()->text(), platformOff);
    QCOMPARE(m_page->HeatExtruderButton()->text(), extruderOn);

    // A platform target set elsewhere shows "(On)" all the same.
    m_fixture->sim.setTemperatures(60, 0, 40, 110);
    QVERIFY(pollTemperatures());
    QCOMPARE(m_page->HeatPlatformButton()->text(), platformOn);
    QCOMPARE(m_page->HeatExtruderButton()->text(), extruderOff);
}

void HeatingStepsTest::extruderOpensTheWayAboveFourFifthsOfItsTarget_data()
{
    QTest::addColumn<double>("hotend");
    QTest::addColumn<bool>("opens");
    QTest::newRow("176 of 220") << 176.0 << false;
    QTest::newRow("177 of 220") << 177.0 << true;
}

void HeatingStepsTest::extruderOpensTheWayAboveFourFifthsOfItsTarget()
{
    QFETCH(double, hotend);
    QFETCH(bool, opens);
    QVERIFY(arriveAtHeating());
    QVERIFY(heatBoth());
    m_fixture->sim.setTemperatures(120, 220, 70, 70);
    QVERIFY(pollTemperatures());
    QCOMPARE(Globals::T0Set(), 220);
    QVERIFY(!m_window->NextButton()->isEnabled());

    m_fixture->sim.setTemperatures(hotend, 220, 70, 70);
    QVERIFY(pollTemperatures());

    QCOMPARE(m_window->NextButton()->isEnabled(), opens);
    QCOMPARE(m_page->ExtruderTemperatureDisplay1()->ExtruderTempBar()->value(), int(hotend));
}

// A report's temperature is judged before its target is stored: the first
// report of 220 is still held against the old target of 0.
void HeatingStepsTest::firstReportOfANewTargetIsJudgedByTheOldOne()
{
    QVERIFY(arriveAtHeating());
    m_fixture->sim.setTemperatures(200, 0, 70, 70);
    QVERIFY(pollTemperatures());
    QCOMPARE(Globals::T0Set(), 0);
    QCOMPARE(Globals::T0Current(), 200);
    QVERIFY(!m_window->NextButton()->isEnabled());

    m_fixture->sim.clearReceived();
    QVERIFY(heatBoth());
    QVERIFY(pollTemperatures());
    QCOMPARE(Globals::T0Set(), 220);
    QCOMPARE(m_page->HeatExtruderButton()->text(), extruderOn);
    QVERIFY(!m_window->NextButton()->isEnabled());

    QVERIFY(pollTemperatures());
    QVERIFY(m_window->NextButton()->isEnabled());

    // Clicking the extruder's button again holds Next back once more, until
    // the next report.
    m_fixture->sim.clearReceived();
    QTest::mouseClick(m_page->HeatExtruderButton(), Qt::LeftButton);
    QVERIFY(!m_window->NextButton()->isEnabled());
    QVERIFY(awaitReceived(m_fixture->sim, "M104 T0 S220\n"));
    QVERIFY(pollTemperatures());
    QVERIFY(m_window->NextButton()->isEnabled());
}

// Next leads on to the load-filament page and Back returns to a page as it
// was left.
void HeatingStepsTest::pageKeepsItsStateWhenTheFlowComesBack()
{
    QVERIFY(arriveAtHeating());
    QVERIFY(heatBoth());
    m_fixture->sim.setTemperatures(200, 220, 70, 70);
    QVERIFY(pollTemperatures());
    QVERIFY(pollTemperatures());
    QVERIFY(m_window->NextButton()->isEnabled());

    QTest::mouseClick(m_window->NextButton(), Qt::LeftButton);
    QCOMPARE(Globals::gStep, 7);
    QCOMPARE(m_window->PagePanel1()->value(), 8);
    QVERIFY(m_window->UIStep10()->isVisible());
    QVERIFY(m_window->NextButton()->isEnabled());

    QTest::mouseClick(m_window->BackButton(), Qt::LeftButton);
    QCOMPARE(m_window->PagePanel1()->value(), 7);
    QVERIFY(m_page->HeatExtruderButton()->isEnabled());
    QVERIFY(m_page->HeatExtruderButton()->isDefault());
    QVERIFY(!m_page->HeatPlatformButton()->isDefault());
    QCOMPARE(m_page->HeatPlatformButton()->text(), platformOn);
    QCOMPARE(m_page->HeatExtruderButton()->text(), extruderOn);
    QCOMPARE(m_page->ExtruderTemperatureDisplay1()->ExtruderTemp()->text(),
        QStringLiteral("Extruder Temperature: 200 °C"));
}

void HeatingStepsTest::loadFilamentExtrudesFiftyMillimetresPerClick()
{
    QVERIFY(arriveAtHeating());
    Globals::gStep = 7;
    Globals::gShowStep();
    m_window->NextButton()->setEnabled(true);
    ContainerControl10* page = m_window->UIStep10();
    QVERIFY(page->isVisible());
    QVERIFY(page->BevelButton1()->isVisible());

    QTest::mouseClick(page->BevelButton1(), Qt::LeftButton);

    QVERIFY(awaitReceived(m_fixture->sim, "G91\nG1 F250 E50\nG90\nM114\n"));
    QTRY_COMPARE(m_fixture->sim.position('E'), 50.0);
    QVERIFY(m_fixture->recorder.messages.isEmpty());
    QVERIFY(m_window->NextButton()->isEnabled());
}

void HeatingStepsTest::loadFilamentIsRefusedWhilePrinting()
{
    QVERIFY(arriveAtHeating());
    Globals::gStep = 7;
    Globals::gShowStep();
    Globals::flagPrinting = true;

    QTest::mouseClick(m_window->UIStep10()->BevelButton1(), Qt::LeftButton);

    QCOMPARE(m_fixture->recorder.messages, QStringList { QStringLiteral("Can't do this while printing!") });
    QVERIFY(onlyMarkerArrives(m_fixture->sim));
    QCOMPARE(m_fixture->sim.position('E'), 0.0);
}

QTEST_MAIN(HeatingStepsTest)
#include "tst_heatingsteps.moc"
