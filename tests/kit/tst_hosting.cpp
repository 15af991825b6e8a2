/*
 * Checks two things the kit does behind its controls: a host shows or hides what is tied to its
 * pages, and open objects are listed in global registries that the scaling pass works through.
 * setHost() links visibility only, while the Qt parent still decides ownership and position.
 * Objects enter their registry when their window opens, or shortly after if added later, and leave
 * it when the window closes or they are destroyed. The registries are static, so the tests look
 * for their own objects or compare sizes before and after.
 */
#include "KitTestWindows.h"
#include "ui/kit/Registries.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/kit/scaleableContainerControl.h"
#include "ui/kit/scaleableGroupBox.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableTabPanel.h"
#include "ui/kit/scaleableWindow.h"

#include <QPointer>
#include <QTest>
#include <memory>

using kit::Registries;
using kit::Registry;

namespace {

// Returns how often the object is listed, not just whether, so a double entry shows as 2. The cast
// only matches the list's element type; the object is not changed.
int entriesOf(Registry registry, const kit::ScaleableObject* object)
{
    return int(Registries::entries(registry).count(const_cast<kit::ScaleableObject*>(object)));
}

} // namespace

class HostingTest : public QObject {
    Q_OBJECT
private slots:
    // The target text size is static and the sizes of 24 and 23 expected further down are worked
    // out from 12.
    void init() { Registries::targetTextSize = 12; }

    void controlOnUnselectedTabIsHiddenYetRescaled();
    void nestedHostsNeedEveryPageSelected();
    void ownFlagHoldsAcrossPageChanges();
    void pagePanelShowsOnePageAndLetsClicksThrough();
    void pagePanelTellsEveryNewPage();
    void closedWindowLeavesTheRegistries();
    void reopenedWindowListsEachObjectOnce();
    void destroyedControlLeavesItsRegistry();
    void closedWindowIsDeletedByDefault();
    void objectsOpenInCreationOrder();
    void controlCreatedAfterOpenOpensThen();
    void containerPutIntoAnOpenWindowOpensWithItsControls();
};

// Page 0 is selected at first, so the button on page 1 is hidden by its host while its own flag,
// isDesignVisible(), stays true. Both factors are 2, and the hidden button must already be at 200,
// 200, 160, 40 before its tab is chosen.
void HostingTest::controlOnUnselectedTabIsHiddenYetRescaled()
{
    auto window = makeWindow();
    auto* tabs = new scaleableTabPanel(window->content());
    tabs->setGeometry(0, 0, 720, 540);
    tabs->appendTab(QStringLiteral("Get Started"));
    tabs->appendTab(QStringLiteral("Advanced"));
    auto* button = new ScaleablePushButton(window->content());
    button->setGeometry(100, 100, 80, 20);
    button->setHost(tabs, 1);
    QVERIFY(openWindow(*window));
    QVERIFY(!button->isVisible());
    QVERIFY(button->isDesignVisible());

    QVERIFY(resizeWindow(*window, 1440, 1080));
    QCOMPARE(button->geometry(), QRect(200, 200, 160, 40));
    QVERIFY(!button->isVisible());

    tabs->setValue(1);
    QVERIFY(button->isVisible());
    QCOMPARE(button->geometry(), QRect(200, 200, 160, 40));
    tabs->setValue(0);
    QVERIFY(!button->isVisible());
}

// Builds a chain: the box follows the group, and the group follows page 1 of the tabs. The box is
// visible only when every link is.
void HostingTest::nestedHostsNeedEveryPageSelected()
{
    auto window = makeWindow();
    auto* tabs = new scaleableTabPanel(window->content());
    tabs->setGeometry(0, 0, 720, 540);
    tabs->appendTab(QStringLiteral("Get Started"));
    tabs->appendTab(QStringLiteral("Advanced"));
    auto* group = new scaleableGroupBox(window->content());
    group->setGeometry(50, 50, 300, 200);
    group->setHost(tabs, 1);
    auto* box = new scaleableCheckBox(window->content());
    box->setGeometry(60, 70, 100, 20);
    // No page is given here: a group box has just one, so the box simply follows the group's
    // visibility.
    box->setHost(group);
    QVERIFY(openWindow(*window));
    QVERIFY(!group->isVisible());
    QVERIFY(!box->isVisible());

    tabs->setValue(1);
    QVERIFY(group->isVisible());
    QVERIFY(box->isVisible());

    group->hide();
    QVERIFY(!box->isVisible());
    // Hiding the group must not touch the box's own flag, or showing the group again could not
    // bring the box back.
    QVERIFY(box->isDesignVisible());
    group->show();
    QVERIFY(box->isVisible());
}

// Being on the selected page is not enough: a label hidden by code stays hidden when its page is
// left and chosen again, until show() sets its own flag.
void HostingTest::ownFlagHoldsAcrossPageChanges()
{
    auto window = makeWindow();
    auto* tabs = new scaleableTabPanel(window->content());
    tabs->appendTab(QStringLiteral("A"));
    tabs->appendTab(QStringLiteral("B"));
    auto* label = new ScaleableLabel(window->content());
    label->setHost(tabs, 0);
    label->hide();
    QVERIFY(openWindow(*window));
    tabs->setValue(1);
    tabs->setValue(0);
    QVERIFY(!label->isVisible());
    label->show();
    QVERIFY(label->isVisible());
}

// The panel covers the whole window and was created after the button, so it lies above it. It must
// still let the mouse reach the button.
void HostingTest::pagePanelShowsOnePageAndLetsClicksThrough()
{
    auto window = makeWindow();
    auto* next = new ScaleablePushButton(window->content());
    next->setGeometry(600, 500, 80, 20);
    auto* pages = new scaleablePagePanel(window->content());
    pages->setGeometry(0, 0, 720, 540);
    pages->setPageCount(3);
    auto* first = new scaleableContainerControl(window->content());
    first->setGeometry(186, 48, 510, 400);
    first->setHost(pages, 0);
    auto* third = new scaleableContainerControl(window->content());
    third->setGeometry(186, 48, 510, 400);
    third->setHost(pages, 2);
    QVERIFY(openWindow(*window));
    QVERIFY(first->isVisible());
    QVERIFY(!third->isVisible());

    pages->setValue(2);
    QCOMPARE(pages->value(), 2);
    QVERIFY(!first->isVisible());
    QVERIFY(third->isVisible());
    // The pages run from 0 to 2; a number beyond them leaves page 2 selected.
    pages->setValue(7);
    QCOMPARE(pages->value(), 2);

    QVERIFY(pages->testAttribute(Qt::WA_TransparentForMouseEvents));
    // childAt() passes over widgets that are transparent for the mouse. The point is the middle of
    // the button, and lies below the containers, which end at 448.
    QCOMPARE(window->content()->childAt(QPoint(640, 510)), next);
}

void HostingTest::pagePanelTellsEveryNewPage()
{
    auto window = makeWindow();
    auto* pages = new scaleablePagePanel(window->content());
    pages->setPageCount(3);
    auto* second = new scaleableContainerControl(window->content());
    second->setHost(pages, 1);
    QVERIFY(openWindow(*window));
    QList<int> told;
    QList<bool> shownWhenTold;
    // Visibility is read inside the handler, which proves that the pages are switched before the
    // signal goes out.
    QObject::connect(pages, &scaleablePagePanel::Change, [&] {
        told.append(pages->value());
        shownWhenTold.append(second->isVisible());
    });

    pages->setValue(1);
    pages->setValue(1);
    // One past the last page. Were it limited to page 2 and not ignored, a 2 would appear in the
    // list.
    pages->setValue(3);
    pages->setValue(-1);
    pages->setValue(0);
    QCOMPARE(told, (QList<int> { 1, 0 }));
    // The new page already shows when its owner hears of it.
    QCOMPARE(shownWhenTold, (QList<bool> { true, false }));
}

// Creating an object does not list it; opening the window does, nested objects included. The
// pointers stay usable after close() only because makeWindow() turns off deletion on closing.
void HostingTest::closedWindowLeavesTheRegistries()
{
    auto window = makeWindow();
    auto* button = new ScaleablePushButton(window->content());
    auto* container = new scaleableContainerControl(window->content());
    auto* label = new ScaleableLabel(container);
    QCOMPARE(entriesOf(Registry::Buttons, button), 0);
    QVERIFY(openWindow(*window));
    QCOMPARE(entriesOf(Registry::Buttons, button), 1);
    QCOMPARE(entriesOf(Registry::ContainerControls, container), 1);
    QCOMPARE(entriesOf(Registry::Labels, label), 1);

    window->close();
    QCOMPARE(entriesOf(Registry::Buttons, button), 0);
    QCOMPARE(entriesOf(Registry::ContainerControls, container), 0);
    QCOMPARE(entriesOf(Registry::Labels, label), 0);
}

// Hiding and closing are different routes back to an open window, and neither may leave a second
// entry, which would have the pass handle the object twice.
void HostingTest::reopenedWindowListsEachObjectOnce()
{
    auto window = makeWindow();
    auto* button = new ScaleablePushButton(window->content());
    QVERIFY(openWindow(*window));
    window->hide();
    QVERIFY(openWindow(*window));
    QCOMPARE(entriesOf(Registry::Buttons, button), 1);

    window->close();
    QVERIFY(openWindow(*window));
    QCOMPARE(entriesOf(Registry::Buttons, button), 1);
}

void HostingTest::destroyedControlLeavesItsRegistry()
{
    auto window = makeWindow();
    auto* button = new ScaleablePushButton(window->content());
    auto* container = new scaleableContainerControl(window->content());
    auto* inner = new ScaleablePushButton(container);
    QVERIFY(openWindow(*window));
    // Other buttons may be listed as well, so only the difference is compared.
    const int buttons = int(Registries::entries(Registry::Buttons).size());

    delete button;
    QCOMPARE(int(Registries::entries(Registry::Buttons).size()), buttons - 1);
    // Deletes the inner button along with its parent, so the count drops by one more. A stale
    // pointer left in the list would be used by the resize below.
    delete container;
    QCOMPARE(int(Registries::entries(Registry::Buttons).size()), buttons - 2);
    Q_UNUSED(inner);
    // The pass still walks cleanly.
    QVERIFY(resizeWindow(*window, 800, 600));
}

// Uses plain new because the window deletes itself; a unique_ptr would delete it a second time.
// makeWindow() is avoided since it turns this behaviour off.
void HostingTest::closedWindowIsDeletedByDefault()
{
    QPointer<scaleableWindow> window = new scaleableWindow;
    window->setDesignSize(720, 540);
    QPointer<ScaleablePushButton> button = new ScaleablePushButton(window->content());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const auto* entry = static_cast<kit::ScaleableObject*>(button.data());
    QCOMPARE(entriesOf(Registry::Buttons, entry), 1);

    window->close();
    // Qt deletes a closed window later, from the event loop, so the test has to wait. The button
    // goes with its parent.
    QTRY_VERIFY(window.isNull());
    QVERIFY(button.isNull());
}

// The order is that of creation, not of the widget tree: the container came first, so a walk down
// the tree would list inContainer before first.
void HostingTest::objectsOpenInCreationOrder()
{
    auto window = makeWindow();
    auto* container = new scaleableContainerControl(window->content());
    auto* first = new ScaleablePushButton(window->content());
    auto* inContainer = new ScaleablePushButton(container);
    auto* last = new ScaleablePushButton(window->content());
    QVERIFY(openWindow(*window));

    const QList<kit::ScaleableObject*>& buttons = Registries::entries(Registry::Buttons);
    const int at = int(buttons.indexOf(first));
    QVERIFY(at >= 0);
    // Compares from the first button on, so entries that were there earlier do not matter.
    QCOMPARE(buttons.mid(at), (QList<kit::ScaleableObject*> { first, inContainer, last }));
}

// A control made while its window is open (a row of a list built at run
// time) is registered and scaled like the others, once its design values
// are set.
void HostingTest::controlCreatedAfterOpenOpensThen()
{
    auto window = makeWindow(720, 540);
    QVERIFY(openWindow(*window));
    // Doubled before the controls are made, so scaled and design values cannot be mistaken for
    // each other.
    QVERIFY(resizeWindow(*window, 1440, 1080));

    auto* button = new ScaleablePushButton(window->content());
    button->setGeometry(100, 100, 80, 20);
    auto* hidden = new ScaleableLabel(window->content());
    hidden->setGeometry(10, 10, 50, 20);
    hidden->setVisible(false);

    // Opening happens from the event loop, after the calls above have set the design values. The
    // hidden label opens in the same way, though it never shows.
    QTRY_VERIFY(button->isOpen());
    QVERIFY(hidden->isOpen());
    QCOMPARE(entriesOf(Registry::Buttons, button), 1);
    QCOMPARE(entriesOf(Registry::Labels, hidden), 1);
    // The design value stays at 100 while the geometry is scaled to 200; later passes depend on
    // that.
    QCOMPARE(button->compiledLeft, 100);
    QCOMPARE(button->geometry(), QRect(200, 200, 160, 40));
    QCOMPARE(button->textSize(), 24.0f);
    QVERIFY(button->isVisible());
    QVERIFY(!hidden->isVisible());
    // Twice the target of 12 is 24, and a label takes one off.
    QCOMPARE(hidden->textSize(), 23.0f);

    // Later passes take it along.
    QVERIFY(resizeWindow(*window, 720, 540));
    QCOMPARE(button->geometry(), QRect(100, 100, 80, 20));
    QCOMPARE(entriesOf(Registry::Buttons, button), 1);
}

// Here the whole subtree is built without a window and moved in afterwards. Opening the container
// must take its button along.
void HostingTest::containerPutIntoAnOpenWindowOpensWithItsControls()
{
    auto window = makeWindow(720, 540);
    QVERIFY(openWindow(*window));
    QVERIFY(resizeWindow(*window, 1440, 540));
    auto* container = new scaleableContainerControl(nullptr);
    container->setGeometry(100, 100, 200, 100);
    auto* button = new ScaleablePushButton(container);
    button->setGeometry(10, 10, 80, 20);

    // Qt hides a widget when its parent changes, so the visibility checked below has to come from
    // the opening. From here on the content owns the container.
    container->setParent(window->content());

    QTRY_VERIFY(container->isOpen());
    QVERIFY(button->isOpen());
    QCOMPARE(entriesOf(Registry::ContainerControls, container), 1);
    QCOMPARE(entriesOf(Registry::Buttons, button), 1);
    // The width factor is 2 and the height factor 1. The button's place is relative to the
    // container, so its 10 becomes 20 without the container's offset.
    QCOMPARE(container->geometry(), QRect(200, 100, 400, 100));
    QCOMPARE(button->geometry(), QRect(20, 10, 160, 20));
    QVERIFY(container->isVisible());
    QVERIFY(button->isVisible());
}

// This test has its own main() and so runs as a separate program, with registries of its own.
QTEST_MAIN(HostingTest)
#include "tst_hosting.moc"
