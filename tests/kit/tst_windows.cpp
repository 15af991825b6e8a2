/*
 * Checks that a kind of window offers one instance at a time, and that the window menu items reach
 * the front window's handlers. LoneWindow counts its constructions, so the accessor cases can tell
 * a reused window from a new one; ItemsWindow notes which handlers ran while MenuRouter routes
 * commands to it. The text size target and the count are static, so init() resets them, and
 * cleanup() removes lone windows left by a case before the next begins.
 */
#include "KitTestWindows.h"
#include "support/ActiveWindow.h"
#include "ui/kit/MenuRouter.h"
#include "ui/kit/Registries.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/SingleWindow.h"
#include "ui/kit/WindowItems.h"
#include "ui/kit/scaleableWindow.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTest>

using kit::Registries;

namespace {

// A window kind with one live window at a time, as the secondary windows
// are: made only through its accessor.
class LoneWindow : public scaleableWindow {
public:
    static LoneWindow& instance() { return kit::SingleWindow<LoneWindow>::instance(); }
    static LoneWindow* ifOpen() { return kit::SingleWindow<LoneWindow>::ifOpen(); }

    // Counts constructor runs; an address alone would not do, as a new window may take the memory
    // of a deleted one.
    static int made;
    bool refusesClose = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // An ignored close event makes close() return false and keeps the window open. The base
        // handler is not called, so hasClosed() must become true without it.
        if (refusesClose)
            event->ignore();
        else
            event->accept();
    }

private:
    // The constructor is private, so SingleWindow needs friendship to make the object.
    friend class kit::SingleWindow<LoneWindow>;
    LoneWindow()
    {
        setDesignSize(300, 200);
        ++made;
    }
};

int LoneWindow::made = 0;

// A window whose handlers of the four items record that they ran.
class ItemsWindow : public scaleableWindow {
public:
    ItemsWindow()
    {
        // The test holds this window on the stack, where Qt must not delete it on close.
        setAttribute(Qt::WA_DeleteOnClose, false);
        setDesignSize(300, 200);
        kit::bindWindowItems(*this);
    }
    // The answers differ between items, so a router that returned a fixed value would fail.
    bool _CloseWindow_Action() { return ran("CloseWindow", false); }
    bool _FontAdjustmentDecrease_Action() { return ran("FontAdjustmentDecrease", true); }
    bool _FontAdjustmentDefault_Action() { return ran("FontAdjustmentDefault", false); }
    bool _FontAdjustmentIncrease_Action() { return ran("FontAdjustmentIncrease", true); }

    QStringList handled;

private:
    bool ran(const char* item, bool answer)
    {
        handled.append(QLatin1String(item));
        return answer;
    }
};

} // namespace

class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Registries::targetTextSize = 12;
        LoneWindow::made = 0;
    }
    void cleanup()
    {
        // ifOpen() is null once the window has closed, and deleting null does nothing; a closed
        // window still awaiting its deferred deletion is destroyed by the next line, not during a
        // later case.
        delete LoneWindow::ifOpen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void accessorMakesTheWindowOnFirstUseOnly();
    void closedWindowIsGoneForTheAccessorsAtOnce_data();
    void closedWindowIsGoneForTheAccessorsAtOnce();
    void refusedCloseKeepsTheWindow();
    void windowDeletedWithoutACloseIsGone();
    void itemsRunTheWindowsOwnHandlers();
    void itemBodiesCloseAndRescale();
};

void WindowsTest::accessorMakesTheWindowOnFirstUseOnly()
{
    QCOMPARE(LoneWindow::ifOpen(), nullptr);
    QCOMPARE(LoneWindow::made, 0);

    LoneWindow& window = LoneWindow::instance();

    QCOMPARE(LoneWindow::made, 1);
    QCOMPARE(LoneWindow::ifOpen(), &window);
    QCOMPARE(&LoneWindow::instance(), &window);
    QCOMPARE(LoneWindow::made, 1);
    QVERIFY(!window.hasClosed());
}

void WindowsTest::closedWindowIsGoneForTheAccessorsAtOnce_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << true;
    // close() sends a close event to a hidden window too, so one never shown must be let go just
    // the same.
    QTest::newRow("never shown") << false;
}

void WindowsTest::closedWindowIsGoneForTheAccessorsAtOnce()
{
    QFETCH(bool, shown);
    // A QPointer turns null when its object is deleted, so it can watch the window without owning
    // it.
    QPointer<LoneWindow> first = &LoneWindow::instance();
    if (shown)
        QVERIFY(openWindow(*first));

    QVERIFY(first->close());

    // Qt deletes the window only later; the accessors let it go now.
    QVERIFY(first);
    QVERIFY(first->hasClosed());
    QCOMPARE(LoneWindow::ifOpen(), nullptr);
    LoneWindow& second = LoneWindow::instance();
    // first is still alive here, so the two addresses cannot coincide through reused memory.
    QVERIFY(&second != first.data());
    QCOMPARE(LoneWindow::made, 2);
    QCOMPARE(LoneWindow::ifOpen(), &second);
    // Runs the event loop until the deferred deletion happens; the old window's destruction must
    // not drop the entry of the second.
    QTRY_VERIFY(first.isNull());
    QCOMPARE(LoneWindow::ifOpen(), &second);
}

void WindowsTest::refusedCloseKeepsTheWindow()
{
    LoneWindow& window = LoneWindow::instance();
    QVERIFY(openWindow(window));
    window.refusesClose = true;

    QVERIFY(!window.close());

    QVERIFY(!window.hasClosed());
    QCOMPARE(LoneWindow::ifOpen(), &window);
    QCOMPARE(&LoneWindow::instance(), &window);
    QCOMPARE(LoneWindow::made, 1);
    window.refusesClose = false;
}

void WindowsTest::windowDeletedWithoutACloseIsGone()
{
    delete &LoneWindow::instance();

    QCOMPARE(LoneWindow::ifOpen(), nullptr);
    LoneWindow::instance();
    QCOMPARE(LoneWindow::made, 2);
}

// Each item runs the handler of its own name of the window in front, and
// the menu gets that handler's answer.
void WindowsTest::itemsRunTheWindowsOwnHandlers()
{
    ItemsWindow window;
    QVERIFY(activate(&window));
    const QStringList items { "CloseWindow", "FontAdjustmentDecrease", "FontAdjustmentDefault",
        "FontAdjustmentIncrease" };
    for (const QString& item : items)
        QVERIFY2(MenuRouter::hasHandler(&window, item), qPrintable(item));
    // An item without a handler in this window must be reported as such, so a hasHandler() that
    // said yes to everything would fail.
    QVERIFY(!MenuRouter::hasHandler(&window, QStringLiteral("Disconnect")));

    QCOMPARE(MenuRouter::route(QStringLiteral("CloseWindow")), false);
    QCOMPARE(MenuRouter::route(QStringLiteral("FontAdjustmentDecrease")), true);
    QCOMPARE(MenuRouter::route(QStringLiteral("FontAdjustmentDefault")), false);
    QCOMPARE(MenuRouter::route(QStringLiteral("FontAdjustmentIncrease")), true);

    QCOMPARE(window.handled, items);
    // The handlers here do nothing else.
    QVERIFY(window.isVisible());
    QCOMPARE(Registries::targetTextSize, 12);
}

void WindowsTest::itemBodiesCloseAndRescale()
{
    auto window = makeWindow(300, 200);
    auto* button = new ScaleablePushButton(window->content());
    button->setGeometry(10, 10, 100, 20);
    QVERIFY(openWindow(*window));
    QCOMPARE(button->textSize(), 12.0f);

    // Each text size item changes the target, rescales and is handled.
    QVERIFY(kit::increaseTextSizeItem(*window));
    QCOMPARE(Registries::targetTextSize, 13);
    QCOMPARE(button->textSize(), 13.0f);
    QVERIFY(kit::decreaseTextSizeItem(*window));
    // The second step down goes below the default, from 12 to 11, so the default item has a change
    // to undo.
    QVERIFY(kit::decreaseTextSizeItem(*window));
    QCOMPARE(Registries::targetTextSize, 11);
    QCOMPARE(button->textSize(), 11.0f);
    QVERIFY(kit::defaultTextSizeItem(*window));
    QCOMPARE(Registries::targetTextSize, 12);
    QCOMPARE(button->textSize(), 12.0f);

    // Close Window closes the window and leaves the command unhandled.
    QVERIFY(!kit::closeWindowItem(*window));
    QVERIFY(window->hasClosed());
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(WindowsTest)
#include "tst_windows.moc"
