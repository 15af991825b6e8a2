#include "e2e/FirstRun.h"
#include "pages/getstarted/ContainerControl10.h"
#include "pages/getstarted/ContainerControl9.h"
#include "pages/print/PrintContainer1.h"
#include "pages/print/PrintContainer2.h"
#include "pages/print/PrintContainer3.h"
#include "pages/print/PrintContainerFull.h"
#include "pages/print/PrintContainerSimple.h"
#include "pages/print/PrintState.h"
#include "ui/kit/scaleableListBox.h"
#include "ui/kit/scaleableProgressBar.h"
#include "ui/widgets/BedTemperatureDisplay.h"
#include "ui/widgets/ExtruderTemperatureDisplay.h"

using namespace e2e;

namespace {

// What the printer received from the link over the whole run, the poll's
// queries taken out (see StatusPoll), in order.
const QStringList expectedStream = {
    // The quick check: its first click only explains, the next three bring
    // the nozzle to the three positions, the last homes and frees the motors.
    QStringLiteral("G28"),
    QStringLiteral("G1 F2000 X205 Y125"),
    QStringLiteral("G1 F1500 Z1"),
    QStringLiteral("G1 F1500 X195 Y125"),
    QStringLiteral("G1 F1500 Z2"),
    QStringLiteral("G1 F2000 X20 Y220"),
    QStringLiteral("G1 F1500 Z0.2"),
    QStringLiteral("G1 F1500 Z2"),
    QStringLiteral("G1 F2000 X20 Y20"),
    QStringLiteral("G1 F1500 Z-0.05"),
    QStringLiteral("G28"),
    QStringLiteral("M84"),
    // Heating: the platform, then the extruder.
    QStringLiteral("M140 S70"),
    QStringLiteral("M104 T0 S220"),
    // Loading filament: one "EXTRUDE 50 mm", a relative move and the
    // position query that follows every move.
    QStringLiteral("G91"),
    QStringLiteral("G1 F250 E50"),
    QStringLiteral("G90"),
    QStringLiteral("M114"),
    // The Print tab lists the card; the file is chosen, then printed.
    QStringLiteral("M20"),
    QStringLiteral("M23 bracelet.g"),
    QStringLiteral("M24"),
};

// The sizes make the print end on the ninth progress report: at 900 of 1000
// bytes the link counts it as done.
constexpr int braceletSize = 1000;
constexpr int bytesPerReport = 100;
// The extruder warms by this much per temperature report.
constexpr double degreesPerReport = 40;

QStringList rows(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

} // namespace

// A new owner's first run through the real main window and the real serial
// port, against the simulated printer: from the welcome page through the USB
// connection, the quick level check, heating and loading filament to the
// first test print on the Print tab and its finished page.
class FirstPrintTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void newOwnerGoesFromWelcomeToAFinishedFirstPrint();

private:
    void passQuickCheck();
    void heat();
    void loadFilament();
    void chooseTheFirstPrint();
    void printToTheEnd();
    void checkWholeStream();

    static void expectConnected();

    std::unique_ptr<FirstRun> m_run;
};

void FirstPrintTest::initTestCase()
{
    m_run = std::make_unique<FirstRun>();
    m_run->printer.setSdFiles(
        { { QStringLiteral("BRACELET.G"), braceletSize }, { QStringLiteral("CUBE.G"), 52000 } });
    m_run->printer.setHeatingStep(degreesPerReport);
    m_run->printer.setPrintStep(bytesPerReport);
    m_run->start();
}

void FirstPrintTest::cleanupTestCase()
{
    m_run.reset();
}

void FirstPrintTest::expectConnected()
{
    QVERIFY(Globals::flagCommPortReady());
    QCOMPARE(FirstRun::statusText(), connected);
}

void FirstPrintTest::newOwnerGoesFromWelcomeToAFinishedFirstPrint()
{
    FLOW_STEP(m_run->connectThroughGetStarted());
    FLOW_STEP(m_run->openQuickCheck());
    FLOW_STEP(passQuickCheck());
    FLOW_STEP(heat());
    FLOW_STEP(loadFilament());
    FLOW_STEP(chooseTheFirstPrint());
    FLOW_STEP(printToTheEnd());
    FLOW_STEP(checkWholeStream());
}

void FirstPrintTest::passQuickCheck()
{
    MainWindow& w = FirstRun::window();
    SimpleLevelCheck& check = *w.SimpleLevelCheck1();

    struct Click {
        int page;
        const char* caption;
    };
    const Click clicks[] = {
        { 1, "Check First Position" },
        { 2, "Yes" },
        { 3, "Yes" },
        { 4, "Yes - Start Printing" },
    };
    for (const Click& expected : clicks) {
        FLOW_STEP(FirstRun::click(check.BevelButton1()));
        QCOMPARE(check.PagePanel1()->value(), expected.page);
        QCOMPARE(check.BevelButton1()->text(), QString::fromUtf8(expected.caption));
        QVERIFY(check.FailButton()->isEnabled());
        FLOW_STEP(FirstRun::expectStep(4, quickCheckPage, false));
        // The poll goes on while the user checks with the feeler gauge.
        QVERIFY(m_run->poll.tick());
    }
    // The position reports follow the nozzle: it stands at the third position.
    QVERIFY(m_run->poll.ask(QStringLiteral("M114")));
    QCOMPARE(w.XPosition()->text(), QStringLiteral("20.00 X"));
    QCOMPARE(w.YPosition()->text(), QStringLiteral("20.00 Y"));
    QCOMPARE(w.ZPosition()->text(), QStringLiteral("-.05 Z"));

    // "Yes - Start Printing": the check is complete and the flow moves on to
    // heating, where Next waits for the extruder.
    FLOW_STEP(FirstRun::click(check.BevelButton1()));
    QCOMPARE(check.BevelButton1()->text(), QStringLiteral("Check Complete"));
    QVERIFY(!check.BevelButton1()->isEnabled());
    FLOW_STEP(FirstRun::expectStep(6, heatingPage, false));
    QVERIFY(w.UIStep9()->isVisible());
    QCOMPARE(w.Step6()->textColor(), QColor(Qt::black));
    FLOW_STEP(expectConnected());
}

void FirstPrintTest::heat()
{
    MainWindow& w = FirstRun::window();
    ContainerControl9& page = *w.UIStep9();
    StatusPoll& poll = m_run->poll;
    QCOMPARE(page.HeatPlatformButton()->text(), QStringLiteral("Heat Build Platform to 70 °C (Off)"));
    QCOMPARE(page.HeatExtruderButton()->text(), QStringLiteral("Heat Extruder to 220 °C (Off)"));
    QVERIFY(!page.HeatExtruderButton()->isEnabled());

    // The platform first: the extruder's button opens and becomes the
    // default.
    FLOW_STEP(FirstRun::click(page.HeatPlatformButton()));
    QVERIFY(page.HeatExtruderButton()->isEnabled());
    QVERIFY(page.HeatExtruderButton()->isDefault());
    QVERIFY(!page.HeatPlatformButton()->isDefault());
    QVERIFY(poll.ask(QStringLiteral("M105")));
    QCOMPARE(page.HeatPlatformButton()->text(), QStringLiteral("Heat Build Platform to 70 °C (On)"));
    QCOMPARE(page.HeatExtruderButton()->text(), QStringLiteral("Heat Extruder to 220 °C (Off)"));
    QVERIFY(!w.NextButton()->isEnabled());

    FLOW_STEP(FirstRun::click(page.HeatExtruderButton()));
    QVERIFY(!w.NextButton()->isEnabled());

    // The printer heats up report by report; Next stays shut until the
    // extruder is above four fifths of its 220 °C.
    int reports = 0;
    while (!w.NextButton()->isEnabled()) {
        QVERIFY(poll.ask(QStringLiteral("M105")));
        ++reports;
        QVERIFY2(reports < 20, "the extruder never got hot enough");
        QCOMPARE(page.HeatExtruderButton()->text(), QStringLiteral("Heat Extruder to 220 °C (On)"));
        QCOMPARE(page.ExtruderTemperatureDisplay1()->ExtruderTemp()->text(),
            QStringLiteral("Extruder Temperature: ") + QString::number(Globals::T0Current())
                + QStringLiteral(" °C"));
        if (Globals::T0Current() <= 176)
            QVERIFY(!w.NextButton()->isEnabled());
    }
    // 60, 100, 140, 180 °C: the fourth report opens the way.
    QCOMPARE(reports, 4);
    QCOMPARE(Globals::T0Current(), 180);
    QCOMPARE(Globals::T0Set(), 220);
    QCOMPARE(Globals::BedCurrent(), 70);
    QCOMPARE(page.ExtruderTemperatureDisplay1()->ExtruderTemp()->text(),
        QStringLiteral("Extruder Temperature: 180 °C"));
    QCOMPARE(page.ExtruderTemperatureDisplay1()->ExtruderTargetTemp()->text(), QStringLiteral("220 °C"));
    FLOW_STEP(FirstRun::expectStep(6, heatingPage, true));
    FLOW_STEP(expectConnected());
}

void FirstPrintTest::loadFilament()
{
    MainWindow& w = FirstRun::window();
    FLOW_STEP(FirstRun::clickNext());
    FLOW_STEP(FirstRun::expectStep(7, loadFilamentPage, true));
    ContainerControl10& page = *w.UIStep10();
    QVERIFY(page.isVisible());
    QCOMPARE(page.BevelButton1()->text(), QStringLiteral("EXTRUDE 50 mm"));
    QCOMPARE(w.Step6()->textColor(), QColor(Qt::black));

    FLOW_STEP(FirstRun::click(page.BevelButton1()));
    // The move's own position query answers with the filament fed.
    QVERIFY(QTest::qWaitFor([] { return Globals::EPosition() == 50; }, patience));
    FLOW_STEP(FirstRun::expectStep(7, loadFilamentPage, true));
    QVERIFY(m_run->poll.tick());
    FLOW_STEP(expectConnected());
}

void FirstPrintTest::chooseTheFirstPrint()
{
    MainWindow& w = FirstRun::window();
    PrintContainer1& chooser = *w.PrintUI1();
    PrintContainer2& progress = *w.PrintUI2();

    // Next on the last step hands over to the Print tab, which lists the
    // printer's card.
    FLOW_STEP(FirstRun::clickNext());
    QCOMPARE(w.MainTabs()->value(), 1);
    QCOMPARE(Globals::gStep, 7);
    QVERIFY(chooser.isVisible());
    QVERIFY(chooser.PrintUISimple()->isVisible());
    QVERIFY(!chooser.PrintUIFull()->isVisible());
    QVERIFY(!chooser.FullControlsCheckbox()->isChecked());
    QVERIFY(!progress.isVisible());
    QVERIFY(!w.PrintContainer1()->isVisible());
    QCOMPARE(chooser.PrintUISimple()->Label1()->text(), QStringLiteral("First Test Print"));
    QCOMPARE(chooser.PrintUISimple()->FirstPrintLabel()->text(),
        QStringLiteral("These are the G-code files on your Tarvo’s removable SD card.  Choose BRACELET.G."));
    QVERIFY(QTest::qWaitFor([] { return Globals::SDFilesPresent; }, patience));
    QCOMPARE(
        rows(chooser.SDFileList()), (QStringList { QStringLiteral("BRACELET.G"), QStringLiteral("CUBE.G") }));
    QVERIFY(!chooser.PrintButton()->isEnabled());

    // "Is the filament loaded into the extruder?" Yes.
    FLOW_STEP(FirstRun::clickBox(chooser.PrintUISimple()->LoadedYesCheck()));
    QVERIFY(chooser.PrintButton()->isEnabled());
    QCOMPARE(chooser.PrintButton()->text(), QStringLiteral("Prepare Print >"));

    QListWidget* list = chooser.SDFileList();
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    QCOMPARE(list->currentRow(), 0);
    FLOW_STEP(FirstRun::click(chooser.PrintButton()));
    QVERIFY(!chooser.isVisible());
    QVERIFY(progress.isVisible());
    QCOMPARE(Globals::SDFilePrinting, QStringLiteral("bracelet.g"));
    QVERIFY(Globals::MonitorSD);
    QCOMPARE(progress.PrintingStatus()->text(), QStringLiteral("Printing Progress"));
    QVERIFY(progress.CancelPrintButton()->isVisible() && progress.CancelPrintButton()->isEnabled());
    QVERIFY(!progress.PrintDoneButton()->isVisible());
    // The extruder is hot already, yet "Print Now" waits for the next report.
    QVERIFY(!progress.PrintNowButton()->isEnabled());

    QVERIFY(m_run->poll.ask(QStringLiteral("M105")));
    QVERIFY(progress.PrintNowButton()->isEnabled());
    QCOMPARE(progress.ExtruderTemperatureDisplay1()->ExtruderTemp()->text(),
        QStringLiteral("Extruder Temperature: 220 °C"));
    FLOW_STEP(FirstRun::click(progress.PrintNowButton()));
    QVERIFY(!progress.PrintNowButton()->isEnabled());
    QVERIFY(progress.CancelPrintButton()->isEnabled());
    QVERIFY(Globals::flagPrinting);
    FLOW_STEP(expectConnected());
}

void FirstPrintTest::printToTheEnd()
{
    MainWindow& w = FirstRun::window();
    PrintContainer2& progress = *w.PrintUI2();
    PrintContainer3& finished = *w.PrintContainer1();
    StatusPoll& poll = m_run->poll;

    // Each progress report advances the bar, up to the report that ends the
    // print.
    int reports = 0;
    while (Globals::flagPrinting) {
        QVERIFY(poll.ask(QStringLiteral("M27")));
        ++reports;
        QVERIFY2(reports < 20, "the print never ended");
        QCOMPARE(progress.PrintingBar()->value(), reports * bytesPerReport * 100 / braceletSize);
        QVERIFY(progress.PrintingBar()->isEnabled());
        QCOMPARE(progress.PrintingStatus()->text(), QStringLiteral("Printing Progress"));
        QCOMPARE(progress.isVisible(), Globals::flagPrinting);
    }
    QCOMPARE(reports, (braceletSize - 100) / bytesPerReport);

    // The finished page, on the Print tab.
    QCOMPARE(w.MainTabs()->value(), 1);
    QVERIFY(finished.isVisible());
    QVERIFY(!w.PrintUI1()->isVisible());
    QVERIFY(!progress.isVisible());
    QVERIFY(!Globals::MonitorSD);
    QVERIFY(finished.Label1()->text().startsWith(
        QStringLiteral("Congratulations, you have finished your first print!\n\n")));
    QVERIFY(finished.PrintDoneButton()->isEnabled());
    QVERIFY(finished.RetryPrint()->isEnabled());
    QVERIFY(finished.PrintSomethingElse()->isEnabled());

    // The poll stops asking for progress.
    for (int tick = 0; tick < 3; ++tick)
        QVERIFY(poll.tick());
    QVERIFY(!poll.queries().mid(poll.queries().size() - 3).contains(QStringLiteral("M27")));
    FLOW_STEP(expectConnected());
}

void FirstPrintTest::checkWholeStream()
{
    const StatusPoll& poll = m_run->poll;
    // The log recorded the run whole (its ring never went round).
    QVERIFY(Globals::logArray.size() < Globals::logArrayMaxSize);
    QVERIFY(m_run->wireMatchesLog());
    for (const QString& query : poll.queries())
        QVERIFY2(
            query == QLatin1String("M114") || query == QLatin1String("M105") || query == QLatin1String("M27"),
            qPrintable(query));
    QCOMPARE(poll.withoutQueries(m_run->printer.receivedLines()), expectedStream);
    // Nothing went wrong on the way: no message, no window in front.
    QCOMPARE(m_run->recorder.messages, QStringList());
    QVERIFY(m_run->recorder.modals.isEmpty());
}

QTEST_MAIN(FirstPrintTest)
#include "tst_firstprint.moc"
