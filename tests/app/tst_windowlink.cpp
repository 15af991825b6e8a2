/*
 * Runs the window's real widgets against a simulated printer and compares their texts, values and
 * enabled states with what that printer was told to report. The window is one instance shared by
 * the tests, while the fixture with its printer is built anew before each test and dropped after
 * it, so each test connects for itself. Status queries are driven by firing the monitor timer by
 * hand, and the replies come back through the link to the widgets. Other commands start from a
 * button click or a direct serialWrite().
 */
#include "MainWindowFixture.h"
#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "pages/getstarted/ContainerControl9.h"
#include "pages/print/PrintContainer1.h"
#include "pages/print/PrintContainer2.h"
#include "platform/Timer.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableComboBox.h"
#include "ui/kit/scaleableListBox.h"
#include "ui/kit/scaleableProgressBar.h"
#include "ui/kit/scaleableTabPanel.h"
#include "app/MainWindow.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/BedTemperatureControl.h"
#include "ui/widgets/BedTemperatureDisplay.h"
#include "ui/widgets/ExtruderTemperatureControl.h"
#include "ui/widgets/ExtruderTemperatureDisplay.h"
#include "ui/widgets/StatusContainer.h"

#include <QListWidget>
#include <QTest>
#include <memory>

// The printer link with the real main window as its view, against the
// simulated printer: what a user sees after connecting, polling and
// pressing the Advanced tab's buttons.
class WindowLinkTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void connectingShowsTheConnectedState();
    void pollingFillsTemperaturesAndPositions();
    void setButtonsSendTheTargetsAsTyped_data();
    void setButtonsSendTheTargetsAsTyped();
    void listingFillsTheFileList();
    void silentPrinterDisconnects();

private:
    // Returns false when the timer does not fire, when something other than the query goes out, or
    // when polling does not resume, so callers wrap it in QVERIFY.
    bool pollOnce(const QByteArray& query);

    // Borrowed from MainWindow::instance(); the test never deletes it.
    MainWindow* m_window = nullptr;
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void WindowLinkTest::initTestCase()
{
    m_window = &MainWindow::instance();
    QVERIFY(MainWindowFixture::showWindow());
}

void WindowLinkTest::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    // When this check fails, Qt Test skips the test function that init() was preparing.
    QVERIFY(m_fixture->sim.isValid());
}

void WindowLinkTest::cleanup()
{
    // The fixture goes first, so the shell state is reset with the simulated printer already gone.
    m_fixture.reset();
    Globals::resetShellState();
}

// One tick of the poll timer that sends `query`, answered by the printer.
bool WindowLinkTest::pollOnce(const QByteArray& query)
{
    // Emptied first because the comparison below is against everything received, not just the
    // latest line.
    m_fixture->sim.clearReceived();
    if (!PrinterLink::instance().MonitorTimer().fire())
        return false;
    // The match is exact: if the tick sends M114 while the caller named M105, the wait runs out
    // after two seconds and the result is false. Callers therefore have to name the queries in the
    // order the link sends them.
    if (!QTest::qWaitFor([&] { return m_fixture->sim.received() == query + '\n'; }, 2000))
        return false;
    // The printer's "ok" switches polling on again.
    return QTest::qWaitFor([] { return PrinterLink::instance().MonitorTimer().isRunning(); }, 2000);
}

void WindowLinkTest::connectingShowsTheConnectedState()
{
    // Next starts disabled, which shows that the connection is what enables it below.
    QVERIFY(!m_window->NextButton()->isEnabled());
    QVERIFY(m_fixture->connect());
    QCOMPARE(m_fixture->recorder.messages, QStringList { QStringLiteral("Connected!") });
    // The indicator's refresh after the label write gives the full stop.
    QCOMPARE(m_window->ContainerControlStatus1()->StatusLabel()->text(), QStringLiteral("Tarvo connected."));
    QVERIFY(m_window->NextButton()->isEnabled());
    QVERIFY(PrinterLink::instance().MonitorTimer().isRunning());
    QVERIFY(!PrinterLink::instance().TimeoutTimer().isRunning());
}

void WindowLinkTest::pollingFillsTemperaturesAndPositions()
{
    // Extruder at 181 of 220 °C, platform at 60 of 70 °C. The four numbers differ, so a value
    // landing in the wrong widget shows up.
    m_fixture->sim.setTemperatures(181, 220, 60, 70);
    QVERIFY(m_fixture->connect());
    PrinterLink::instance().MonitorTimer().fire(); // the first tick only sets 650 ms
    QCOMPARE(PrinterLink::instance().MonitorTimer().period(), 650);
    QVERIFY(pollOnce("M114"));
    QCOMPARE(m_window->XPosition()->text(), QStringLiteral(".00 X"));
    QVERIFY(pollOnce("M105"));

    BedTemperatureDisplay* heatingBed = m_window->UIStep9()->BedTemperatureDisplay1();
    QCOMPARE(heatingBed->BedTemp()->text(), QStringLiteral("Platform Temperature: 60 °C"));
    QCOMPARE(heatingBed->BedTargetTemp()->text(), QStringLiteral("70 °C"));
    QCOMPARE(heatingBed->BedTempBar()->value(), 60);
    // The bar's upper end follows the reported target, so 60 of 70 leaves it partly filled.
    QCOMPARE(heatingBed->BedTempBar()->maximum(), 70);
    QCOMPARE(m_window->UIStep9()->HeatPlatformButton()->text(),
        QStringLiteral("Heat Build Platform to 70 °C (On)"));
    QCOMPARE(
        m_window->UIStep9()->HeatExtruderButton()->text(), QStringLiteral("Heat Extruder to 220 °C (On)"));
    QCOMPARE(m_window->BedTemperatureControl1()->BedCurrentDisplay()->text(),
        QStringLiteral("Platform: 60 / 70 °C"));
    QCOMPARE(m_window->ExtruderTemperatureControl1()->ExtCurrent()->text(),
        QStringLiteral("Extruder: 181 / 220 °C"));
    QCOMPARE(m_window->BedCurrent()->text(), QStringLiteral("Platform now at 60 °C"));
    QCOMPARE(m_window->T0Current()->text(), QStringLiteral("Extruder now at 181 °C"));
    // The first report stored the target after the temperature: the print
    // gate opens only with the next report.
    QVERIFY(!m_window->PrintUI2()->PrintNowButton()->isEnabled());
    // A position query comes between two temperature queries, so the second report takes two
    // ticks.
    QVERIFY(pollOnce("M114"));
    QVERIFY(pollOnce("M105"));
    QVERIFY(m_window->PrintUI2()->PrintNowButton()->isEnabled());
}

void WindowLinkTest::setButtonsSendTheTargetsAsTyped_data()
{
    QTest::addColumn<bool>("bed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("platform preset") << true << "70" << QByteArray("M140 S70\n");
    QTest::newRow("platform typed") << true << "65" << QByteArray("M140 S65\n");
    QTest::newRow("extruder preset") << false << "245" << QByteArray("M104 S245\n");
    // An empty box is not refused or turned into 0: the command goes out with nothing after the S.
    QTest::newRow("extruder empty") << false << "" << QByteArray("M104 S\n");
}

void WindowLinkTest::setButtonsSendTheTargetsAsTyped()
{
    QFETCH(bool, bed);
    QFETCH(QString, typed);
    QFETCH(QByteArray, sent);
    QVERIFY(m_fixture->connect());
    // Drops what connecting sent, leaving the click's command alone in the buffer.
    m_fixture->sim.clearReceived();
    m_window->MainTabs()->setValue(2);
    scaleableComboBox* box = bed ? m_window->BedTemperatureControl1()->BedSetPoint()
                                 : m_window->ExtruderTemperatureControl1()->ExtSetPoint();
    ScaleablePushButton* set = bed ? m_window->BedTemperatureControl1()->BedSetButton()
                                   : m_window->ExtruderTemperatureControl1()->ExtSetButton();
    box->setEditText(typed);
    QTest::mouseClick(set, Qt::LeftButton);
    QTRY_COMPARE(m_fixture->sim.received(), sent);
    // The window outlives this row, so the first tab is put back for the next one.
    m_window->MainTabs()->setValue(0);
}

void WindowLinkTest::listingFillsTheFileList()
{
    m_fixture->sim.setSdFiles({ { QStringLiteral("TEST.GCO"), 1234 }, { QStringLiteral("CUBE.GCO"), 99 } });
    QVERIFY(m_fixture->connect());
    QVERIFY(Globals::serialWrite(QStringLiteral("M20\n"), 45));
    // The names arrive asynchronously; the list is read once the flag says that the listing is in.
    QTRY_VERIFY(Globals::SDFilesPresent);
    QListWidget* list = m_window->PrintUI1()->SDFileList();
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("TEST.GCO"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("CUBE.GCO"));
}

void WindowLinkTest::silentPrinterDisconnects()
{
    QVERIFY(m_fixture->connect());
    // Silenced only after connecting, which needs the printer's answers.
    m_fixture->sim.setSilent(true);
    QVERIFY(Globals::serialWrite(QStringLiteral("M105\n"), 45));
    // The second argument of serialWrite() is a limit in seconds: 45 becomes a period of 45000 ms.
    // Firing the timer by hand spares the test that wait.
    QCOMPARE(PrinterLink::instance().TimeoutTimer().period(), 45000);
    QVERIFY(PrinterLink::instance().TimeoutTimer().fire());
    // Only the last message is compared, as connecting has already recorded one.
    QCOMPARE(m_fixture->recorder.messages.last(), QStringLiteral("Connection Failed - Timeout!"));
    QCOMPARE(m_window->ContainerControlStatus1()->StatusLabel()->text(),
        QStringLiteral("Tarvo not yet connected."));
    QVERIFY(!PrinterLink::instance().Serial1().isOpen());
    // The one-screen reset leaves Next enabled after a time-out.
    QVERIFY(m_window->NextButton()->isEnabled());
}

QTEST_MAIN(WindowLinkTest)
#include "tst_windowlink.moc"
