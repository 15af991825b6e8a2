/*
 * Drives the real filament window against a simulated printer and checks three things: the
 * widgets' state, the bytes the printer receives and the messages a recorder collects. Each test
 * gets a new fixture from init(), obtains the window through its single-instance accessor, acts on
 * it by mouse, keyboard or menu route, and then compares. Tests that watch traffic connect first
 * and clear the received bytes before acting, so only the action under test is counted. Cleanup
 * removes the windows before the fixture, because the open window, the visibility flag and the
 * text size are shared by the whole program.
 */
#include "link/Globals.h"
#include "pages/getstarted/ContainerControl10.h"
#include "pages/maintenance/ChangeFilamentContainer.h"
#include "pages/maintenance/ChangeFilamentWindow.h"
#include "pages/maintenance/TapingWindow.h"
#include "sim/SimulatedPrinter.h"
#include "support/ActiveWindow.h"
#include "support/DesignRow.h"
#include "support/LinkTestSupport.h"
#include "support/PageFixture.h"
#include "ui/kit/MenuRouter.h"
#include "ui/kit/Registries.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleableObject.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleableComboBox.h"
#include "ui/kit/scaleableProgressBar.h"
#include "ui/widgets/ExtruderTemperatureControl.h"
#include "ui/widgets/ExtruderTemperatureDisplay.h"
#include "ui/widgets/temperatureDisplay.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using ControlOf = std::function<QWidget*(ChangeFilamentContainer&)>;
using CloseIt = std::function<void(ChangeFilamentWindow&)>;

} // namespace

// QFETCH passes column values through QVariant, which needs the type registered as a metatype. The
// macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace that holds the aliases.
Q_DECLARE_METATYPE(ControlOf)
Q_DECLARE_METATYPE(CloseIt)

// The change-filament window on its own, against the simulated printer: its
// two pages, the retraction, the flag the printer link reads, and the ways
// it closes.
class TestChangeFilamentWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every test function, and around each data row of a
    // test that has rows, so no row inherits a window from the row before.
    void init();
    void cleanup();

    void windowDesign();
    void unloadPageDesign_data();
    void unloadPageDesign();
    void opensOnTheUnloadPageAndSendsNothing();
    void oneWindowAtATime();
    void activationSetsTheFlag();

    void retractPullsFiftyMillimetresPerClick();
    void retractIsRefusedWhenNotConnectedOrPrinting_data();
    void retractIsRefusedWhenNotConnectedOrPrinting();
    void loadFilamentSwapsThePagesForGood();
    void leftoverSetPointSendsItsText_data();
    void leftoverSetPointSendsItsText();
    void returnInTheExtruderBoxSetsItsTarget_data();
    void returnInTheExtruderBoxSetsItsTarget();
    void temperatureWidgetsAreLiveWhileOpen();

    void everyWayOfClosingClearsTheFlagAndDestroysTheWindow_data();
    void everyWayOfClosingClearsTheFlagAndDestroysTheWindow();
    void windowDeletedWithoutClosingLeavesNoFlag();
    void bindsTheFourWindowItemsOnly();
    void textSizeItemsRescaleThisWindowOnly();

private:
    // The window, shown and in front.
    ChangeFilamentWindow* openWindow();

    std::unique_ptr<PageFixture> f;
};

// A simulator that failed to start ends the test here, before any connection is tried. The text
// size is a program-wide value that the menu items change, so it is put at 12 both before and
// after each test.
void TestChangeFilamentWindow::init()
{
    f = std::make_unique<PageFixture>();
    QVERIFY(f->sim.isValid());
    kit::Registries::targetTextSize = 12;
}

// The order matters. Windows still open are deleted first, and deleting a null pointer from
// ifOpen() does nothing. Then the pending deferred deletes are delivered, which finishes off
// windows that were closed but not yet destroyed. Only after that does the fixture go, so no
// window is destroyed later than the objects it was tested against.
void TestChangeFilamentWindow::cleanup()
{
    delete ChangeFilamentWindow::ifOpen();
    delete TapingWindow::ifOpen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.reset();
    kit::Registries::targetTextSize = 12;
}

// Returns null when the window can't be brought to the front, and callers check that with QVERIFY.
// QVERIFY can't be used in here, because on failure it returns without a value.
ChangeFilamentWindow* TestChangeFilamentWindow::openWindow()
{
    ChangeFilamentWindow* window = &ChangeFilamentWindow::instance();
    if (!activate(window))
        return nullptr;
    return window;
}

// Reads the window as constructed, without activating it, so what is compared is the starting
// layout and not the result of showing it.
void TestChangeFilamentWindow::windowDesign()
{
    ChangeFilamentWindow& window = ChangeFilamentWindow::instance();
    QCOMPARE(window.windowTitle(), QStringLiteral("Change Filament"));
    QCOMPARE(window.content()->size(), QSize(510, 440));
    QCOMPARE(window.content()->minimumSize(), QSize(510, 400));
    QCOMPARE(window.content()->maximumSize(), QSize(32000, 32000));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
    // Comparing the whole list means that creating the window asks for placement exactly once and
    // makes no other recorded shell call.
    QCOMPARE(f->shell.calls, QStringList { "placeOverMainWindow" });

    QCOMPARE(window.DoneButton()->text(), QStringLiteral("Done"));
    // Both pages cover y 0 to 399, so Done starts directly below them at 400 and stays reachable
    // whichever page is shown. It must not be the default button, or Return in a text box could
    // press it and close the window.
    QCOMPARE(window.DoneButton()->geometry(), QRect(330, 400, 160, 20));
    QVERIFY(!window.DoneButton()->isDefault());
    QCOMPARE(window.ChangeFilamentUI()->geometry(), QRect(0, 0, 510, 400));
    QVERIFY(window.ChangeFilamentUI()->isDesignVisible());
    QCOMPARE(window.NewFilamentUI()->geometry(), QRect(0, 0, 510, 400));
    // QWidget::isVisible() is false for a child while its window is hidden, so the page's own
    // design setting is compared instead. The second page starts hidden but enabled: showing it is
    // enough to make it usable.
    QVERIFY(!window.NewFilamentUI()->isDesignVisible());
    QVERIFY(window.NewFilamentUI()->isEnabled());
}

void TestChangeFilamentWindow::unloadPageDesign_data()
{
    // The column holds a function and not a widget pointer, because Qt Test builds the rows before
    // init() runs, when there is no window to point into. The test calls the function on its own
    // window.
    QTest::addColumn<ControlOf>("control");
    QTest::addColumn<DesignRow>("design");
    // The values are separate bits, tested with & below. Multiline, for example, is 2: 2 & Bold
    // gives 0, so not bold, and 2 & Multiline gives 2, so multi-line.
    enum Style { Plain = 0, Bold = 1, Multiline = 2 };
    auto row = [](const char* name, ControlOf control, const char* className, QRect place,
                   const QString& text, bool visible, bool enabled, int style) {
        DesignRow design = DesignRow::of(className, place, text, visible, enabled)
                               .bold(style & Bold)
                               .multiLine(style & Multiline);
        // Only labels have their text colour compared. For other classes the row sets no colour
        // expectation.
        if (QLatin1String(className) == QLatin1String("ScaleableLabel"))
            design = design.textColor(QColor(Qt::black));
        QTest::newRow(name) << control << design;
    };
    using P = ChangeFilamentContainer&;
    const QString t1 = QStringLiteral("To unload the current filament and load new filament:");
    const QString t2 = QStringLiteral("A. Choose the correct temperature for the type of filament currently "
                                      "loaded (e.g. 220 °C for PLA) and allow the extruder to heat up.");
    const QString t3 = QStringLiteral("B. Once the extruder reaches the target temperature, click \"Retract "
                                      "50mm\" to retract the filament.  Repeat if the filament does not pull "
                                      "free easily.");
    const QString t4
        = QStringLiteral("C.  If the next filament type will be different, be sure to change the "
                         "temperature above.  Then click \"Load Filament >\" to load the new "
                         "filament.");
    // clang-format off
    row("ExtruderTemp", [](P p) -> QWidget* { return p.ExtruderTemp(); }, "ScaleableLabel", QRect(566, 119, 470, 20), QStringLiteral("Extruder Temperature 91.7 °C"), false, false, Bold);
    // Like the ExtruderTemp label before it, and the target, low, T0Label and T0SetPoint rows
    // below, this control lies at x 566 or more, outside the 510 wide page, and is hidden and
    // disabled as well. The controls still exist, so their design is still checked.
    row("ExtruderTempBar", [](P p) -> QWidget* { return p.ExtruderTempBar(); }, "scaleableProgressBar", QRect(575, 151, 470, 20), QString(), false, false, Plain);
    row("ExtruderTargetTemp", [](P p) -> QWidget* { return p.ExtruderTargetTemp(); }, "ScaleableLabel", QRect(714, 178, 50, 20), QStringLiteral("220 °C"), false, false, Plain);
    // Shares its rectangle with ExtruderTargetTemp. The two don't collide on screen since neither
    // is shown.
    row("ExtruderLowTemp", [](P p) -> QWidget* { return p.ExtruderLowTemp(); }, "ScaleableLabel", QRect(714, 178, 50, 20), QStringLiteral("0 °C"), false, false, Plain);
    row("Label1", [](P p) -> QWidget* { return p.Label1(); }, "ScaleableLabel", QRect(20, 52, 304, 59), t2, true, true, Multiline);
    row("LoadNewButton", [](P p) -> QWidget* { return p.LoadNewButton(); }, "ScaleablePushButton", QRect(20, 360, 160, 20), "Load Filament >", true, true, Plain);
    row("T0Label", [](P p) -> QWidget* { return p.T0Label(); }, "ScaleableLabel", QRect(650, 256, 60, 20), QStringLiteral("°C Target"), false, false, Plain);
    row("RetractButton", [](P p) -> QWidget* { return p.RetractButton(); }, "ScaleablePushButton", QRect(20, 270, 160, 20), "Retract 50 mm", true, true, Plain);
    row("Label2", [](P p) -> QWidget* { return p.Label2(); }, "ScaleableLabel", QRect(20, 222, 470, 36), t3, true, true, Multiline);
    row("Label3", [](P p) -> QWidget* { return p.Label3(); }, "ScaleableLabel", QRect(20, 20, 470, 20), t1, true, true, Bold);
    row("T0SetPoint", [](P p) -> QWidget* { return p.T0SetPoint(); }, "scaleableComboBox", QRect(596, 255, 50, 20), QString(), false, false, Plain);
    row("Label4", [](P p) -> QWidget* { return p.Label4(); }, "ScaleableLabel", QRect(20, 308, 470, 36), t4, true, true, Multiline);
    // This display and the control in the next row are the temperature widgets the user sees. The
    // display fills the page's width from y 144 to 209, which leaves 12 pixels before Label2 at
    // 222.
    row("ExtruderTemperatureDisplay1", [](P p) -> QWidget* { return p.ExtruderTemperatureDisplay1(); }, "ExtruderTemperatureDisplay", QRect(0, 144, 510, 66), QString(), true, true, Plain);
    row("ExtruderTemperatureControl1", [](P p) -> QWidget* { return p.ExtruderTemperatureControl1(); }, "ExtruderTemperatureControl", QRect(336, 20, 154, 119), QString(), true, true, Plain);
    // clang-format on
}

// Runs once per row, each time on a newly created window, so one control's check can't disturb
// another's.
void TestChangeFilamentWindow::unloadPageDesign()
{
    QFETCH(ControlOf, control);
    QFETCH(DesignRow, design);
    ChangeFilamentContainer& page = *ChangeFilamentWindow::instance().ChangeFilamentUI();
    VERIFY_DESIGN(control(page), design);
}

void TestChangeFilamentWindow::opensOnTheUnloadPageAndSendsNothing()
{
    QVERIFY(connectTo(f->sim));
    // Whatever connecting sent or reported is dropped here, so the two checks at the end cover
    // only the opening of the window.
    f->sim.clearReceived();
    f->recorder.clear();
    ChangeFilamentWindow* window = openWindow();
    QVERIFY(window);
    QVERIFY(window->ChangeFilamentUI()->isVisible());
    QVERIFY(!window->NewFilamentUI()->isVisible());
    ChangeFilamentContainer* page = window->ChangeFilamentUI();
    QCOMPARE(page->T0SetPoint()->count(), 3);
    QCOMPARE(page->T0SetPoint()->itemText(0), QStringLiteral("0"));
    QCOMPARE(page->T0SetPoint()->itemText(1), QStringLiteral("220"));
    QCOMPARE(page->T0SetPoint()->itemText(2), QStringLiteral("240"));
    // The box has three entries but none is selected, so its index is -1 and its text is empty. A
    // change of its text can send a heating command, and opening the window must not heat
    // anything.
    QCOMPARE(page->T0SetPoint()->currentIndex(), -1);
    QCOMPARE(page->T0SetPoint()->currentText(), QString());
    QCOMPARE(page->ExtruderTempBar()->value(), 91);
    QCOMPARE(page->ExtruderTempBar()->maximum(), 220);
    QVERIFY(onlyMarkerArrives(f->sim));
    QVERIFY(f->recorder.messages.isEmpty());
}

// ifOpen() only looks and must not create a window, while instance() creates one on the first call
// and hands back the same one afterwards. The first check also relies on cleanup() having removed
// the previous test's window.
void TestChangeFilamentWindow::oneWindowAtATime()
{
    QVERIFY(!ChangeFilamentWindow::ifOpen());
    ChangeFilamentWindow& first = ChangeFilamentWindow::instance();
    QCOMPARE(ChangeFilamentWindow::ifOpen(), &first);
    QCOMPARE(&ChangeFilamentWindow::instance(), &first);
}

void TestChangeFilamentWindow::activationSetsTheFlag()
{
    ChangeFilamentWindow& window = ChangeFilamentWindow::instance();
    // Creating the window isn't enough to set the flag; it goes up when the window is activated.
    QVERIFY(!Globals::changeFilamentWindowVisible);
    QVERIFY(activate(&window));
    QVERIFY(Globals::changeFilamentWindowVisible);
}

// Each click sends four lines: G91 switches to relative moves, G1 drives the extruder by -50 at
// feed rate 250, G90 returns to absolute moves and M114 asks for the position. Leaving out G90
// would make later moves relative too.
void TestChangeFilamentWindow::retractPullsFiftyMillimetresPerClick()
{
    QVERIFY(connectTo(f->sim));
    ChangeFilamentWindow* window = openWindow();
    QVERIFY(window);
    f->sim.clearReceived();
    f->recorder.clear();

    QTest::mouseClick(window->ChangeFilamentUI()->RetractButton(), Qt::LeftButton);
    QVERIFY(awaitReceived(f->sim, "G91\nG1 F250 E-50\nG90\nM114\n"));
    QTest::mouseClick(window->ChangeFilamentUI()->RetractButton(), Qt::LeftButton);
    // The received bytes aren't cleared between the clicks, so the expected text is both sequences
    // in a row.
    QVERIFY(awaitReceived(f->sim, "G91\nG1 F250 E-50\nG90\nM114\nG91\nG1 F250 E-50\nG90\nM114\n"));
    // Two relative moves of -50 add up to -100; an absolute move would have stopped at -50. The
    // comparison is retried, since the simulator may take in the lines before it has updated its
    // position.
    QTRY_COMPARE(f->sim.position('E'), -100.0);
    QVERIFY(window->ChangeFilamentUI()->isVisible());
    QVERIFY(f->recorder.messages.isEmpty());
}

void TestChangeFilamentWindow::retractIsRefusedWhenNotConnectedOrPrinting_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("message");
    QTest::newRow("not connected") << false << "Not Connected!";
    QTest::newRow("printing") << true << "Can't do this while printing!";
}

void TestChangeFilamentWindow::retractIsRefusedWhenNotConnectedOrPrinting()
{
    QFETCH(bool, connected);
    QFETCH(QString, message);
    if (connected) {
        QVERIFY(connectTo(f->sim));
        // Setting the flag directly puts the program in its printing state without running a job.
        // It is set after connecting, so the connection itself is made in the normal state.
        Globals::flagPrinting = true;
    }
    ChangeFilamentWindow* window = openWindow();
    QVERIFY(window);
    f->recorder.clear();
    f->sim.clearReceived();

    QTest::mouseClick(window->ChangeFilamentUI()->RetractButton(), Qt::LeftButton);
    // The whole list is compared, so a refused click gives exactly one message, and messages from
    // opening the window were cleared beforehand.
    QCOMPARE(f->recorder.messages, QStringList { message });
    // With a connection, the link is still usable and the check goes through it. Without one,
    // nothing can have reached the simulator, so its received bytes are simply read.
    if (connected)
        QVERIFY(onlyMarkerArrives(f->sim));
    else
        QVERIFY(f->sim.received().isEmpty());
    QVERIFY(window->ChangeFilamentUI()->isVisible());
}

// Swapping pages is purely a change of view: the window stays open, the flag stays up and the
// printer gets no command until a button on the new page is clicked.
void TestChangeFilamentWindow::loadFilamentSwapsThePagesForGood()
{
    QVERIFY(connectTo(f->sim));
    ChangeFilamentWindow* window = openWindow();
    QVERIFY(window);
    f->sim.clearReceived();

    QTest::mouseClick(window->ChangeFilamentUI()->LoadNewButton(), Qt::LeftButton);
    QVERIFY(!window->ChangeFilamentUI()->isVisible());
    QVERIFY(window->NewFilamentUI()->isVisible());
    QCOMPARE(window->NewFilamentUI()->geometry(), window->ChangeFilamentUI()->geometry());
    QVERIFY(window->isVisible());
    QVERIFY(Globals::changeFilamentWindowVisible);
    QVERIFY(onlyMarkerArrives(f->sim));

    // The load page works as it does at the Get Started tab's loading step.
    f->sim.clearReceived();
    QTest::mouseClick(window->NewFilamentUI()->BevelButton1(), Qt::LeftButton);
    // The same four-line sequence as a retraction, but with E50 in place of E-50, so filament is
    // pushed in.
    QVERIFY(awaitReceived(f->sim, "G91\nG1 F250 E50\nG90\nM114\n"));
    QVERIFY(window->NewFilamentUI()->isVisible());
}

// Hidden and disabled, so no user changes its text; code that does sends
// the new target.
void TestChangeFilamentWindow::leftoverSetPointSendsItsText_data()
{
    // Each row pairs the text put in the box with the bytes expected at the printer. An empty
    // value in the second column means that nothing may be sent.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("a number") << "230" << QByteArray("M104 T0 S230\n");
    // Only a whole number follows the prefix.
    QTest::newRow("letter O") << "23O" << QByteArray();
    // If the text were appended unchecked, this row would send "M104 T0 S230" followed by a
    // separate "G28" line, and the printer would home its axes.
    QTest::newRow("second command") << "230\nG28" << QByteArray();
}

void TestChangeFilamentWindow::leftoverSetPointSendsItsText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, sent);
    QVERIFY(connectTo(f->sim));
    ChangeFilamentWindow* window = openWindow();
    QVERIFY(window);
    f->sim.clearReceived();

    f->recorder.clear();

    // Works on the disabled box because it is called from code. The text arrives in one change,
    // without passing through "2" and "23" as typing would, so a single command is expected.
    window->ChangeFilamentUI()->T0SetPoint()->setEditText(text);
    if (sent.isEmpty())
        QVERIFY(onlyMarkerArrives(f->sim));
    else
        QVERIFY(awaitReceived(f->sim, sent));
    // Holds for every row: a text that isn't sent is dropped silently, with no message to the
    // user.
    QCOMPARE(f->recorder.messages, QStringList());
}

void TestChangeFilamentWindow::returnInTheExtruderBoxSetsItsTarget_data()
{
    QTest::addColumn<bool>("tabToSet");
    QTest::newRow("in the box") << false;
    QTest::newRow("on Set") << true;
}

// Return twice in the box or, after Tab, on the panel's "Set": the Set line
// each time, and the window stays.
void TestChangeFilamentWindow::returnInTheExtruderBoxSetsItsTarget()
{
    QFETCH(bool, tabToSet);
    QVERIFY(connectTo(f->sim));
    ChangeFilamentWindow* window = openWindow();
    QVERIFY(window);
    f->sim.clearReceived();
    f->recorder.clear();
    ExtruderTemperatureControl* panel = window->ChangeFilamentUI()->ExtruderTemperatureControl1();
    scaleableComboBox* box = panel->ExtSetPoint();
    box->setFocus();
    // Key presses follow the focus, so a window that didn't really get it fails here and not later
    // with a puzzling mismatch in the received bytes.
    QCOMPARE(QApplication::focusWidget(), box);

    QTest::keyClicks(box, QStringLiteral("220"));
    if (tabToSet) {
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), panel->ExtSetButton());
    }
    // Read after the optional Tab, so the same two key presses serve both rows: they go to the box
    // in one and to the Set button in the other.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus, Qt::Key_Return);
    QTest::keyClick(focus, Qt::Key_Return);

    // Two Returns give two identical lines, so the second isn't swallowed as a repeat. This
    // command carries no T0, unlike the one from the leftover box. On failure the bytes actually
    // received are printed.
    QVERIFY2(awaitReceived(f->sim, "M104 S220\nM104 S220\n"), f->sim.received().constData());
    // Had either Return reached Done, the window would be closed by now and ifOpen() would no
    // longer return it.
    QCOMPARE(ChangeFilamentWindow::ifOpen(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(f->recorder.messages, QStringList());
}

void TestChangeFilamentWindow::temperatureWidgetsAreLiveWhileOpen()
{
    ChangeFilamentWindow* window = openWindow();
    QVERIFY(window);
    ChangeFilamentContainer* page = window->ChangeFilamentUI();
    // Being in this registry is what gets a widget refreshed after a report, so both have to be
    // listed while the window is open.
    QVERIFY(
        kit::Registries::contains(kit::Registry::TemperatureDisplays, page->ExtruderTemperatureDisplay1()));
    QVERIFY(
        kit::Registries::contains(kit::Registry::TemperatureDisplays, page->ExtruderTemperatureControl1()));

    // A report as the printer link stores it, then the refresh of every
    // temperature widget that follows it.
    LinkFixture::receive("ok T:181.0 /220.0 B:60.0 /70.0 T0:181.0 /220.0 T1:0.0 /0.0 @:0 B@:0\n");
    // The registry stores the general ScaleableObject type, hence the cast. It yields null for an
    // entry that isn't a temperatureDisplay, so this loop depends on every entry in this registry
    // being one.
    for (kit::ScaleableObject* widget : kit::Registries::entries(kit::Registry::TemperatureDisplays))
        dynamic_cast<temperatureDisplay*>(widget)->updateAllTemps();
    // From "T:181.0 /220.0" the current value 181.0 is shown as "181 °C" and the target 220.0 as
    // "220 °C", both without decimals. The bar takes 181 and the control joins the two as "181 /
    // 220 °C".
    QCOMPARE(page->ExtruderTemperatureDisplay1()->ExtruderTemp()->text(),
        QStringLiteral("Extruder Temperature: 181 °C"));
    QCOMPARE(page->ExtruderTemperatureDisplay1()->ExtruderTargetTemp()->text(), QStringLiteral("220 °C"));
    QCOMPARE(page->ExtruderTemperatureDisplay1()->ExtruderTempBar()->value(), 181);
    QCOMPARE(
        page->ExtruderTemperatureControl1()->ExtCurrent()->text(), QStringLiteral("Extruder: 181 / 220 °C"));

    // The pointer is taken before closing. With WA_DeleteOnClose the window is destroyed later,
    // from the event loop, yet its widgets must have left the registry as soon as close() returns,
    // so that a refresh in between doesn't reach a closed window.
    auto* display = page->ExtruderTemperatureDisplay1();
    window->close();
    QVERIFY(!kit::Registries::contains(kit::Registry::TemperatureDisplays, display));
}

void TestChangeFilamentWindow::everyWayOfClosingClearsTheFlagAndDestroysTheWindow_data()
{
    // Each row wraps its lambda in CloseIt because the value's type must match the column's; a
    // bare lambda has a type of its own. The menu row ignores its argument, since the router finds
    // the window itself.
    QTest::addColumn<CloseIt>("closeIt");
    // Esc wherever the focus is: here on the load page's button, which
    // leaves the key to its window.
    QTest::newRow("Esc") << CloseIt(
        [](ChangeFilamentWindow& w) { QTest::keyClick(w.NewFilamentUI()->BevelButton1(), Qt::Key_Escape); });
    QTest::newRow("Done") << CloseIt(
        [](ChangeFilamentWindow& w) { QTest::mouseClick(w.DoneButton(), Qt::LeftButton); });
    QTest::newRow("Close Window item")
        << CloseIt([](ChangeFilamentWindow&) { MenuRouter::route(QStringLiteral("CloseWindow")); });
    QTest::newRow("close box") << CloseIt([](ChangeFilamentWindow& w) { w.close(); });
}

void TestChangeFilamentWindow::everyWayOfClosingClearsTheFlagAndDestroysTheWindow()
{
    QFETCH(CloseIt, closeIt);
    // QPointer turns null when the window is destroyed, which makes the destruction observable. A
    // plain pointer would be left dangling.
    QPointer<ChangeFilamentWindow> window = openWindow();
    QVERIFY(window);
    // Moves the window away from its starting state before closing it. The Esc row needs the load
    // page's button on screen, and the changed page and text let the end of the test tell a new
    // window from a reused one.
    QTest::mouseClick(window->ChangeFilamentUI()->LoadNewButton(), Qt::LeftButton);
    window->ChangeFilamentUI()->T0SetPoint()->setEditText(QStringLiteral("230"));
    QVERIFY(Globals::changeFilamentWindowVisible);

    closeIt(*window);
    // The flag and ifOpen() must change before closing returns, so they are checked at once. The
    // destruction itself waits for the event loop and is therefore retried.
    QVERIFY(!Globals::changeFilamentWindowVisible);
    QVERIFY(!ChangeFilamentWindow::ifOpen());
    QTRY_VERIFY(window.isNull());

    // A new window, back in its design state.
    ChangeFilamentWindow* again = openWindow();
    QVERIFY(again);
    QVERIFY(again->ChangeFilamentUI()->isVisible());
    QVERIFY(!again->NewFilamentUI()->isVisible());
    QCOMPARE(again->ChangeFilamentUI()->T0SetPoint()->currentText(), QString());
    QVERIFY(Globals::changeFilamentWindowVisible);
}

// Deleting a widget directly delivers no close event, so clearing the flag and forgetting the
// instance must also happen on destruction and not only in the closing path.
void TestChangeFilamentWindow::windowDeletedWithoutClosingLeavesNoFlag()
{
    QVERIFY(openWindow());
    QVERIFY(Globals::changeFilamentWindowVisible);
    delete ChangeFilamentWindow::ifOpen();
    QVERIFY(!Globals::changeFilamentWindowVisible);
    QVERIFY(!ChangeFilamentWindow::ifOpen());
}

// Handlers are looked up for this window alone, and it need not be activated for that. The second
// loop samples items that this window must leave unbound. The item's name is passed along so that
// a failure says which one it was.
void TestChangeFilamentWindow::bindsTheFourWindowItemsOnly()
{
    ChangeFilamentWindow& window = ChangeFilamentWindow::instance();
    for (const char* item :
        { "CloseWindow", "FontAdjustmentDecrease", "FontAdjustmentDefault", "FontAdjustmentIncrease" })
        QVERIFY2(MenuRouter::hasHandler(&window, QLatin1String(item)), item);
    for (const char* item : { "Disconnect", "LoggingExportLog", "LoggingLogLevel1", "LoggingLogLevel6" })
        QVERIFY2(!MenuRouter::hasHandler(&window, QLatin1String(item)), item);
}

// The size is the program's; only the window in front takes it at once.
void TestChangeFilamentWindow::textSizeItemsRescaleThisWindowOnly()
{
    // Opened and activated first, so that it falls behind when the other window comes to the
    // front. Menu routes then act on the filament window.
    TapingWindow& behind = TapingWindow::instance();
    QVERIFY(activate(&behind));
    ChangeFilamentWindow* window = openWindow();
    QVERIFY(window);
    QCOMPARE(window->DoneButton()->textSize(), 12.0f);

    // Each increase adds one, so two of them take the shared size from 12 to 14. The front
    // window's controls follow, on the page as well as on the window itself, while the window
    // behind stays at 12.
    QVERIFY(MenuRouter::route(QStringLiteral("FontAdjustmentIncrease")));
    QVERIFY(MenuRouter::route(QStringLiteral("FontAdjustmentIncrease")));
    QCOMPARE(kit::Registries::targetTextSize, 14);
    QCOMPARE(window->DoneButton()->textSize(), 14.0f);
    QCOMPARE(window->ChangeFilamentUI()->RetractButton()->textSize(), 14.0f);
    QCOMPARE(behind.DoneButton()->textSize(), 12.0f);

    // One step down gives 13, which differs from the default, so the following return to 12 is a
    // real change and not a leftover value.
    QVERIFY(MenuRouter::route(QStringLiteral("FontAdjustmentDecrease")));
    QCOMPARE(window->DoneButton()->textSize(), 13.0f);
    QVERIFY(MenuRouter::route(QStringLiteral("FontAdjustmentDefault")));
    QCOMPARE(kit::Registries::targetTextSize, 12);
    QCOMPARE(window->DoneButton()->textSize(), 12.0f);
    QCOMPARE(behind.DoneButton()->textSize(), 12.0f);
}

// Generates a main() that creates a QApplication, which widgets need, and runs the private slots
// as tests. The .moc include after it is required because the Q_OBJECT class is declared in a
// source file and not in a header.
QTEST_MAIN(TestChangeFilamentWindow)
#include "tst_changefilamentwindow.moc"
