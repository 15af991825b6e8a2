/*
 * Compares the one main window of the program with a table of design values, then checks its tabs,
 * pages, fitted segments, combo rows, serial settings, maximising and quitting. initTestCase shows
 * the window once and the later cases work on that same object, so what one case changes the next
 * one would find. Controls are looked up by name through the window, and the design rows are named
 * after them for that purpose. cleanup turns both panels back to their first page after a case.
 * The case that maximises brings the window back to 720 by 540 itself, and the closing case has to
 * stay last because it ends the application's event loop.
 */
#include "app/App.h"
#include "app/MainWindow.h"
#include "link/PrinterLink.h"
#include "link/SerialPort.h"
#include "sim/FreePseudoTerminal.h"
#include "support/CountingButton.h"
#include "support/DesignRow.h"
#include "support/MainWindowFixture.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleableObject.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableComboBox.h"
#include "ui/kit/scaleableGroupBox.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableSegmentedControl.h"
#include "ui/kit/scaleableTabPanel.h"
#include "ui/kit/scaleableTextField.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <termios.h>
#include <unistd.h>

namespace {

// The window's own window-level controls have no host object.
const QString onWindow;
// The text colours of the label rows. Rows of other classes pass an invalid QColor(), which the
// row helper leaves unused.
const QColor black(0, 0, 0);
const QColor grey(127, 127, 127);
const QColor orange(255, 98, 0);
const QColor blue(0, 0, 204);

// Bit flags, so one row can carry several: Bold | Centred is 1 | 4 = 5, and masking 5 with
// Underline gives 0. Or-ing two of these values yields an int, which is why the row helper takes
// its style as int and not as Style.
enum Style { Plain = 0, Bold = 1, Underline = 2, Centred = 4, DefaultButton = 8 };

// Counts the resize events of the object it is installed on. The maximising case turns that number
// into the passes it expects, because the window system decides how many resizes come.
class ResizeCounter : public QObject {
public:
    int resizes = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            ++resizes;
        // False passes the event on to the watched object; true would swallow the resize and the
        // content would not react to it.
        return false;
    }
};

} // namespace

// Qt Test runs these private slots in the order they are declared, and a slot ending in _data
// fills the table for the slot of the same name without that ending. Moving a declaration
// therefore changes the order of the run.
class MainWindowDesignTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs after every row of a table, not just once per test function, and also after a row that
    // failed.
    void cleanup();

    void memberHasItsDesignValues_data();
    void memberHasItsDesignValues();
    void tabPanelHasThreePages();
    void pagePanelHasTwentyFourPages();
    void segmentedControlsAreFittedToTheirSegments_data();
    void segmentedControlsAreFittedToTheirSegments();
    void comboBoxesOfferTheirRowsWithNoneChosen_data();
    void comboBoxesOfferTheirRowsWithNoneChosen();
    void serialPortHasItsDesignSettings();
    void maximisingRunsTwoPasses();
    // Quits the application: runs last.
    void closingTheWindowQuits_data();
    void closingTheWindowQuits();

private:
    // One for the whole program, alive while the window is built.
    MainWindowFixture m_fixture;
    // Borrowed from MainWindow::instance() in initTestCase and not deleted here; null until then.
    MainWindow* m_window = nullptr;
};

// The text size is set before this case asks for the window, so the window meets 12 from then on.
// If a check in here fails, Qt Test runs none of the test functions, so they need not test
// m_window for null.
void MainWindowDesignTest::initTestCase()
{
    App::AppTargetTextSize = 12;
    m_window = &MainWindow::instance();
    QVERIFY(MainWindowFixture::showWindow());
    // The design rows hold pixel places for a window of exactly this size. At another scale nearly
    // every geometry would differ, so the size is settled before the rows are compared.
    QCOMPARE(m_window->Width(), 720);
    QCOMPARE(m_window->Height(), 540);
}

// The design case turns PagePanel1 and MainTabs to the page of the control under test. Without
// this step the next case would begin there, and the two panel cases, which expect value 0, would
// depend on what ran before them.
void MainWindowDesignTest::cleanup()
{
    m_window->PagePanel1()->setValue(0);
    m_window->MainTabs()->setValue(0);
}

void MainWindowDesignTest::memberHasItsDesignValues_data()
{
    // The types and order of these three columns must match the values streamed in at the end of
    // the row helper: design, then host, then page.
    QTest::addColumn<DesignRow>("design");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("hostPage");

    // Every control lies in the window's coordinates, whatever its host; its
    // own visible and enabled switches as designed.
    const auto row
        = [](const char* name, const char* className, QRect place, const QString& text, bool visible,
              bool enabled, QColor textColor, int style, const QString& host, int hostPage) {
              // Bold, underline and default button are set for whatever class the row names. For
              // Underline | Centred, which is 6, the masks give 0 for Bold, 2 for Underline and 0
              // for DefaultButton, so just the underline is switched on. Colour and alignment are
              // left out of a row unless it describes a ScaleableLabel.
              DesignRow design = DesignRow::of(className, place, text, visible, enabled)
                                     .bold(style & Bold)
                                     .underline(style & Underline)
                                     .defaultButton(style & DefaultButton);
              // The designed colour; a disabled label draws in the platform's.
              if (QLatin1String(className) == QLatin1String("ScaleableLabel"))
                  design = design.designedTextColor(textColor).horizontalAlignment(
                      style & Centred ? Qt::AlignHCenter : Qt::AlignLeft);
              // The row's name doubles as the key of the lookup in the test, so it has to be the
              // control's name letter for letter.
              QTest::newRow(name) << design << host << hostPage;
          };
    const QString none;
    // These host names are themselves names of rows in this table. The test resolves them through
    // the same lookup as the controls, so a renamed panel or group must be renamed here too.
    const QString tabs = QStringLiteral("MainTabs");
    const QString pages = QStringLiteral("PagePanel1");
    const QString motion = QStringLiteral("MotionGroup");
    const QString temp = QStringLiteral("TempGroup");
    const QString extrude = QStringLiteral("ExtrudeGroup");
    const QString utilities = QStringLiteral("GroupBox1");
    // The place shared by the pages of PagePanel1. It starts at the panel's corner and is 20
    // shorter than the panel: 48 + 400 = 448, exactly where NextButton and BackButton begin.
    const QRect stepPage(186, 48, 510, 400);
    const QRect printPage(20, 53, 680, 425);

    // clang-format off
    row("MainTabs", "scaleableTabPanel", QRect(20, 20, 680, 468), none, true, true, QColor(), Plain, onWindow, 0);

    row("Step1", "ScaleableLabel", QRect(40, 48, 150, 20), none, true, true, grey, Plain, tabs, 0);
    row("Step2", "ScaleableLabel", QRect(40, 58, 150, 20), "1. Connect", true, true, grey, Plain, tabs, 0);
    row("Step4", "ScaleableLabel", QRect(40, 78, 150, 20), "2. Check Platform", true, true, grey, Plain, tabs, 0);
    row("Step6", "ScaleableLabel", QRect(40, 98, 150, 20), "3. Load Filament", true, true, grey, Plain, tabs, 0);
    row("Step99", "ScaleableLabel", QRect(40, 118, 150, 20), "4. Print", true, true, grey, Plain, tabs, 0);
    // Visible and enabled are independent switches. NextButton starts shown but disabled,
    // BackButton hidden but enabled, so swapping the two flags in a row describes another design.
    row("NextButton", "ScaleablePushButton", QRect(580, 448, 100, 20), "Next >", true, false, QColor(), DefaultButton, tabs, 0);
    row("BackButton", "ScaleablePushButton", QRect(468, 448, 100, 20), "< Back", false, true, QColor(), Plain, tabs, 0);
    row("GetStartedSeparator", "scaleableSeparator", QRect(186, 58, 4, 410), none, true, true, QColor(), Plain, tabs, 0);
    row("PagePanel1", "scaleablePagePanel", QRect(186, 48, 510, 420), none, true, true, QColor(), Plain, tabs, 0);

    // Host pages count from 0 in a panel of 24, so 23 is the highest number possible. Pages 1, 2
    // and 10 to 18 have no control in this table.
    row("UIStep1", "ContainerControl1", stepPage, none, true, true, QColor(), Plain, pages, 0);
    row("UIStep2", "ContainerControl31", stepPage, none, true, true, QColor(), Plain, pages, 3);
    row("UIStep3", "ContainerControl32", stepPage, none, true, true, QColor(), Plain, pages, 4);
    row("OneScreenIntro1", "OneScreenIntro", stepPage, none, true, true, QColor(), Plain, pages, 5);
    row("OneScreen1", "OneScreen", stepPage, none, true, true, QColor(), Plain, pages, 6);
    row("UIStep9", "ContainerControl9", stepPage, none, true, true, QColor(), Plain, pages, 7);
    row("UIStep10", "ContainerControl10", stepPage, none, true, true, QColor(), Plain, pages, 8);
    row("SimpleLevelCheck1", "SimpleLevelCheck", stepPage, none, true, true, QColor(), Plain, pages, 9);
    // Pages 19, 20 and 21 each hold two forms in the same place. The second of each pair is
    // designed hidden, so turning to the page must show the first one alone.
    row("UIStep4", "FourCorner1Feeler", stepPage, none, true, true, QColor(), Plain, pages, 19);
    row("FourCorner1FeelerVask1", "FourCorner1FeelerVask", stepPage, none, false, true, QColor(), Plain, pages, 19);
    row("UIStep5", "FourCorner2Feeler", stepPage, none, true, true, QColor(), Plain, pages, 20);
    row("FourCorner2FeelerVask1", "FourCorner2FeelerVask", stepPage, none, false, true, QColor(), Plain, pages, 20);
    row("UIStep6", "FourCorner3Feeler", stepPage, none, true, true, QColor(), Plain, pages, 21);
    row("FourCorner3FeelerVask1", "FourCorner3FeelerVask", stepPage, none, false, true, QColor(), Plain, pages, 21);
    row("UIStep7", "ContainerControl7Feeler", stepPage, none, true, true, QColor(), Plain, pages, 22);
    row("UIStep8", "ContainerControl8Feeler", stepPage, none, true, true, QColor(), Plain, pages, 23);

    // Three forms lie on top of each other on tab 1, and PrintUI1 is the one designed visible.
    row("PrintUI1", "PrintContainer1", printPage, none, true, true, QColor(), Plain, tabs, 1);
    row("PrintUI2", "PrintContainer2", printPage, none, false, true, QColor(), Plain, tabs, 1);
    row("PrintContainer1", "PrintContainer3", printPage, none, false, true, QColor(), Plain, tabs, 1);

    row("MotionGroup", "scaleableGroupBox", QRect(40, 58, 640, 222), "Position Control", true, true, QColor(), Plain, tabs, 2);
    row("TempGroup", "scaleableGroupBox", QRect(40, 292, 314, 176), "Temperature Control", true, true, QColor(), Plain, tabs, 2);
    row("ExtrudeGroup", "scaleableGroupBox", QRect(366, 292, 140, 176), "Filament Control", true, true, QColor(), Plain, tabs, 2);
    row("GroupBox1", "scaleableGroupBox", QRect(518, 292, 162, 176), "Utilities", true, true, QColor(), Plain, tabs, 2);

    // A group box has no pages, so controls inside one carry host page 0. Their tab comes from the
    // group's own row: Label6 leads to MotionGroup, which stands on page 2 of MainTabs.
    row("Label6", "ScaleableLabel", QRect(60, 94, 40, 20), "Move", true, true, black, Bold, motion, 0);
    // Designed 250 wide, then fitted to its four segments of 58.
    row("IncrementControl", "scaleableSegmentedControl", QRect(112, 94, 4 * 58, 24), none, true, true, QColor(), Plain, motion, 0);
    row("Label7", "ScaleableLabel", QRect(436, 94, 40, 20), "Home", true, true, black, Plain, motion, 0);
    row("HomeX", "ScaleablePushButton", QRect(488, 94, 40, 20), "X", true, true, QColor(), Plain, motion, 0);
    row("HomeY", "ScaleablePushButton", QRect(532, 94, 40, 20), "Y", true, true, QColor(), Plain, motion, 0);
    row("HomeZ", "ScaleablePushButton", QRect(576, 94, 40, 20), "Z", true, true, QColor(), Plain, motion, 0);
    row("HomeAll", "ScaleablePushButton", QRect(620, 94, 40, 20), "All", true, true, QColor(), Plain, motion, 0);
    row("CanvasX", "scaleableCanvas", QRect(112, 132, 125, 134), none, true, true, QColor(), Plain, motion, 0);
    row("CanvasY", "scaleableCanvas", QRect(290, 132, 125, 134), none, true, true, QColor(), Plain, motion, 0);
    row("CanvasZ", "scaleableCanvas", QRect(488, 132, 125, 134), none, true, true, QColor(), Plain, motion, 0);
    row("XPosition", "ScaleableLabel", QRect(143, 172, 54, 24), "X", true, true, orange, Bold | Centred, motion, 0);
    row("YPosition", "ScaleableLabel", QRect(391, 198, 54, 24), "Y", true, true, orange, Bold | Centred, motion, 0);
    row("ZPosition", "ScaleableLabel", QRect(587, 198, 54, 24), "Z", true, true, orange, Bold | Centred, motion, 0);
    row("MoveLeft", "scaleableBevelButton", QRect(123, 172, 24, 24), none, true, true, QColor(), Plain, motion, 0);
    row("MoveRight", "scaleableBevelButton", QRect(203, 172, 24, 24), none, true, true, QColor(), Plain, motion, 0);
    row("MoveBack", "scaleableBevelButton", QRect(412, 162, 24, 24), none, true, true, QColor(), Plain, motion, 0);
    row("MoveForward", "scaleableBevelButton", QRect(412, 234, 24, 24), none, true, true, QColor(), Plain, motion, 0);
    row("MoveUp", "scaleableBevelButton", QRect(607, 162, 24, 24), none, true, true, QColor(), Plain, motion, 0);
    row("MoveDown", "scaleableBevelButton", QRect(607, 234, 24, 24), none, true, true, QColor(), Plain, motion, 0);

    // An example of places that are not relative to the host: this control is at 40, 292, the very
    // corner of TempGroup, and not at 0, 0. Its neighbour ends at 200 + 154 = 354, which is the
    // group's right edge at 40 + 314.
    row("BedTemperatureControl1", "BedTemperatureControl", QRect(40, 292, 154, 119), none, true, true, QColor(), Plain, temp, 0);
    row("ExtruderTemperatureControl1", "ExtruderTemperatureControl", QRect(200, 292, 154, 119), none, true, true, QColor(), Plain, temp, 0);
    row("Label3", "ScaleableLabel", QRect(60, 400, 120, 20), "Platform Fan", true, true, black, Plain, temp, 0);
    // Designed 80 wide, then fitted to its two segments of 36.
    row("FanControl", "scaleableSegmentedControl", QRect(60, 424, 2 * 36, 24), none, true, true, QColor(), Plain, temp, 0);
    row("T1Current", "ScaleableLabel", QRect(204, 400, 144, 20), "(No 2nd extruder)", false, false, black, Plain, temp, 0);
    row("T1SetPoint", "scaleableComboBox", QRect(204, 424, 50, 20), none, false, false, QColor(), Plain, temp, 0);
    row("T1Label", "ScaleableLabel", QRect(258, 425, 60, 20), "°C Target", false, true, grey, Plain, temp, 0);

    row("RetractButton", "ScaleablePushButton", QRect(386, 328, 100, 20), "Retract", true, true, QColor(), Plain, extrude, 0);
    row("ExtrudeButton", "ScaleablePushButton", QRect(386, 359, 100, 20), "Extrude", true, true, QColor(), Plain, extrude, 0);
    row("ExtruderManualDistance", "scaleableTextField", QRect(386, 392, 40, 22), "25", true, true, QColor(), Plain, extrude, 0);
    row("Label1", "ScaleableLabel", QRect(434, 393, 52, 20), "mm", true, true, black, Plain, extrude, 0);
    row("ExtruderManualSpeed", "scaleableTextField", QRect(386, 426, 40, 22), "300", true, true, QColor(), Plain, extrude, 0);
    row("Label2", "ScaleableLabel", QRect(434, 427, 52, 20), "mm/min.", true, true, black, Plain, extrude, 0);

    row("CommButton", "ScaleablePushButton", QRect(531, 328, 136, 20), "G-Code...", true, true, QColor(), Plain, utilities, 0);
    row("StopButton", "ScaleablePushButton", QRect(531, 368, 136, 20), "Stop Motors", true, true, QColor(), Plain, utilities, 0);
    row("LevelButton", "ScaleablePushButton", QRect(531, 398, 136, 20), "Level Platform...", true, true, QColor(), Plain, utilities, 0);
    row("StartHeightButton", "ScaleablePushButton", QRect(531, 428, 136, 20), "Starting Height...", true, true, QColor(), Plain, utilities, 0);

    row("ContainerControlStatus1", "StatusContainer", QRect(20, 500, 232, 20), none, true, true, QColor(), Plain, onWindow, 0);
    row("logLabel", "ScaleableLabel", QRect(189, 500, 350, 20), none, true, true, black, Plain, onWindow, 0);
    row("LinkSupport", "ScaleableLabel", QRect(600, 492, 100, 20), "Support Site", true, true, blue, Underline | Centred, onWindow, 0);
    row("LinkVideos", "ScaleableLabel", QRect(600, 510, 100, 20), "Support Videos", true, true, blue, Underline | Centred, onWindow, 0);
    row("Quon", "ScaleablePushButton", QRect(589, 8, 111, 22), "Export Log", false, false, QColor(), DefaultButton, onWindow, 0);
    // This row ends early in the test, since a QPushButton is no ScaleableObject: it has no
    // recorded geometry and no host chain to follow.
    row("PushButton1", "QPushButton", QRect(441, 8, 90, 22), "Taper Gauge", false, false, QColor(), DefaultButton, onWindow, 0);
    // From here on the controls begin at x 738, to the right of the 720 wide window, and they are
    // designed hidden as well.
    row("BedCurrent", "ScaleableLabel", QRect(738, 240, 134, 20), "Platform now _°C", false, false, black, Plain, onWindow, 0);
    row("BedSetPoint", "scaleableComboBox", QRect(738, 264, 50, 20), none, false, false, QColor(), Plain, onWindow, 0);
    row("BedLabel", "ScaleableLabel", QRect(792, 265, 60, 20), "°C Target", false, false, black, Plain, onWindow, 0);
    row("T0Current", "ScaleableLabel", QRect(738, 297, 144, 20), "Extruder now _ °C", false, false, black, Plain, onWindow, 0);
    row("T0SetPoint", "scaleableComboBox", QRect(738, 321, 50, 20), none, false, false, QColor(), Plain, onWindow, 0);
    row("T0Label", "ScaleableLabel", QRect(792, 322, 60, 20), "°C Target", false, false, black, Plain, onWindow, 0);
    // clang-format on
}

// Works in three steps: compare the control with its row, compare the geometry it recorded with
// the one it has, then turn to the page it lives on and see whether it shows. The last step
// changes the panels, which is what cleanup undoes.
void MainWindowDesignTest::memberHasItsDesignValues()
{
    QFETCH(DesignRow, design);
    QFETCH(QString, host);
    QFETCH(int, hostPage);
    MainWindow& window = *m_window;
    // The current row's name selects the control. An object that is not a widget becomes null here
    // and the next check ends the case before it is used.
    auto* widget = qobject_cast<QWidget*>(window.control(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(widget);
    // Even a control with a host is a direct child of the content widget; host and Qt parent are
    // separate relations. This is why its geometry() can be compared with window coordinates.
    QCOMPARE(widget->parentWidget(), window.content());
    // The host is compared as an object, so its name is looked up first and the result cast to the
    // kit's base class.
    VERIFY_DESIGN(widget, design.host(dynamic_cast<kit::ScaleableObject*>(window.control(host)), hostPage));

    const auto* object = dynamic_cast<kit::ScaleableObject*>(widget);
    if (!object) {
        // The one plain platform control of the window.
        return;
    }
    // The design geometry it recorded as the window opened is where it stands.
    QCOMPARE(QRect(object->compiledLeft, object->compiledTop, object->compiledWidth, object->compiledHeight),
        widget->geometry());

    // On its own page a control shows exactly when its own flag says so.
    if (host == QLatin1String("PagePanel1"))
        window.PagePanel1()->setValue(hostPage);
    // Climbs the hosts until it stands on the object placed directly on a tab panel. UIStep4 has
    // PagePanel1 as host, which is no tab panel, so page moves to PagePanel1; its host is MainTabs
    // and the loop stops with host page 0. HomeX stops at MotionGroup with host page 2.
    const kit::ScaleableObject* page = object;
    while (page->host() && !dynamic_cast<const scaleableTabPanel*>(page->host()))
        page = page->host();
    // No host left means the control belongs to no tab, as with logLabel or MainTabs itself, so
    // there is no tab to turn to.
    if (page->host())
        window.MainTabs()->setValue(page->hostPage());
    // Checked in both directions: a control designed hidden has to stay hidden on its own page.
    // isVisible() is also false inside a hidden window, so this relies on the window having been
    // shown at the start.
    QCOMPARE(widget->isVisible(), object->isDesignVisible());
}

void MainWindowDesignTest::tabPanelHasThreePages()
{
    scaleableTabPanel* tabs = m_window->MainTabs();
    // The order of the titles gives the tab numbers used as host pages in the design table: 0 for
    // Get Started, 1 for Print, 2 for Advanced.
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Get Started"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Print"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Advanced"));
    QCOMPARE(tabs->value(), 0);
}

void MainWindowDesignTest::pagePanelHasTwentyFourPages()
{
    scaleablePagePanel* pages = m_window->PagePanel1();
    // The host pages of the design table count on this size; a page taken out in the middle would
    // shift the numbers of those behind it.
    QCOMPARE(pages->pageCount(), 24);
    QCOMPARE(pages->value(), 0);
}

// Titles are listed in segment order, and selected is the index of the chosen segment. For
// IncrementControl index 1 is "1 mm"; FanControl has -1, which equals no index, so neither On nor
// Off may be selected.
void MainWindowDesignTest::segmentedControlsAreFittedToTheirSegments_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("segmentWidth");
    QTest::addColumn<int>("selected");
    QTest::newRow("IncrementControl") << QStringLiteral("IncrementControl")
                                      << QStringList { "0.1 mm", "1 mm", "10 mm", "20 mm" } << 58 << 1;
    QTest::newRow("FanControl") << QStringLiteral("FanControl") << QStringList { "On", "Off" } << 36 << -1;
}

void MainWindowDesignTest::segmentedControlsAreFittedToTheirSegments()
{
    QFETCH(QString, member);
    QFETCH(QStringList, titles);
    QFETCH(int, segmentWidth);
    QFETCH(int, selected);
    auto* control = qobject_cast<scaleableSegmentedControl*>(m_window->control(member));
    QVERIFY(control);
    // The count comes first, so the loop below does not ask for a segment that is missing, and a
    // surplus one is noticed.
    QCOMPARE(control->segmentCount(), titles.size());
    for (int index = 0; index < titles.size(); ++index) {
        QCOMPARE(control->segmentTitle(index), titles.at(index));
        QCOMPARE(control->segmentWidth(index), segmentWidth);
        // Compares the state of each segment, not just the chosen one, so a second selected
        // segment fails too.
        QCOMPARE(control->isSegmentSelected(index), index == selected);
    }
    // The fitted size is what the window recorded when it opened.
    const QSize fitted(segmentWidth * int(titles.size()), 24);
    // For IncrementControl this is 4 × 58 = 232 by 24, for FanControl 2 × 36 = 72 by 24. The live
    // size and the recorded one are compared separately because both have to follow the fitting.
    QCOMPARE(control->size(), fitted);
    QCOMPARE(QSize(control->compiledWidth, control->compiledHeight), fitted);
}

void MainWindowDesignTest::comboBoxesOfferTheirRowsWithNoneChosen_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("T1SetPoint") << QStringLiteral("T1SetPoint") << QStringList { "0", "220", "240" };
    QTest::newRow("BedSetPoint") << QStringLiteral("BedSetPoint") << QStringList { "0", "70", "110" };
    QTest::newRow("T0SetPoint") << QStringLiteral("T0SetPoint") << QStringList { "0", "220", "240" };
}

// These boxes accept typed text as well as a choice from their rows, so the test looks at the
// offered rows and at the edit text apart from each other.
void MainWindowDesignTest::comboBoxesOfferTheirRowsWithNoneChosen()
{
    QFETCH(QString, member);
    QFETCH(QStringList, rows);
    auto* box = qobject_cast<scaleableComboBox*>(m_window->control(member));
    QVERIFY(box);
    QVERIFY(box->isEditable());
    // Gathered into one list so that a single comparison covers the number of rows, their texts
    // and their order.
    QStringList offered;
    for (int index = 0; index < box->count(); ++index)
        offered.append(box->itemText(index));
    QCOMPARE(offered, rows);
    // Index -1 is Qt's "no row chosen". An editable box can still show text at that index, so the
    // text is checked on its own.
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->currentText(), QString());
}

// First reads the settings from the port object, then opens it on a pseudo-terminal to see what
// arrives at the line. The port is the window's own, so it is closed and its name and location are
// emptied again afterwards.
void MainWindowDesignTest::serialPortHasItsDesignSettings()
{
    SerialPort& port = *m_window->Serial1();
    QCOMPARE(port.baudRate(), 115200);
    QVERIFY(!port.dtr());
    QVERIFY(!port.isOpen());
    QCOMPARE(port.portName(), QString());
    QCOMPARE(port.systemLocation(), QString());

    // The line settings only reach a device when the port opens: open it on
    // a pseudo-terminal and read them back through its own slave handle.
    FreePseudoTerminal terminal;
    QVERIFY(terminal.open());
    port.setPort(QStringLiteral("test port"), terminal.path);
    // The results of opening and reading are kept and checked further down. A failing check
    // returns from the function at once, and here that would leave the port open and both terminal
    // handles unclosed.
    const bool opened = port.open();
    termios settings {};
    // Read while the port still holds the line open, so these are the settings it works with.
    const int read = tcgetattr(terminal.slave, &settings);
    port.close();
    port.setPort(QString(), QString());
    ::close(terminal.slave);
    ::close(terminal.master);
    QVERIFY(opened);
    QCOMPARE(read, 0);
    // termios keeps an output and an input rate, so both are compared. B115200 is the system's
    // code for the rate and need not be the number 115200.
    QCOMPARE(cfgetospeed(&settings), speed_t(B115200));
    QCOMPARE(cfgetispeed(&settings), speed_t(B115200));
    // A pseudo-terminal keeps 8 data bits and no parity whatever it is
    // asked, so only the rate, the stop bits and flow control tell here.
    QCOMPARE(settings.c_cflag & CSTOPB, tcflag_t(0));
    QCOMPARE(settings.c_cflag & CRTSCTS, tcflag_t(0));
    QCOMPARE(settings.c_iflag & (IXON | IXOFF), tcflag_t(0));
    QVERIFY(!port.isOpen());
    QVERIFY(!port.dtr());
}

// Counts the scaling passes with a button that belongs to the window, first for the maximise
// handler alone and then for a real maximise.
void MainWindowDesignTest::maximisingRunsTwoPasses()
{
    MainWindow& window = *m_window;
    // A counting object of the window, opened by hand as the window is
    // already open.
    auto* counter = new CountingButton(window.content());
    // Small and hidden, so it does not get in the way of the real controls; the passes are
    // expected to reach it all the same.
    counter->setGeometry(10, 10, 10, 10);
    counter->setVisible(false);
    counter->Event_Open();

    window.Event_Maximize();
    QCOMPARE(counter->passes, 2);

    // Maximised by the window system: the maximise runs its two passes, and
    // each resize that comes with it its own two.
    counter->passes = 0;
    // Installed before the window is maximised, so that no resize goes uncounted.
    ResizeCounter resizes;
    window.content()->installEventFilter(&resizes);
    window.showMaximized();
    QVERIFY(QTest::qWaitFor([&] { return window.isMaximized(); }));
    // Lets resizes that are still queued behind the state change run, so that both counters have
    // seen the same events when they are compared.
    QCoreApplication::processEvents();
    window.content()->removeEventFilter(&resizes);
    // With two resizes, for example, the counter must stand at 2 + 2 × 2 = 6; with none at 2.
    QCOMPARE(counter->passes, 2 + 2 * resizes.resizes);

    window.showNormal();
    QVERIFY(QTest::qWaitFor([&] { return !window.isMaximized(); }));
    // The content widget owns the counter but lives on to the end of the program, so it is deleted
    // by hand here.
    delete counter;
    // resize() sets the size of the whole window, while 720 by 540 is meant for the content. The
    // difference is measured and added: with 24 pixels above the content the window would be made
    // 564 high.
    const QSize frame = window.size() - window.content()->size();
    window.resize(QSize(720, 540) + frame);
    QVERIFY(QTest::qWaitFor([&] { return window.Width() == 720 && window.Height() == 540; }));
}

void MainWindowDesignTest::closingTheWindowQuits_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("close box") << false;
    QTest::newRow("Close Window") << true;
}

// Closes the window in one of two ways and expects the event loop to end because of it. Qt's own
// rule would end the loop after the last window in either case, so it is switched off first.
void MainWindowDesignTest::closingTheWindowQuits()
{
    QFETCH(bool, byMenu);
    MainWindow& window = *m_window;
    // The first row leaves the window closed, so the second has to show it again. Waiting for
    // exposure makes sure that the close meets a window on the screen.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window itself quits, not Qt's rule for the last window.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    // Starts as true, so that a false at the end can only have come from the menu handler.
    bool handled = true;
    // Closed from inside the application's event loop, which only a quit
    // ends.
    QTimer::singleShot(0, &window, [&] {
        if (byMenu)
            handled = window._CloseWindow_Action();
        else
            window.close();
    });
    // The zero timer fires inside this call, while the locals its lambda refers to are still
    // alive.
    QVERIFY(runUntilQuit());
    QCOMPARE(quitting.count(), 1);
    QVERIFY(!window.isVisible());
    if (byMenu)
        QVERIFY(!handled);
}

// Creates the QApplication before the test object, so the fixture member is built with an
// application in place.
QTEST_MAIN(MainWindowDesignTest)
#include "tst_mainwindowdesign.moc"
