/*
 * Drives the bed and extruder temperature widgets inside real kit windows and checks label texts,
 * bar values and pixels, geometry, registry membership and the bytes a simulated printer receives.
 * Readings are written to the static fields of Globals by setTemperatures() and reach a widget
 * only when refreshRegistered() or a direct updateAllTemps() or updateTemp() call asks for it. A
 * widget enters the registry when its window is shown, so a test has to open its host before it
 * refreshes through the registry. Tests that expect G-code connect first, then clear what was
 * received so far, so that only the bytes they cause are compared. Globals outlive a test, which
 * is why cleanup() resets the link state.
 */
#include "link/Globals.h"
#include "platform/Timer.h"
#include "sim/SimulatedPrinter.h"
#include "support/LinkTestSupport.h"
#include "support/PageHost.h"
#include "ui/kit/Registries.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableComboBox.h"
#include "ui/kit/scaleableProgressBar.h"
#include "ui/widgets/BedTemperatureControl.h"
#include "ui/widgets/ExtruderTemperatureContainer.h"
#include "ui/widgets/ExtruderTemperatureControl.h"
#include "ui/widgets/ExtruderTemperatureDisplay.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <memory>

namespace {

using kit::Registries;
using kit::Registry;

// Asked anew for each check rather than kept in a variable, since entries come and go as windows
// open and close.
const QList<kit::ScaleableObject*>& registry()
{
    return Registries::entries(Registry::TemperatureDisplays);
}

// What the application's refresh does after a temperature report: every
// registered widget is asked once, in registry order.
void refreshRegistered()
{
    // The size is read again on each pass, so a list that shrinks during a refresh is not read
    // past its end. The cast to int makes the bound -1 for an empty registry, and the body is
    // skipped.
    for (int index = 0; index <= int(registry().size()) - 1; ++index) {
        // The list holds ScaleableObject pointers; an entry that is not a temperatureDisplay gives
        // null here and is passed over.
        if (auto* widget = dynamic_cast<temperatureDisplay*>(registry().at(index)))
            widget->updateAllTemps();
    }
}

// Extruder pair first, then the bed pair, each as current before set; four ints in a row, so the
// compiler will not notice a swap. Nothing on screen changes until a widget is asked to refresh.
void setTemperatures(int t0Current, int t0Set, int bedCurrent, int bedSet)
{
    Globals::mT0Current = t0Current;
    Globals::mT0Set = t0Set;
    Globals::mBedCurrent = bedCurrent;
    Globals::mBedSet = bedSet;
}

// Comparing rendered pixels catches what the properties cannot show, such as a bar whose value and
// maximum are right but whose drawing is not. Two pictures are equal only if their sizes match
// too.
QImage picture(QWidget* widget)
{
    return widget->grab().toImage();
}

// The window system may apply a resize later, so this waits until the window itself reports the
// new size. It returns false when the wait times out, and callers must check that before they
// compare geometry.
bool resizeContent(scaleableWindow& window, int width, int height)
{
    window.resize(width, height);
    return QTest::qWaitFor([&] { return window.Width() == width && window.Height() == height; });
}

} // namespace

// The temperature widgets on their own, each hosted by a kit window as its
// pages host it: what they show after a refresh request, how they follow
// their window, when they stand in the registry, and what "Set" sends to the
// simulated printer.
class TemperatureWidgetsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void extruderDisplayStartsWithItsDesign();
    void extruderDisplayShowsTheExtruderValues_data();
    void extruderDisplayShowsTheExtruderValues();
    void everyRequestRefreshesAgain();
    void barWithoutTargetIsDrawnEmpty();
    void barKeepsAValueThatCameBeforeItsMaximum();
    void containerKeepsItsDesignWhenAsked();

    void displayFollowsItsWindow();
    void quotientComesBeforeTheProduct();
    void passLeavesOtherWindowsAlone();
    void registryHoldsOpenWidgetsOnly();
    void closedWindowsWidgetsAreNoLongerRefreshed();

    void setPointPanelsShowTheReportedPair_data();
    void setPointPanelsShowTheReportedPair();
    void setSendsTheBoxTextAsItStands_data();
    void setSendsTheBoxTextAsItStands();
    void setTwiceSendsTwice();
    void setWhileNotConnectedSendsNothing();
    void boxesTakeOnlyAWholeNumber_data();
    void boxesTakeOnlyAWholeNumber();
    void textPutInPastTheCheckIsNotSent_data();
    void textPutInPastTheCheckIsNotSent();
    void returnInTheBoxSetsAndPressesNoDefaultButton_data();
    void returnInTheBoxSetsAndPressesNoDefaultButton();
};

// Qt Test calls this after each test function and each data row, also after a failed one, so link
// state left by one row does not reach the next.
void TemperatureWidgetsTest::cleanup()
{
    Globals::resetLinkState();
}

// The host is never opened here, so no refresh can have reached the display and the values are
// those it was built with.
void TemperatureWidgetsTest::extruderDisplayStartsWithItsDesign()
{
    PageHost<ExtruderTemperatureDisplay> host(QRect(0, 264, 510, 92));
    ExtruderTemperatureDisplay* display = host.page;
    QCOMPARE(display->ExtruderTemp()->text(), QStringLiteral("Extruder Temperature °C"));
    QCOMPARE(display->ExtruderLowTemp()->text(), QStringLiteral("0 °C"));
    QCOMPARE(display->ExtruderTargetTemp()->text(), QStringLiteral("220 °C"));
    // alignment() also carries the vertical flags; the mask leaves the horizontal part for the
    // comparison.
    QCOMPARE(display->ExtruderTargetTemp()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(display->ExtruderTempBar()->value(), 0);
    // The bar starts with a maximum of 70 although the label beside it reads 220 °C.
    // barKeepsAValueThatCameBeforeItsMaximum() builds on this low start.
    QCOMPARE(display->ExtruderTempBar()->maximum(), 70);
    // The low label and the target label stand under the two ends of the bar.
    QCOMPARE(display->ExtruderLowTemp()->geometry().left(), display->ExtruderTempBar()->geometry().left());
    QCOMPARE(
        display->ExtruderTargetTemp()->geometry().right(), display->ExtruderTempBar()->geometry().right());
    // Neither Tab nor a click gives the display the keyboard, so it cannot take it from an input
    // field.
    QCOMPARE(display->focusPolicy(), Qt::NoFocus);
}

void TemperatureWidgetsTest::extruderDisplayShowsTheExtruderValues_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("targetText");
    QTest::newRow("heating") << 215 << 220 << QStringLiteral("Extruder Temperature: 215 °C")
                             << QStringLiteral("220 °C");
    QTest::newRow("heater off") << 24 << 0 << QStringLiteral("Extruder Temperature: 24 °C")
                                << QStringLiteral("0 °C");
    // 250 lies above the maximum of 220. A plain QProgressBar ignores a value outside its range,
    // but here the bar must report 250 unchanged.
    QTest::newRow("above its target")
        << 250 << 220 << QStringLiteral("Extruder Temperature: 250 °C") << QStringLiteral("220 °C");
    // The same below the lower end: -3 is neither clamped to 0 nor dropped, and the sign shows in
    // the title.
    QTest::newRow("below zero") << -3 << 0 << QStringLiteral("Extruder Temperature: -3 °C")
                                << QStringLiteral("0 °C");
}

void TemperatureWidgetsTest::extruderDisplayShowsTheExtruderValues()
{
    QFETCH(int, current);
    QFETCH(int, target);
    QFETCH(QString, title);
    QFETCH(QString, targetText);
    PageHost<ExtruderTemperatureDisplay> host(QRect(0, 264, 510, 92));
    // Without an open window the display would not be in the registry, and refreshRegistered()
    // would pass it by.
    QVERIFY(host.open());
    // The bed's values must not leak into the extruder's display.
    setTemperatures(current, target, 61, 71);
    refreshRegistered();
    ExtruderTemperatureDisplay* display = host.page;
    QCOMPARE(display->ExtruderTemp()->text(), title);
    QCOMPARE(display->ExtruderTargetTemp()->text(), targetText);
    QCOMPARE(display->ExtruderLowTemp()->text(), QStringLiteral("0 °C"));
    QCOMPARE(display->ExtruderTempBar()->value(), current);
    QCOMPARE(display->ExtruderTempBar()->maximum(), target);
}

// Calls the display directly, without the registry, to catch one that answers its first request
// and ignores later ones.
void TemperatureWidgetsTest::everyRequestRefreshesAgain()
{
    PageHost<ExtruderTemperatureDisplay> host(QRect(0, 264, 510, 92));
    QVERIFY(host.open());
    setTemperatures(100, 220, 0, 0);
    host.page->updateAllTemps();
    QCOMPARE(host.page->ExtruderTemp()->text(), QStringLiteral("Extruder Temperature: 100 °C"));
    // A second request, with the values moved on, is answered as well.
    setTemperatures(150, 245, 0, 0);
    host.page->updateAllTemps();
    QCOMPARE(host.page->ExtruderTemp()->text(), QStringLiteral("Extruder Temperature: 150 °C"));
    QCOMPARE(host.page->ExtruderTargetTemp()->text(), QStringLiteral("245 °C"));
    QCOMPARE(host.page->ExtruderTempBar()->value(), 150);
    QCOMPARE(host.page->ExtruderTempBar()->maximum(), 245);
}

void TemperatureWidgetsTest::barWithoutTargetIsDrawnEmpty()
{
    // Two displays of one window, one refreshed with the heater off and one
    // left at its design (an empty bar); a third half way.
    auto window = std::make_unique<scaleableWindow>();
    // The unique_ptr owns the window. If closing deleted it as well, it would be destroyed twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    // The geometries below are given in the units of this 720 by 540 design.
    window->setDesignSize(720, 540);
    // The displays belong to the window's content through Qt parenting and are destroyed with it,
    // so none is deleted here.
    auto* idle = new ExtruderTemperatureDisplay(window->content());
    idle->setGeometry(0, 0, 510, 66);
    auto* design = new ExtruderTemperatureDisplay(window->content());
    design->setGeometry(0, 100, 510, 66);
    auto* half = new ExtruderTemperatureDisplay(window->content());
    half->setGeometry(0, 200, 510, 66);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    setTemperatures(24, 0, 0, 0);
    // Only this display is asked. refreshRegistered() would reach all three and spoil the
    // untouched one that serves as the picture of an empty bar.
    idle->updateTemp();
    setTemperatures(110, 220, 0, 0);
    half->updateTemp();
    // Makes sure the bar really has the range 0 to 0, which a plain QProgressBar draws as a moving
    // busy indicator. The next comparison would mean little otherwise. It also shows that the
    // later 110 / 220 did not reach this display.
    QCOMPARE(idle->ExtruderTempBar()->maximum(), 0);
    // The reference bar stands at 0 of 70 and the idle one at 24 of 0, yet both must give the same
    // pixels.
    const QImage empty = picture(design->ExtruderTempBar());
    QCOMPARE(picture(idle->ExtruderTempBar()), empty);
    // Drawn again a moment later it is still the same: no busy animation.
    QTest::qWait(100);
    QCOMPARE(picture(idle->ExtruderTempBar()), empty);
    // A bar at 110 of 220 is half filled and has to look different. If all grabs came out alike,
    // the equalities above would pass without proving anything.
    QVERIFY(picture(half->ExtruderTempBar()) != empty);
}

void TemperatureWidgetsTest::barKeepsAValueThatCameBeforeItsMaximum()
{
    // The refresh sets the value first: 215 arrives while the maximum is
    // still the design's 70.
    auto window = std::make_unique<scaleableWindow>();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setDesignSize(720, 540);
    auto* display = new ExtruderTemperatureDisplay(window->content());
    display->setGeometry(0, 0, 510, 66);
    auto* reference = new scaleableProgressBar(window->content());
    // 470 by 20 is the size of the bar inside the display, so the two pictures can be compared
    // pixel by pixel.
    reference->setGeometry(0, 100, 470, 20);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    setTemperatures(215, 220, 0, 0);
    display->updateTemp();
    // The reference gets its maximum first, so 215 is within range at every moment. The display
    // gets the two in the opposite order and must end up looking the same.
    reference->setMaximum(220);
    reference->setValue(215);
    QCOMPARE(display->ExtruderTempBar()->value(), 215);
    QCOMPARE(display->ExtruderTempBar()->maximum(), 220);
    // Checked before the pictures, because a difference in size would make them unequal and hide
    // the real cause.
    QCOMPARE(display->ExtruderTempBar()->size(), reference->size());
    QCOMPARE(picture(display->ExtruderTempBar()), picture(reference));
}

void TemperatureWidgetsTest::containerKeepsItsDesignWhenAsked()
{
    PageHost<ExtruderTemperatureContainer> host(QRect(44, 456, 510, 108));
    QVERIFY(host.open());
    // Shows that the container is registered, so the unchanged texts below cannot be explained by
    // it merely being absent from the list.
    QCOMPARE(registry().count(host.page), 1);
    setTemperatures(215, 245, 60, 70);
    refreshRegistered();
    ExtruderTemperatureContainer* container = host.page;
    QCOMPARE(container->ExtruderTemp()->text(), QStringLiteral("Extruder Temperature °C"));
    QCOMPARE(container->ExtruderLowTemp()->text(), QStringLiteral("0 °C"));
    QCOMPARE(container->ExtruderTargetTemp()->text(), QStringLiteral("220 °C"));
    QCOMPARE(container->ExtruderTempBar()->value(), 0);
    // The container's bar is built with 220, unlike the 70 of ExtruderTemperatureDisplay. The
    // reported target of 245 must not replace it.
    QCOMPARE(container->ExtruderTempBar()->maximum(), 220);
}

void TemperatureWidgetsTest::displayFollowsItsWindow()
{
    PageHost<ExtruderTemperatureDisplay> host(QRect(0, 264, 510, 92));
    QVERIFY(host.open());
    // The host's placement is what the widget records, not its design size.
    QCOMPARE(host.page->compiledLeft, 0);
    // The compiled values are the unscaled placement from which each later size is worked out, so
    // they must match the rectangle given to the host.
    QCOMPARE(host.page->compiledTop, 264);
    QCOMPARE(host.page->compiledWidth, 510);
    QCOMPARE(host.page->compiledHeight, 92);

    // 1080 / 720 and 810 / 540 are both 1.5, so top 264 becomes 396, width 510 becomes 765 and
    // height 92 becomes 138.
    QVERIFY(resizeContent(*host.window, 1080, 810));
    QCOMPARE(host.page->geometry(), QRect(0, 396, 765, 138));
    // The frame only: the bar inside follows from its own record.
    QCOMPARE(host.page->ExtruderTempBar()->geometry(), QRect(30, 36, 705, 30));
    // A second pass at the same window size must change nothing. Scaling from the current geometry
    // instead of the record would turn the width of 765 into about 1148.
    kit::Registries::scaleAll(*host.window);
    QCOMPARE(host.page->geometry(), QRect(0, 396, 765, 138));

    // Going back to the design size restores the exact start values, so rounding does not build up
    // over several resizes.
    QVERIFY(resizeContent(*host.window, 720, 540));
    QCOMPARE(host.page->geometry(), QRect(0, 264, 510, 92));
}

void TemperatureWidgetsTest::quotientComesBeforeTheProduct()
{
    // 13 / 720 * 1080 is just below 19.5 in double arithmetic, while
    // 13 * 1080 / 720 is 19.5 exactly and would round up to 20.
    PageHost<BedTemperatureControl> host(QRect(13, 13, 154, 119));
    QVERIFY(host.open());
    // At the design size the factor is 1 and the odd coordinates stay as they are.
    QCOMPARE(host.page->geometry(), QRect(13, 13, 154, 119));
    QVERIFY(resizeContent(*host.window, 1080, 810));
    // Both coordinates start at 13 and both factors are 1.5, yet they end differently. For x the
    // quotient 13 / 720 loses a little and the result rounds down to 19; for y, 13 / 540 * 810
    // still rounds up to 20. Reordering the arithmetic would move x by a pixel.
    QCOMPARE(host.page->x(), 19);
    QCOMPARE(host.page->y(), 20);
    // 154 * 1.5 is 231 exactly, while 119 * 1.5 is 178.5 and rounds up to 179.
    QCOMPARE(host.page->size(), QSize(231, 179));
}

// Widgets of all windows share one registry, so a scaling pass has to pick out those of the window
// that was resized.
void TemperatureWidgetsTest::passLeavesOtherWindowsAlone()
{
    PageHost<ExtruderTemperatureDisplay> resized(QRect(0, 264, 510, 92));
    PageHost<ExtruderTemperatureDisplay> other(QRect(0, 264, 510, 92));
    QVERIFY(resized.open());
    QVERIFY(other.open());
    QVERIFY(resizeContent(*resized.window, 1080, 810));
    // Checked first, as it proves that the pass has run. Only then does the unchanged geometry of
    // the other display say something.
    QCOMPARE(resized.page->geometry(), QRect(0, 396, 765, 138));
    QCOMPARE(other.page->geometry(), QRect(0, 264, 510, 92));
}

void TemperatureWidgetsTest::registryHoldsOpenWidgetsOnly()
{
    auto window = std::make_unique<scaleableWindow>();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setDesignSize(720, 540);
    auto* first = new ExtruderTemperatureDisplay(window->content());
    auto* second = new BedTemperatureControl(window->content());
    auto* third = new ExtruderTemperatureControl(window->content());
    // Building a widget does not register it; showing its window does.
    QCOMPARE(registry().count(first), 0);

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Entries of other windows might stand before these, so the position is looked up instead of
    // taken as 0. Since mid(at) runs to the end of the list, the comparisons below also fail if
    // anything follows the three.
    const qsizetype at = registry().indexOf(first);
    QVERIFY(at >= 0);
    // Once each, in the order they opened.
    QCOMPARE(registry().mid(at), (QList<kit::ScaleableObject*> { first, second, third }));

    // A widget destroyed with its window still open leaves at once.
    delete second;
    QCOMPARE(registry().mid(at), (QList<kit::ScaleableObject*> { first, third }));

    // Delete-on-close is off, so the widgets outlive the close and their pointers stay valid. They
    // leave the registry because the window closed, not because they were destroyed.
    window->close();
    QCOMPARE(registry().count(first), 0);
    QCOMPARE(registry().count(third), 0);
}

void TemperatureWidgetsTest::closedWindowsWidgetsAreNoLongerRefreshed()
{
    // A window as the program's own windows are: deleted when it closes.
    QPointer<scaleableWindow> window = new scaleableWindow;
    window->setDesignSize(720, 540);
    QPointer<ExtruderTemperatureDisplay> display = new ExtruderTemperatureDisplay(window->content());
    display->setGeometry(0, 144, 510, 66);
    // Opened after the other window, so its entry comes later in the registry and the refresh must
    // still reach it once the earlier one is gone.
    PageHost<ExtruderTemperatureDisplay> staying(QRect(0, 264, 510, 92));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    QVERIFY(staying.open());
    // Taken while the display is alive, because the QPointer will be null later. After the close
    // it is only compared as an address, never followed.
    kit::ScaleableObject* entry = display.data();

    window->close();
    // The entry must be gone as soon as close() returns, before the widget itself is destroyed;
    // otherwise a refresh in between could reach a closed window.
    QCOMPARE(registry().count(entry), 0);
    // Deletion on close is deferred to the event loop, so this has to wait. The display goes as
    // part of its window's destruction, and the window can then be checked without another wait.
    QTRY_VERIFY(!display);
    QVERIFY(!window);

    setTemperatures(199, 210, 0, 0);
    // An entry left behind by the closed window would be a dangling pointer in this loop.
    refreshRegistered();
    QCOMPARE(staying.page->ExtruderTemp()->text(), QStringLiteral("Extruder Temperature: 199 °C"));
}

// Both rows get the same four readings, so each panel must pick its own pair: 23 / 70 for the
// platform and 215 / 220 for the extruder.
void TemperatureWidgetsTest::setPointPanelsShowTheReportedPair_data()
{
    QTest::addColumn<bool>("bed");
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("platform") << true << QStringLiteral("Platform: _ / _ °C")
                              << QStringLiteral("Platform: 23 / 70 °C") << QStringList { "0", "70", "110" };
    QTest::newRow("extruder") << false << QStringLiteral("Extruder: _ / _ °C")
                              << QStringLiteral("Extruder: 215 / 220 °C")
                              << QStringList { "0", "220", "245" };
}

void TemperatureWidgetsTest::setPointPanelsShowTheReportedPair()
{
    QFETCH(bool, bed);
    QFETCH(QString, design);
    QFETCH(QString, shown);
    QFETCH(QStringList, rows);
    PageHost<BedTemperatureControl> bedHost(QRect(40, 292, 154, 119));
    PageHost<ExtruderTemperatureControl> extruderHost(QRect(200, 292, 154, 119));
    ScaleableLabel* line = bed ? bedHost.page->BedCurrentDisplay() : extruderHost.page->ExtCurrent();
    scaleableComboBox* box = bed ? bedHost.page->BedSetPoint() : extruderHost.page->ExtSetPoint();
    ScaleableLabel* caption = bed ? bedHost.page->BedLabel() : extruderHost.page->ExtLabel();
    ScaleablePushButton* set = bed ? bedHost.page->BedSetButton() : extruderHost.page->ExtSetButton();
    // These checks run before the windows open, so they see the panels as built.
    QCOMPARE(line->text(), design);
    QCOMPARE(caption->text(), QStringLiteral("°C Target"));
    QCOMPARE(set->text(), QStringLiteral("Set"));
    // As a default button, Set would also be pressed by a Return that was meant for something else
    // in the window.
    QVERIFY(!set->isDefault());
    QStringList boxRows;
    for (int row = 0; row < box->count(); ++row)
        boxRows.append(box->itemText(row));
    QCOMPARE(boxRows, rows);
    // A QComboBox that receives its first rows selects row 0 by itself, so the panel has to undo
    // that. Otherwise Set would send a target of 0 that nobody chose.
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->currentText(), QString());

    QVERIFY(bedHost.open());
    QVERIFY(extruderHost.open());
    // Typed before the refresh, so there is something a careless refresh could overwrite.
    QTest::keyClicks(box, QStringLiteral("65"));
    setTemperatures(215, 220, 23, 70);
    refreshRegistered();
    QCOMPARE(line->text(), shown);
    // The box holds what the user typed; the refresh never touches it.
    QCOMPARE(box->currentText(), QStringLiteral("65"));
}

// The box starts with no row selected, so the first Down key selects row 0. Two keys therefore
// reach 220 or 70, and three reach the last row.
void TemperatureWidgetsTest::setSendsTheBoxTextAsItStands_data()
{
    QTest::addColumn<bool>("bed");
    QTest::addColumn<int>("downKeys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("extruder row 220") << false << 2 << QString() << QByteArray("M104 S220\n");
    QTest::newRow("platform row 110") << true << 3 << QString() << QByteArray("M140 S110\n");
    // With an empty box the command still goes out, with nothing after the S.
    QTest::newRow("extruder, nothing chosen") << false << 0 << QString() << QByteArray("M104 S\n");
    QTest::newRow("platform, nothing chosen") << true << 0 << QString() << QByteArray("M140 S\n");
    // The box takes the digits only.
    QTest::newRow("typed with a blank and a letter")
        << false << 0 << QStringLiteral(" 2x0") << QByteArray("M104 S20\n");
    // Two Down keys put 70 into the box and the 5 is added at its end, which gives 705.
    QTest::newRow("typed over a row") << true << 2 << QStringLiteral("5") << QByteArray("M140 S705\n");
}

void TemperatureWidgetsTest::setSendsTheBoxTextAsItStands()
{
    QFETCH(bool, bed);
    QFETCH(int, downKeys);
    QFETCH(QString, typed);
    QFETCH(QByteArray, sent);
    LinkFixture fixture;
    SimulatedPrinter sim;
    QVERIFY(connectTo(sim));
    PageHost<BedTemperatureControl> bedHost(QRect(40, 292, 154, 119));
    PageHost<ExtruderTemperatureControl> extruderHost(QRect(200, 292, 154, 119));
    QVERIFY(bedHost.open());
    QVERIFY(extruderHost.open());
    scaleableComboBox* box = bed ? bedHost.page->BedSetPoint() : extruderHost.page->ExtSetPoint();
    ScaleablePushButton* set = bed ? bedHost.page->BedSetButton() : extruderHost.page->ExtSetButton();
    // Connecting and opening may leave traffic and messages behind. Both records are emptied last,
    // so what follows comes from the keys and the click.
    sim.clearReceived();
    fixture.recorder.clear();

    for (int key = 0; key < downKeys; ++key)
        QTest::keyClick(box, Qt::Key_Down);
    if (!typed.isEmpty()) {
        // Choosing a row can leave its text selected, and typing would then replace it. end(false)
        // drops the selection and puts the cursor behind the last digit.
        box->lineEdit()->end(false);
        QTest::keyClicks(box, typed);
    }
    // Choosing and typing send nothing: the first bytes are Set's.
    QTest::mouseClick(set, Qt::LeftButton);
    // Armed as the line went out; the printer's "ok" cancels it again.
    QCOMPARE(LinkFixture::link().TimeoutTimer().mode(), platform::Timer::Mode::Single);
    // Read before the wait below, during which the printer's reply may already cancel the timer.
    QCOMPARE(LinkFixture::link().TimeoutTimer().period(), 45000);
    QTRY_COMPARE(sim.received(), sent);
    QCOMPARE(fixture.recorder.messages, QStringList());
}

// The second click must not be dropped because the value is unchanged or because the first command
// was sent a moment ago.
void TemperatureWidgetsTest::setTwiceSendsTwice()
{
    LinkFixture fixture;
    SimulatedPrinter sim;
    QVERIFY(connectTo(sim));
    PageHost<BedTemperatureControl> host(QRect(40, 292, 154, 119));
    QVERIFY(host.open());
    sim.clearReceived();
    QTest::keyClick(host.page->BedSetPoint(), Qt::Key_Down);
    QTest::keyClick(host.page->BedSetPoint(), Qt::Key_Down);
    QTest::mouseClick(host.page->BedSetButton(), Qt::LeftButton);
    QTest::mouseClick(host.page->BedSetButton(), Qt::LeftButton);
    // Comparing the whole byte sequence catches a lost, merged or additional command.
    QTRY_COMPARE(sim.received(), QByteArray("M140 S70\nM140 S70\n"));
    // The box keeps the row; the line label waits for the printer's report.
    QCOMPARE(host.page->BedSetPoint()->currentText(), QStringLiteral("70"));
    QCOMPARE(host.page->BedCurrentDisplay()->text(), QStringLiteral("Platform: _ / _ °C"));
}

void TemperatureWidgetsTest::setWhileNotConnectedSendsNothing()
{
    LinkFixture fixture;
    // Exists but is never connected, so any byte it received would be a mistake.
    SimulatedPrinter sim;
    PageHost<ExtruderTemperatureControl> host(QRect(200, 292, 154, 119));
    QVERIFY(host.open());
    QTest::keyClicks(host.page->ExtSetPoint(), QStringLiteral("220"));
    QTest::mouseClick(host.page->ExtSetButton(), Qt::LeftButton);
    QCOMPARE(fixture.recorder.messages, QStringList { QStringLiteral("Not Connected!") });
    // The log keeps the command with its own line ending, which is why a newline stands in the
    // middle of the entry.
    QCOMPARE(sentEntries(),
        QStringList { logEntry(QStringLiteral("Sent: Tried to send: M104 S220\n but not connected.\n")) });
    // Nothing was sent, so there is no reply to time out on and the timer must stay off.
    QVERIFY(!LinkFixture::link().TimeoutTimer().isRunning());
    QCOMPARE(sim.received(), QByteArray());
}

namespace {

// The two set-point panels, each in a window of its own as the Advanced tab
// places them, and the simulated printer connected; nothing recorded yet.
struct SetPointPanels {
    // Members are built in this order and destroyed in reverse, so the fixture is there before the
    // printer and the windows and outlasts them.
    LinkFixture fixture;
    SimulatedPrinter sim;
    PageHost<BedTemperatureControl> bedHost { QRect(40, 292, 154, 119) };
    PageHost<ExtruderTemperatureControl> extruderHost { QRect(200, 292, 154, 119) };

    // Must succeed before a test clicks or types. It stops at the first step that fails and
    // returns false; the records are cleared only once all steps are done, so traffic from
    // connecting is not counted.
    bool open()
    {
        if (!connectTo(sim) || !bedHost.open() || !extruderHost.open())
            return false;
        sim.clearReceived();
        fixture.recorder.clear();
        return true;
    }
    // The bed flag selects the panel in all these helpers: true for the platform, false for the
    // extruder.
    scaleableComboBox* box(bool bed) const
    {
        return bed ? bedHost.page->BedSetPoint() : extruderHost.page->ExtSetPoint();
    }
    ScaleablePushButton* set(bool bed) const
    {
        return bed ? bedHost.page->BedSetButton() : extruderHost.page->ExtSetButton();
    }
    scaleableWindow& window(bool bed) const { return bed ? *bedHost.window : *extruderHost.window; }
    // The box in front with the keyboard, as a user clicking into it leaves it.
    QWidget* focusedBox(bool bed)
    {
        // The panels sit in separate windows, and a widget holds the keyboard only while its
        // window is active. Without this step focusWidget() could be null or belong to the other
        // panel.
        window(bed).activateWindow();
        if (!QTest::qWaitForWindowActive(&window(bed)))
            return nullptr;
        box(bed)->setFocus();
        // Returns what really has the focus rather than the box that was asked for, so the
        // caller's comparison can detect a focus that went elsewhere.
        return QApplication::focusWidget();
    }
};

// In G-code, M140 sets the bed target and M104 the extruder target, both without waiting for the
// temperature to be reached.
QByteArray prefix(bool bed)
{
    return bed ? "M140 S" : "M104 S";
}

} // namespace

void TemperatureWidgetsTest::boxesTakeOnlyAWholeNumber_data()
{
    QTest::addColumn<bool>("bed");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kept");
    // Typed, key by key: each key that would make the text other than a
    // whole number of three digits at most is refused.
    QTest::newRow("typed letters") << false << false << QStringLiteral("abc") << QString();
    QTest::newRow("typed letter O for a zero")
        << true << false << QStringLiteral("22O") << QStringLiteral("22");
    // Only the refused key is lost: the minus goes and 50 stays. The same text pasted is refused
    // as a whole, see "pasted negative".
    QTest::newRow("typed minus sign") << false << false << QStringLiteral("-50") << QStringLiteral("50");
    QTest::newRow("typed decimal comma")
        << false << false << QStringLiteral("215,5") << QStringLiteral("215");
    // The point is refused but the 5 after it is taken, so the digits close up to 655, which still
    // has three digits.
    QTest::newRow("typed decimal point") << true << false << QStringLiteral("65.5") << QStringLiteral("655");
    QTest::newRow("typed fourth digit") << false << false << QStringLiteral("2200") << QStringLiteral("220");
    QTest::newRow("typed plus sign") << true << false << QStringLiteral("+70") << QStringLiteral("70");
    // Pasted: the whole paste is refused unless the result is a number.
    QTest::newRow("pasted second command") << false << true << QStringLiteral("200\nG28 X") << QString();
    QTest::newRow("pasted with carriage return") << true << true << QStringLiteral("70\rG28") << QString();
    // Even a harmless-looking line ending at the end refuses the paste; it is not trimmed to 200.
    QTest::newRow("pasted line ending") << false << true << QStringLiteral("200\r\n") << QString();
    QTest::newRow("pasted letters") << true << true << QStringLiteral("abc") << QString();
    QTest::newRow("pasted negative") << false << true << QStringLiteral("-50") << QString();
    QTest::newRow("pasted decimal") << false << true << QStringLiteral("215,5") << QString();
    QTest::newRow("pasted four digits") << true << true << QStringLiteral("1100") << QString();
    QTest::newRow("pasted blank") << false << true << QStringLiteral(" 200") << QString();
    // This row and the next prove that pasting works at all. Without them the refused pastes would
    // also pass if the shortcut did nothing.
    QTest::newRow("pasted number") << false << true << QStringLiteral("200") << QStringLiteral("200");
    QTest::newRow("pasted number, platform") << true << true << QStringLiteral("70") << QStringLiteral("70");
}

void TemperatureWidgetsTest::boxesTakeOnlyAWholeNumber()
{
    QFETCH(bool, bed);
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, kept);
    SetPointPanels panels;
    QVERIFY(panels.open());
    QWidget* box = panels.focusedBox(bed);
    // Checks that the combo box itself has the keyboard, since the keys below are sent to it.
    QCOMPARE(box, panels.box(bed));

    if (pasted) {
        QGuiApplication::clipboard()->setText(input);
        // Goes through the platform's own paste shortcut, so the text takes the same way into the
        // box as a user's paste.
        QTest::keySequence(box, QKeySequence::Paste);
    } else {
        QTest::keyClicks(box, input);
    }
    QCOMPARE(panels.box(bed)->currentText(), kept);

    // The printer gets the whole number after its prefix, or the prefix
    // alone when nothing was taken; never a second line.
    QTest::mouseClick(panels.set(bed), Qt::LeftButton);
    // For "typed decimal comma" the expected line is "M104 S215\n", and for a refused paste into
    // the platform box it is "M140 S\n".
    QVERIFY2(
        awaitReceived(panels.sim, prefix(bed) + kept.toLatin1() + '\n'), panels.sim.received().constData());
    QCOMPARE(panels.fixture.recorder.messages, QStringList());
}

void TemperatureWidgetsTest::textPutInPastTheCheckIsNotSent_data()
{
    QTest::addColumn<bool>("bed");
    QTest::addColumn<QString>("text");
    QTest::newRow("letters, extruder") << false << QStringLiteral("abc");
    QTest::newRow("second command, platform") << true << QStringLiteral("70\nG28 X");
    QTest::newRow("negative, extruder") << false << QStringLiteral("-50");
}

// Text set by code gets round the check that typing and pasting meet, so Set has to judge the text
// again before it sends.
void TemperatureWidgetsTest::textPutInPastTheCheckIsNotSent()
{
    QFETCH(bool, bed);
    QFETCH(QString, text);
    SetPointPanels panels;
    QVERIFY(panels.open());
    // Only code can put such a text there.
    panels.box(bed)->setEditText(text);
    QTest::mouseClick(panels.set(bed), Qt::LeftButton);
    // Looking at received() straight after the click would prove little, since a line could still
    // be on its way.
    QVERIFY(onlyMarkerArrives(panels.sim));
    QCOMPARE(panels.fixture.recorder.messages, QStringList());
    // The refusal is silent: no message and no "Sent" entry, unlike an attempt without a
    // connection, which leaves both.
    QCOMPARE(sentEntries(), QStringList());
}

void TemperatureWidgetsTest::returnInTheBoxSetsAndPressesNoDefaultButton_data()
{
    QTest::addColumn<bool>("bed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("typed");
    QTest::newRow("extruder, Return") << false << int(Qt::Key_Return) << 0 << QStringLiteral("200");
    // The keypad key has its own key code and carries the keypad modifier, so code that tests for
    // Key_Return alone would miss it.
    QTest::newRow("extruder, keypad Enter")
        << false << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << QStringLiteral("200");
    QTest::newRow("platform, Return") << true << int(Qt::Key_Return) << 0 << QStringLiteral("70");
    QTest::newRow("platform, keypad Enter")
        << true << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << QStringLiteral("70");
    // Return on an empty box acts like a click on Set and sends the bare prefix.
    QTest::newRow("platform, empty box") << true << int(Qt::Key_Return) << 0 << QString();
}

void TemperatureWidgetsTest::returnInTheBoxSetsAndPressesNoDefaultButton()
{
    QFETCH(bool, bed);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, typed);
    SetPointPanels panels;
    // The window's Return rule presses its showing, enabled default button.
    auto* defaultButton = new ScaleablePushButton(panels.window(bed).content());
    defaultButton->setGeometry(20, 448, 100, 20);
    defaultButton->setDefault(true);
    int pressed = 0;
    QObject::connect(defaultButton, &QPushButton::clicked, [&] { ++pressed; });
    QVERIFY(panels.open());
    // If the window did not know this button as its default, zero presses at the end would prove
    // nothing.
    QCOMPARE(panels.window(bed).defaultButton(), defaultButton);
    QWidget* box = panels.focusedBox(bed);
    QCOMPARE(box, panels.box(bed));
    QTest::keyClicks(box, typed);

    QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The second press shows that the first one neither cleared the box nor moved the keyboard
    // away.
    QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    const QByteArray line = prefix(bed) + typed.toLatin1() + '\n';
    QVERIFY2(awaitReceived(panels.sim, line + line), panels.sim.received().constData());
    // Counted after the wait, when both keys have certainly been handled.
    QCOMPARE(pressed, 0);
    // The box keeps its number and the keyboard.
    QCOMPARE(panels.box(bed)->currentText(), typed);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(panels.fixture.recorder.messages, QStringList());
}

// Supplies main() with the QApplication that widgets need and runs the private slots as tests.
QTEST_MAIN(TemperatureWidgetsTest)
#include "tst_temperaturewidgets.moc"
