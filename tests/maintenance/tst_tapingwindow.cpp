/*
 * Opens the apply-fresh-tape window through its shared instance and checks its layout, its
 * wording, its silence towards the printer, its ways of closing and its text size. A new
 * PageFixture supplies the simulated printer and the recorders for each test. Both the window and
 * the text size in kit::Registries can outlive a test function, so cleanup() deletes the one and
 * sets the other back to 12. The window has to go before the fixture does.
 */
#include "link/Globals.h"
#include "pages/maintenance/ContainerControl2.h"
#include "pages/maintenance/TapingWindow.h"
#include "sim/SimulatedPrinter.h"
#include "support/ActiveWindow.h"
#include "support/LinkTestSupport.h"
#include "support/PageFixture.h"
#include "ui/kit/MenuRouter.h"
#include "ui/kit/Registries.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"

#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>

namespace {

const QString introduction
    = QStringLiteral("Polyimide tape keeps the object fixed in place during printing. You "
                     "will need the included roll of tape, a sharp knife, and any plastic "
                     "card.");

// The compiler joins adjacent literals, so the odd breaks inside sentences leave no trace in the
// text. The comparison is exact, blank lines included.
const QString steps = QStringLiteral(
    "A. Unclip the glass from the platform and set it on a hard surface.\n"
    "\n"
    "B. Cut a piece of tape slightly longer than the glass is wide, and align the tape with the front edge. "
    "The "
    "ends of the tape can hang off the sides.\n"
    "\n"
    "C. Press the left end of the tape down lightly with your finger, then use the edge of the plastic card "
    "to "
    "smooth the tape down, sliding it to the right, while holding the loose end up at a 45\u00B0 angle. (A "
    "few "
    "bubbles are not a problem.)\n"
    "\n"
    "D. Cut a second piece of tape and align it with the edge of the first piece. Smooth it into place with "
    "the "
    "card as before. Then apply a third piece.\n"
    "\n"
    "E. Turn the glass around to apply the final two pieces of tape.\n"
    "\n"
    "F. Pop any bubbles with the knife, then smooth them down with the card.\n"
    "\n"
    "G. Trim excess tape from the sides of the glass, then clip it back onto the Tarvo\u2019s platform.");

using CloseIt = std::function<void(TapingWindow&)>;

} // namespace

// Lets a std::function travel through the test data table as a QVariant. The macro specialises a
// Qt template, so it has to stand outside the anonymous namespace and ahead of the first use of
// the column.
Q_DECLARE_METATYPE(CloseIt)

// The apply-fresh-tape window on its own: its one page of text, and the ways
// it closes. It never talks to the printer.
class TestTapingWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowDesign();
    void pageShowsTheIntroductionAndTheSteps();
    void showsTheSamePageAndSendsNothingWhateverThePrinterDoes_data();
    void showsTheSamePageAndSendsNothingWhateverThePrinterDoes();
    void everyWayOfClosingDestroysTheWindow_data();
    void everyWayOfClosingDestroysTheWindow();
    void bindsTheFourWindowItemsOnly();
    void textSizeItemsRescaleThisWindow();

private:
    // Held by pointer so that cleanup() can choose the moment of its destruction.
    std::unique_ptr<PageFixture> f;
};

void TestTapingWindow::init()
{
    f = std::make_unique<PageFixture>();
    // A failure here makes Qt Test skip the test function, so no test runs against a printer that
    // could not be set up.
    QVERIFY(f->sim.isValid());
    kit::Registries::targetTextSize = 12;
}

void TestTapingWindow::cleanup()
{
    // Deleting a null pointer does nothing, so this also serves the tests that have already closed
    // their window.
    delete TapingWindow::ifOpen();
    // A window closed with WA_DeleteOnClose is only queued for deletion. Sending the queued
    // deletions now destroys it while the fixture still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.reset();
    kit::Registries::targetTextSize = 12;
}

void TestTapingWindow::windowDesign()
{
    TapingWindow& window = TapingWindow::instance();
    QCOMPARE(window.windowTitle(), QStringLiteral("Apply Fresh Tape"));
    QCOMPARE(window.content()->size(), QSize(510, 440));
    // The window may be made 40 pixels lower than it opens, down to the height of the page, but no
    // narrower.
    QCOMPARE(window.content()->minimumSize(), QSize(510, 400));
    QCOMPARE(window.content()->maximumSize(), QSize(32000, 32000));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
    // The whole list is compared, so any further request to the shell while opening would fail
    // here.
    QCOMPARE(f->shell.calls, QStringList { "placeOverMainWindow" });

    QCOMPARE(window.DoneButton()->text(), QStringLiteral("Done"));
    QCOMPARE(window.DoneButton()->geometry(), QRect(330, 400, 160, 20));
    QVERIFY(!window.DoneButton()->isDefault());
    QCOMPARE(QString::fromLatin1(window.TapingUI()->metaObject()->className()),
        QStringLiteral("ContainerControl2"));
    // The page ends at y = 400, exactly where the Done button begins.
    QCOMPARE(window.TapingUI()->geometry(), QRect(0, 0, 510, 400));
    QVERIFY(window.TapingUI()->isDesignVisible());
}

void TestTapingWindow::pageShowsTheIntroductionAndTheSteps()
{
    ContainerControl2& page = *TapingWindow::instance().TapingUI();
    ScaleableLabel* intro = page.Label3();
    QCOMPARE(intro->text(), introduction);
    QCOMPARE(intro->geometry(), QRect(20, 20, 470, 36));
    QVERIFY(intro->font().bold());
    QVERIFY(intro->wordWrap());

    ScaleableLabel* body = page.Label1();
    QCOMPARE(body->text(), steps);
    // The introduction ends at 20 + 36 = 56, which leaves a gap of 12. The steps then fill the
    // page to its bottom edge, 68 + 332 = 400.
    QCOMPARE(body->geometry(), QRect(20, 68, 470, 332));
    QVERIFY(!body->font().bold());
    QVERIFY(body->wordWrap());

    for (ScaleableLabel* label : { intro, body }) {
        QCOMPARE(label->textColor(), QColor(Qt::black));
        // As plain text the line breaks in the steps are kept and nothing is read as markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->alignment() & Qt::AlignLeft);
        QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
        QVERIFY(label->isDesignVisible());
        QVERIFY(label->isEnabled());
    }
    // Label1 is made first.
    QVERIFY(page.children().indexOf(body) < page.children().indexOf(intro));
}

void TestTapingWindow::showsTheSamePageAndSendsNothingWhateverThePrinterDoes_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("printing");
    QTest::newRow("not connected") << false << false;
    QTest::newRow("connected") << true << false;
    QTest::newRow("printing") << true << true;
}

void TestTapingWindow::showsTheSamePageAndSendsNothingWhateverThePrinterDoes()
{
    QFETCH(bool, connected);
    QFETCH(bool, printing);
    if (connected)
        QVERIFY(connectTo(f->sim));
    // Only the flag is set, after connecting; no print is started on the simulated printer.
    Globals::flagPrinting = printing;
    // Drops the traffic of connecting, so that whatever arrives later comes from the window.
    f->sim.clearReceived();
    f->recorder.clear();

    TapingWindow& window = TapingWindow::instance();
    QVERIFY(activate(&window));
    QVERIFY(window.TapingUI()->isVisible());
    QCOMPARE(window.TapingUI()->Label1()->text(), steps);
    QVERIFY(!Globals::changeFilamentWindowVisible);
    QTest::mouseClick(window.DoneButton(), Qt::LeftButton);

    QVERIFY(f->recorder.messages.isEmpty());
    // With a link open, silence is shown by a marker being the only thing to arrive. Without one
    // the simulated printer must simply have received nothing.
    if (connected)
        QVERIFY(onlyMarkerArrives(f->sim));
    else
        QVERIFY(f->sim.received().isEmpty());
}

void TestTapingWindow::everyWayOfClosingDestroysTheWindow_data()
{
    QTest::addColumn<CloseIt>("closeIt");
    // The key goes to the Done button, as it would with the focus there, and has to find its way
    // up to the window.
    QTest::newRow("Esc") << CloseIt([](TapingWindow& w) { QTest::keyClick(w.DoneButton(), Qt::Key_Escape); });
    QTest::newRow("Done") << CloseIt(
        [](TapingWindow& w) { QTest::mouseClick(w.DoneButton(), Qt::LeftButton); });
    // The window is not passed on: the menu item is routed by name alone, which is why the test
    // activates the window first.
    QTest::newRow("Close Window item")
        << CloseIt([](TapingWindow&) { MenuRouter::route(QStringLiteral("CloseWindow")); });
    QTest::newRow("close box") << CloseIt([](TapingWindow& w) { w.close(); });
}

void TestTapingWindow::everyWayOfClosingDestroysTheWindow()
{
    QFETCH(CloseIt, closeIt);
    // QPointer turns null when the window is destroyed, so its end can be observed without
    // touching a dangling pointer.
    QPointer<TapingWindow> window = &TapingWindow::instance();
    QVERIFY(activate(window));

    closeIt(*window);
    // The instance must count as closed at once, although its deletion may wait for the event
    // loop. The next line therefore polls.
    QVERIFY(!TapingWindow::ifOpen());
    QTRY_VERIFY(window.isNull());

    // Opening again must build a complete new window, not hand back the one just destroyed.
    TapingWindow& again = TapingWindow::instance();
    QVERIFY(activate(&again));
    QVERIFY(again.TapingUI()->isVisible());
    QCOMPARE(again.TapingUI()->Label3()->text(), introduction);
}

void TestTapingWindow::bindsTheFourWindowItemsOnly()
{
    TapingWindow& window = TapingWindow::instance();
    for (const char* item :
        { "CloseWindow", "FontAdjustmentDecrease", "FontAdjustmentDefault", "FontAdjustmentIncrease" })
        QVERIFY2(MenuRouter::hasHandler(&window, QLatin1String(item)), item);
    // A sample of items this window must leave unbound. The item's name is the failure message,
    // since the loop would otherwise hide which one failed.
    for (const char* item : { "Disconnect", "LoggingExportLog", "LoggingLogLevel1", "LoggingLogLevel6" })
        QVERIFY2(!MenuRouter::hasHandler(&window, QLatin1String(item)), item);
}

// The long step text grows and shrinks with the target size at once.
void TestTapingWindow::textSizeItemsRescaleThisWindow()
{
    TapingWindow& window = TapingWindow::instance();
    QVERIFY(activate(&window));
    ScaleableLabel* body = window.TapingUI()->Label1();
    // Read while the target is 12; the later checks are relative to it, so the label's own size is
    // not fixed here.
    const float designSize = body->textSize();

    QVERIFY(MenuRouter::route(QStringLiteral("FontAdjustmentIncrease")));
    QCOMPARE(kit::Registries::targetTextSize, 13);
    QCOMPARE(body->textSize(), designSize + 1);
    QCOMPARE(window.DoneButton()->textSize(), 13.0f);
    // Two steps down from 13 give 11, one below the start, so shrinking is tested past the design
    // size and not just back to it.
    QVERIFY(MenuRouter::route(QStringLiteral("FontAdjustmentDecrease")));
    QVERIFY(MenuRouter::route(QStringLiteral("FontAdjustmentDecrease")));
    QCOMPARE(body->textSize(), designSize - 1);
    QVERIFY(MenuRouter::route(QStringLiteral("FontAdjustmentDefault")));
    QCOMPARE(kit::Registries::targetTextSize, 12);
    QCOMPARE(body->textSize(), designSize);
}

QTEST_MAIN(TestTapingWindow)
#include "tst_tapingwindow.moc"
