/*
 * Calls the setters of Globals directly and checks the values they keep and the calls that reach
 * the recording view. No reply line is parsed here; these are the setters that a printer's report
 * ends up in once it has been read. A new LinkFixture gives a test an empty call list, and a test
 * with several steps clears that list between them, so that a comparison covers one step. Where a
 * whole list is compared, an extra, dropped or reordered refresh fails the test.
 */
#include "support/LinkTestSupport.h"

#include <QTest>
#include <cmath>
#include <limits>

using Item = LinkView::Item;

class TestPrinterState : public QObject {
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<LinkFixture>(); }
    // Destroys the fixture before the next init builds one. The assignment in init alone would
    // build the new fixture while the old one still lives.
    void cleanup() { f.reset(); }

    void heatButtonCaptions_data();
    void heatButtonCaptions();
    void bedCurrentRefreshesDisplaysThenLabel();
    void extruderCurrentRefreshesTheChangeFilamentWindowOnlyWhileOpen();
    void temperatureGate_data();
    void temperatureGate();
    void secondExtruder();
    void positionLabels_data();
    void positionLabels();
    void sdCountsAreStoredAsInt32_data();
    void sdCountsAreStoredAsInt32();
    void firstProgressReportWakesTheStatusLabel();
    void progressBarValue_data();
    void progressBarValue();

private:
    std::unique_ptr<LinkFixture> f;
};

void TestPrinterState::heatButtonCaptions_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("extruder");
    // The caption says On from a target of 1 and Off for 0 and -1. The degrees in it do not follow
    // the target: 1 still reads 70 and 220 °C.
    QTest::newRow("-1") << -1 << "Heat Build Platform to 70 °C (Off)"
                        << "Heat Extruder to 220 °C (Off)";
    QTest::newRow("0") << 0 << "Heat Build Platform to 70 °C (Off)"
                       << "Heat Extruder to 220 °C (Off)";
    QTest::newRow("1") << 1 << "Heat Build Platform to 70 °C (On)"
                       << "Heat Extruder to 220 °C (On)";
    QTest::newRow("70") << 70 << "Heat Build Platform to 70 °C (On)"
                        << "Heat Extruder to 220 °C (On)";
}

void TestPrinterState::heatButtonCaptions()
{
    QFETCH(int, target);
    QFETCH(QString, platform);
    QFETCH(QString, extruder);
    Globals::setBedSet(target);
    QCOMPARE(f->view.calls, QStringList { "text HeatPlatformButton=" + platform });
    f->view.calls.clear();
    Globals::setT0Set(target);
    // A new extruder target redraws two displays before the caption, while the bed's target above
    // touched its caption alone.
    QCOMPARE(f->view.calls,
        (QStringList {
            "display HeatingExtruder", "display PrintExtruder", "text HeatExtruderButton=" + extruder }));
    QCOMPARE(Globals::BedSet(), target);
    QCOMPARE(Globals::T0Set(), target);
}

void TestPrinterState::bedCurrentRefreshesDisplaysThenLabel()
{
    Globals::setBedCurrent(-5);
    // For the bed the displays come before the label; the extruder test below expects its label
    // first.
    QCOMPARE(f->view.calls,
        (QStringList {
            "display HeatingBed", "display PrintBed", "text BedCurrentLabel=Platform now at -5 °C" }));
    QCOMPARE(Globals::BedCurrent(), -5);
    QCOMPARE(Globals::mBedCurrent, -5.0);
}

void TestPrinterState::extruderCurrentRefreshesTheChangeFilamentWindowOnlyWhileOpen()
{
    Globals::setT0Current(25);
    QCOMPARE(f->view.calls,
        (QStringList { "text T0CurrentLabel=Extruder now at 25 °C", "display HeatingExtruder",
            "display PrintExtruder" }));
    f->view.calls.clear();
    Globals::changeFilamentWindowVisible = true;
    Globals::setT0Current(26);
    // The display of this window comes after the three refreshes checked above, so looking at the
    // last call is enough.
    QCOMPARE(f->view.calls.last(), QString("display ChangeFilamentExtruder"));
}

void TestPrinterState::temperatureGate_data()
{
    addTemperatureGateRows();
}

void TestPrinterState::temperatureGate()
{
    QFETCH(int, target);
    QFETCH(int, current);
    QFETCH(bool, printing);
    QFETCH(bool, opens);
    // Written to the field, not through setT0Set, whose displays and caption would be recorded as
    // well and shift the calls counted below.
    Globals::mT0Set = target;
    Globals::flagPrinting = printing;
    Globals::setT0Current(current);
    const QStringList gate { "enabled PrintNowButton=1", "enabled NextButton=1" };
    // The first three calls are the label and the two displays of setT0Current. What follows is
    // the gate: both buttons enabled, or an empty list when it stays shut.
    QCOMPARE(f->view.calls.mid(3), opens ? gate : QStringList());
}

void TestPrinterState::secondExtruder()
{
    // A reading of 0 while no second extruder is known changes nothing. The 25 that follows makes
    // it present and enables its three items; the later 30 finds them enabled and writes the text
    // alone.
    Globals::setT1Current(0);
    QVERIFY(f->view.calls.isEmpty());
    QVERIFY(!Globals::T1Present());

    Globals::setT1Current(25);
    QCOMPARE(f->view.calls,
        (QStringList { "enabled T1CurrentLabel=1", "enabled T1SetPoint=1", "enabled T1Label=1",
            "text T1CurrentLabel=Extruder 2 now 25 °C" }));
    QVERIFY(Globals::T1Present());

    f->view.calls.clear();
    Globals::setT1Current(30);
    QCOMPARE(f->view.calls, QStringList { "text T1CurrentLabel=Extruder 2 now 30 °C" });

    f->view.calls.clear();
    Globals::setT1Set(200);
    QVERIFY(f->view.calls.isEmpty());
    QCOMPARE(Globals::mT1Set, 200);
}

void TestPrinterState::positionLabels_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Values between -1 and 1 lose the zero before the point and keep two decimals, so 0.5 gives
    // .50.
    QTest::newRow("0") << 0.0 << ".00";
    QTest::newRow("0.5") << 0.5 << ".50";
    QTest::newRow("12.5") << 12.5 << "12.50";
    QTest::newRow("-1.5") << -1.5 << "-1.50";
    QTest::newRow("1234") << 1234.0 << "1234.00";
}

void TestPrinterState::positionLabels()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    Globals::setXPosition(value);
    Globals::setYPosition(value);
    Globals::setZPosition(value);
    Globals::setEPosition(value);
    // Four setters ran but three texts are expected: E is stored without a label.
    QCOMPARE(f->view.calls,
        (QStringList { "text XPositionLabel=" + text + " X", "text YPositionLabel=" + text + " Y",
            "text ZPositionLabel=" + text + " Z" }));
    QCOMPARE(Globals::XPosition(), value);
    QCOMPARE(Globals::YPosition(), value);
    QCOMPARE(Globals::ZPosition(), value);
    QCOMPARE(Globals::EPosition(), value);
}

void TestPrinterState::sdCountsAreStoredAsInt32_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("stored");
    QTest::newRow("whole") << 150.0 << 150.0;
    // Fractions go to the nearest whole number, 2.6 to 3; 1e12 is held at 2147483647 and NaN
    // becomes 0.
    QTest::newRow("fraction") << 2.6 << 3.0;
    QTest::newRow("beyond Int32") << 1e12 << double(std::numeric_limits<int>::max());
    QTest::newRow("NaN") << std::nan("") << 0.0;
}

void TestPrinterState::sdCountsAreStoredAsInt32()
{
    QFETCH(double, value);
    QFETCH(double, stored);
    Globals::setSDPrintState(value);
    Globals::setSDPrintSize(value);
    QCOMPARE(Globals::SDPrintState(), stored);
    QCOMPARE(Globals::SDPrintSize(), stored);
    QVERIFY(f->view.calls.isEmpty());
}

void TestPrinterState::firstProgressReportWakesTheStatusLabel()
{
    Globals::setSDPrintPercent(10);
    QCOMPARE(f->view.calls,
        (QStringList { "enabled PrintingBar=1", "bar PrintingBar=10", "enabled PrintingStatus=1",
            "color PrintingStatus=000000", "invalidate MainWindow", "invalidate PrintUI2" }));
    f->view.calls.clear();
    Globals::setSDPrintPercent(20);
    // The status label is awake by now, so the second report refreshes the bar alone.
    QCOMPARE(f->view.calls, (QStringList { "enabled PrintingBar=1", "bar PrintingBar=20" }));
}

void TestPrinterState::progressBarValue_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("bar");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("fraction") << 42.6 << 43;
    QTest::newRow("NaN") << std::nan("") << 0;
    // Infinity gives 0 like NaN, in contrast to the finite 150, which is held at 100.
    QTest::newRow("+inf") << inf << 0;
    QTest::newRow("-inf") << -inf << 0;
    QTest::newRow("above 100") << 150.0 << 100;
    QTest::newRow("below 0") << -5.0 << 0;
}

void TestPrinterState::progressBarValue()
{
    QFETCH(double, percent);
    QFETCH(int, bar);
    Globals::setSDPrintPercent(percent);
    // The default of -1 tells a bar that was not set from one set to 0.
    QCOMPARE(f->view.barValues.value(Item::PrintingBar, -1), bar);
}

QTEST_GUILESS_MAIN(TestPrinterState)
#include "tst_printerstate.moc"
