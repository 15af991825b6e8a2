/*
 * Builds a ContainerControl9 page for each test, clicks its buttons and compares what comes out on
 * three sides: the lines the simulated printer receives, the calls the shell records and the
 * messages shown to the user. init() sets up the fixture and then the hosted page, and cleanup()
 * takes them down in reverse, so each test and data row starts from a fresh page. Tests that need
 * a printer go through connectFirst(), which links up and then clears the recorded calls so that
 * exact lists can be compared. The design checks are table-driven, with the row's tag as the key
 * into controlsOf().
 */
#include "pages/getstarted/ContainerControl9.h"
#include "support/DesignRow.h"
#include "support/LinkTestSupport.h"
#include "support/PageControls.h"
#include "support/PageFixture.h"
#include "support/PageHost.h"
#include "support/PictureCheck.h"
#include "support/QuarteredPicture.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/widgets/BedTemperatureDisplay.h"
#include "ui/widgets/ExtruderTemperatureContainer.h"
#include "ui/widgets/ExtruderTemperatureDisplay.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <memory>

namespace {

// Both captions serve twice: as the design texts of a new page, and as the texts that must still
// stand after a click, since a click alone may not change them.
const QString platformOff = QStringLiteral("Heat Build Platform to 70 °C (Off)");
const QString extruderOff = QStringLiteral("Heat Extruder to 220 °C (Off)");

// The page's controls by name, in the order the page creates them.
PageControls controlsOf(ContainerControl9& page)
{
    // The names must match the row tags in controlsStandAsDesigned_data(), and the order is
    // compared with the page's child list in controlsStandInCreationOrder(). A new control
    // therefore goes in at the place where the page creates it, not at the end by habit.
    return {
        { "HeatPlatformButton", page.HeatPlatformButton() },
        { "Label8", page.Label8() },
        { "HeatExtruderButton", page.HeatExtruderButton() },
        { "Label9", page.Label9() },
        { "ExtruderTempBar", page.ExtruderTempBar() },
        { "ExtruderLowTemp", page.ExtruderLowTemp() },
        { "ExtruderTargetTemp", page.ExtruderTargetTemp() },
        { "ExtruderTemp", page.ExtruderTemp() },
        { "ExtruderTemperatureContainer1", page.ExtruderTemperatureContainer1() },
        { "BedTemperatureDisplay1", page.BedTemperatureDisplay1() },
        { "ExtruderTemperatureDisplay1", page.ExtruderTemperatureDisplay1() },
        { "Label1", page.Label1() },
        { "Canvas1", page.Canvas1() },
        { "scaleableCanvas1", page.scaleableCanvas1() },
    };
}

} // namespace

// The heating page on its own, with a recording shell in place of the main
// window and the printer link against the simulated printer: its design,
// the two heat commands, the extruder's button handed the turn and Next held
// back. What the printer's reports change on the page is the link's work,
// tested with the whole window.
class TestHeatingPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsStandAsDesigned_data();
    void controlsStandAsDesigned();
    void controlsStandInCreationOrder();
    void textsAreTheDesignTexts();
    void buildingTouchesNothing();

    void heatPlatformSendsTheTargetAndHandsTheTurnToTheExtruder();
    void heatExtruderSendsTheTargetAndHoldsNextBack();
    void refusedWhileNotConnectedButTheButtonsMoveOn_data();
    void refusedWhileNotConnectedButTheButtonsMoveOn();
    void heatingIsSentWhilePrinting();

    void iconsShowTheirPartStretched_data();
    void iconsShowTheirPartStretched();
    void missingIconDrawsNothing();

private:
    bool connectFirst();

    // Declared before the host, so that even plain member destruction, which runs in reverse,
    // would take the page down before the fixture.
    std::unique_ptr<PageFixture> f;
    std::unique_ptr<PageHost<ContainerControl9>> host;
};

// Qt Test runs this before each test function and each data row. If the QVERIFY here fails, the
// test itself is not run, so the tests may take a hosted page for granted.
void TestHeatingPage::init()
{
    f = std::make_unique<PageFixture>();
    host = std::make_unique<PageHost<ContainerControl9>>();
    QVERIFY(host->open());
    // Messages go into the shell's list as well, which puts both kinds of event into one sequence.
    // That is how the refused extruder click can be checked for order: "message Not Connected!"
    // first, "setNextEnabled false" second.
    f->recorder.onMessage = [this](const QString& text) { f->shell.calls.append("message " + text); };
}

// The page goes first because it was built while the fixture stood and may still need it while it
// is torn down.
void TestHeatingPage::cleanup()
{
    host.reset();
    f.reset();
}

// Returns a bool instead of using QVERIFY inside, because QVERIFY leaves just the function it
// stands in. Callers wrap the call in their own QVERIFY, which ends the test when the link fails.
bool TestHeatingPage::connectFirst()
{
    if (!f->connect())
        return false;
    // Connecting makes shell calls of its own. Left in the list, they would break the exact
    // comparisons that follow.
    f->shell.calls.clear();
    // Next is enabled on arrival by Back, and by the connection itself.
    f->shell.nextEnabled = true;
    return true;
}

void TestHeatingPage::controlsStandAsDesigned_data()
{
    // Each row starts from a shared base and changes what differs. The bases are const, so a row's
    // chained calls leave them as they are for the next row.
    QTest::addColumn<DesignRow>("design");
    const DesignRow control = DesignRow().scaleable().bold(false).opaque(false);
    const DesignRow text
        = control.multiLine(false).horizontalAlignment(Qt::AlignLeft).textColor(QColor(0, 0, 0)).plainText();
    // clang-format off
    QTest::newRow("HeatPlatformButton") << control.at(QRect(124, 100, 262, 40)).showing().enabled();
    // A later setting in the chain replaces the base's. The text base says single-line and not
    // opaque, and this row ends up multi-line and opaque.
    QTest::newRow("Label8") << text.at(QRect(546, 104, 470, 36)).showing(false).enabled().opaque().multiLine();
    // The extruder's button starts disabled, because the platform's click is what enables it.
    QTest::newRow("HeatExtruderButton") << control.at(QRect(124, 168, 262, 40)).showing().enabled(false);
    QTest::newRow("Label9") << text.at(QRect(20, 220, 470, 52)).showing().enabled().multiLine();
    // The bar alone is the platform's own control, which the kit leaves as
    // it is.
    QTest::newRow("ExtruderTempBar") << DesignRow().at(QRect(20, 448, 470, 20)).visible(false).enabled(false).bold(false).opaque(false).scaleable(false);
    QTest::newRow("ExtruderLowTemp") << text.at(QRect(20, 472, 50, 20)).showing(false).enabled(false);
    QTest::newRow("ExtruderTargetTemp") << text.at(QRect(440, 472, 50, 20)).showing(false).enabled(false).horizontalAlignment(Qt::AlignRight);
    QTest::newRow("ExtruderTemp") << text.at(QRect(186, 424, 304, 20)).showing(false).enabled(false).bold();
    QTest::newRow("ExtruderTemperatureContainer1") << control.at(QRect(44, 456, 510, 108)).showing(false).enabled(false);
    QTest::newRow("BedTemperatureDisplay1") << control.at(QRect(0, 328, 510, 108)).showing().enabled();
    QTest::newRow("ExtruderTemperatureDisplay1") << control.at(QRect(0, 264, 510, 92)).showing().enabled();
    QTest::newRow("Label1") << text.at(QRect(20, 31, 470, 61)).showing().enabled().bold().multiLine();
    QTest::newRow("Canvas1") << control.at(QRect(44, 100, 40, 40)).showing().enabled();
    QTest::newRow("scaleableCanvas1") << control.at(QRect(44, 168, 40, 40)).showing().enabled();
    // clang-format on
}

void TestHeatingPage::controlsStandAsDesigned()
{
    QFETCH(DesignRow, design);
    ContainerControl9& page = *host->page;
    // The row's tag picks the control, so the tag and the name in controlsOf() must be spelled
    // alike. A tag that finds no control stops at the QVERIFY, before the pointer is used.
    QWidget* widget = controlNamed(controlsOf(page), QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    // A widget's geometry is relative to its parent, so the rectangles in the table mean something
    // only for direct children of the page.
    QCOMPARE(widget->parentWidget(), &page);
    VERIFY_DESIGN(widget, design);
}

// Later controls lie over earlier ones: the extruder's widget over the top
// of the platform's, the hidden texts under everything.
void TestHeatingPage::controlsStandInCreationOrder()
{
    ContainerControl9& page = *host->page;
    // Qt keeps sibling widgets in stacking order, the last on top, so comparing the whole lists
    // checks creation order and layering at once. A missing, extra or swapped control fails here.
    QCOMPARE(childWidgets(page), widgetsOf(controlsOf(page)));
    // The platform's display covers y 328 to 435 and the extruder's y 264 to 355, so they share y
    // 328 to 355. The point at x 255, y 340 lies in that band and within both widths, which proves
    // that the stacking order matters here.
    const QPoint overlap(255, 340);
    QVERIFY(page.BedTemperatureDisplay1()->geometry().contains(overlap));
    QVERIFY(page.ExtruderTemperatureDisplay1()->geometry().contains(overlap));
}

// The texts are compared whole, including the degree signs, the quotes around Next and the line
// break in Label1, so any change of wording in the page has to be made here too.
void TestHeatingPage::textsAreTheDesignTexts()
{
    ContainerControl9& page = *host->page;
    QCOMPARE(page.HeatPlatformButton()->text(), platformOff);
    QCOMPARE(page.HeatPlatformButton()->toolTip(),
        QStringLiteral("Click to begin heating the build platform to 70 °C, so it will be ready for a test "
                       "print after the filament is loaded."));
    QCOMPARE(page.Label8()->text(),
        QStringLiteral("A.  Click to begin heating the build platform to 70 °C, so it will be ready for a "
                       "test print after the filament is loaded."));
    QCOMPARE(page.HeatExtruderButton()->text(), extruderOff);
    QCOMPARE(page.HeatExtruderButton()->toolTip(),
        QStringLiteral("Click to heat the extruder to 220 °C, the correct temperature for the PLA filament "
                       "included with your Tarvo."));
    QCOMPARE(page.Label9()->text(),
        QStringLiteral("The \"Next\" button will be disabled until the extruder is hot and bed is heating; "
                       "fans on the printer will turn on once the extruder is above 50 °C."));
    QCOMPARE(page.Label1()->text(),
        QStringLiteral("This step will heat the printer so it is ready to feed filament and then print.\nThe "
                       "bed and nozzle will be hot during and after this step - Do Not Touch."));
    // The bar's range runs from 0 to the target of 220, so a reading of 110 would fill half of it.
    // A new QProgressBar has the value -1 until one is set, so the 0 shows that the page sets its
    // own start value.
    QCOMPARE(page.ExtruderTempBar()->minimum(), 0);
    QCOMPARE(page.ExtruderTempBar()->maximum(), 220);
    QCOMPARE(page.ExtruderTempBar()->value(), 0);
    QCOMPARE(page.ExtruderLowTemp()->text(), QStringLiteral("0 °C"));
    QCOMPARE(page.ExtruderTargetTemp()->text(), QStringLiteral("220 °C"));
    QCOMPARE(page.ExtruderTemp()->text(), QStringLiteral("Extruder Temperature °C"));
    // The container has an ExtruderTemp label of its own, separate from the page's label of that
    // name, and both start with the same placeholder text.
    QCOMPARE(page.ExtruderTemperatureContainer1()->ExtruderTemp()->text(),
        QStringLiteral("Extruder Temperature °C"));
}

void TestHeatingPage::buildingTouchesNothing()
{
    ContainerControl9& page = *host->page;
    // Building the page must call neither the shell nor the view. Later tests compare exact call
    // lists and rely on that.
    QCOMPARE(f->shell.calls, QStringList());
    QVERIFY(f->view.calls.isEmpty());
    QVERIFY(f->recorder.messages.isEmpty());
    // Both buttons start as default, the extruder's even while disabled. What a platform click
    // changes is therefore that its own button loses the mark while the extruder's keeps it.
    QVERIFY(page.HeatPlatformButton()->isDefault());
    QVERIFY(page.HeatExtruderButton()->isDefault());
    QVERIFY(!page.HeatExtruderButton()->isEnabled());
}

void TestHeatingPage::heatPlatformSendsTheTargetAndHandsTheTurnToTheExtruder()
{
    QVERIFY(connectFirst());
    ContainerControl9& page = *host->page;

    QTest::mouseClick(page.HeatPlatformButton(), Qt::LeftButton);

    // The line travels over the link, so it has to be awaited, while the button states below are
    // already settled when mouseClick returns. M140 sets the bed's target, and S70 matches the 70
    // °C in the caption.
    QVERIFY(awaitReceived(f->sim, "M140 S70\n"));
    QVERIFY(page.HeatExtruderButton()->isEnabled());
    QVERIFY(page.HeatExtruderButton()->isDefault());
    QVERIFY(!page.HeatPlatformButton()->isDefault());
    // The platform's button gives up the default mark but stays enabled, so the user can send the
    // target again.
    QVERIFY(page.HeatPlatformButton()->isEnabled());
    // The captions wait for the printer's report of the new target.
    QCOMPARE(page.HeatPlatformButton()->text(), platformOff);
    QCOMPARE(page.HeatExtruderButton()->text(), extruderOff);
    QCOMPARE(f->shell.calls, QStringList());
    QVERIFY(f->recorder.messages.isEmpty());

    // Once more: the same line again, and nothing else changes.
    f->sim.clearReceived();
    QTest::mouseClick(page.HeatPlatformButton(), Qt::LeftButton);
    // The simulator's record was cleared before this click, so the first click's line cannot
    // satisfy the wait.
    QVERIFY(awaitReceived(f->sim, "M140 S70\n"));
    QVERIFY(page.HeatExtruderButton()->isEnabled());
    QVERIFY(page.HeatExtruderButton()->isDefault());
    QVERIFY(!page.HeatPlatformButton()->isDefault());
    QCOMPARE(f->shell.calls, QStringList());
}

void TestHeatingPage::heatExtruderSendsTheTargetAndHoldsNextBack()
{
    QVERIFY(connectFirst());
    ContainerControl9& page = *host->page;
    // The extruder's button takes no mouse click while disabled, so the platform has to be clicked
    // first. Its line is awaited and then cleared, which leaves the extruder's line to be checked
    // alone.
    QTest::mouseClick(page.HeatPlatformButton(), Qt::LeftButton);
    QVERIFY(awaitReceived(f->sim, "M140 S70\n"));
    f->sim.clearReceived();

    QTest::mouseClick(page.HeatExtruderButton(), Qt::LeftButton);

    // M104 sets an extruder's target, here 220 °C for tool 0, and does not wait for the heat. Next
    // is held back for that reason.
    QVERIFY(awaitReceived(f->sim, "M104 T0 S220\n"));
    // The platform's click has added nothing to the list, so a single entry is expected after two
    // clicks on the page.
    QCOMPARE(f->shell.calls, QStringList { "setNextEnabled false" });
    QVERIFY(!f->shell.nextEnabled);
    QVERIFY(page.HeatExtruderButton()->isEnabled());
    QCOMPARE(page.HeatExtruderButton()->text(), extruderOff);

    // Every further click sends the target again and holds Next back again,
    // even after the extruder has opened the way.
    f->shell.nextEnabled = true;
    f->sim.clearReceived();
    QTest::mouseClick(page.HeatExtruderButton(), Qt::LeftButton);
    QVERIFY(awaitReceived(f->sim, "M104 T0 S220\n"));
    // The list was not cleared after the first click, so the second click's entry stands beside
    // the first one's. The outer parentheses keep the comma inside the braces from splitting the
    // macro's arguments.
    QCOMPARE(f->shell.calls, (QStringList { "setNextEnabled false", "setNextEnabled false" }));
    QVERIFY(!f->shell.nextEnabled);
    QVERIFY(f->recorder.messages.isEmpty());
}

void TestHeatingPage::refusedWhileNotConnectedButTheButtonsMoveOn_data()
{
    QTest::addColumn<bool>("platform");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("logged");
    // The platform's refusal leaves a message and no call to the shell. The extruder's row adds
    // "setNextEnabled false" after the message, so its handler carries on when the send is
    // refused. The logged command keeps its own line end, which breaks the entry in the middle.
    QTest::newRow("platform") << true << QStringList { "message Not Connected!" }
                              << "Sent: Tried to send: M140 S70\n but not connected.\n";
    QTest::newRow("extruder") << false << QStringList { "message Not Connected!", "setNextEnabled false" }
                              << "Sent: Tried to send: M104 T0 S220\n but not connected.\n";
}

// Nothing is sent and the user is told so; the captions keep saying the
// heaters are off, since no printer reported a target.
void TestHeatingPage::refusedWhileNotConnectedButTheButtonsMoveOn()
{
    QFETCH(bool, platform);
    QFETCH(QStringList, calls);
    QFETCH(QString, logged);
    ContainerControl9& page = *host->page;
    // Next starts enabled so that the last check can tell the rows apart: it stays true after the
    // platform's click and turns false after the extruder's.
    f->shell.nextEnabled = true;
    QVERIFY(!Globals::flagCommPortReady());
    // The extruder's button is enabled by hand here. Clicking the platform first would do it too,
    // but would add a second message and a second log entry.
    if (!platform)
        page.HeatExtruderButton()->setEnabled(true);

    QTest::mouseClick(platform ? page.HeatPlatformButton() : page.HeatExtruderButton(), Qt::LeftButton);

    QCOMPARE(f->shell.calls, calls);
    QCOMPARE(f->recorder.messages, QStringList { "Not Connected!" });
    QCOMPARE(sentEntries(), QStringList { logEntry(logged) });
    QVERIFY(page.HeatExtruderButton()->isEnabled());
    QCOMPARE(page.HeatExtruderButton()->isDefault(), true);
    // In the extruder's row the platform's button was never clicked, so it keeps the default mark
    // it was built with. In the platform's row it has lost it.
    QCOMPARE(page.HeatPlatformButton()->isDefault(), !platform);
    QCOMPARE(page.HeatPlatformButton()->text(), platformOff);
    QCOMPARE(page.HeatExtruderButton()->text(), extruderOff);
    QCOMPARE(f->shell.nextEnabled, platform);
}

// Neither line holds a move or homing, which alone are held back while the
// printer prints.
void TestHeatingPage::heatingIsSentWhilePrinting()
{
    QVERIFY(connectFirst());
    // The flag is set by hand after connecting, and no print is started.
    Globals::flagPrinting = true;
    ContainerControl9& page = *host->page;

    QTest::mouseClick(page.HeatPlatformButton(), Qt::LeftButton);
    QTest::mouseClick(page.HeatExtruderButton(), Qt::LeftButton);

    // Both lines are awaited as one stretch of bytes, which also checks that they arrive in the
    // order of the clicks. The second click works because the first one enabled its button.
    QVERIFY(awaitReceived(f->sim, "M140 S70\nM104 T0 S220\n"));
    QVERIFY(f->recorder.messages.isEmpty());
    QCOMPARE(f->shell.calls, QStringList { "setNextEnabled false" });
}

// The stretched sizes, 90 by 30 and 24 by 70, are far from square, so an icon that kept its
// proportions instead of filling its canvas would be caught.
void TestHeatingPage::iconsShowTheirPartStretched_data()
{
    QTest::addColumn<bool>("platformIcon");
    QTest::addColumn<QSize>("canvasSize");
    QTest::newRow("platform, design size") << true << QSize(40, 40);
    QTest::newRow("platform, stretched") << true << QSize(90, 30);
    QTest::newRow("extruder, design size") << false << QSize(40, 40);
    QTest::newRow("extruder, stretched") << false << QSize(24, 70);
}

void TestHeatingPage::iconsShowTheirPartStretched()
{
    QFETCH(bool, platformIcon);
    QFETCH(QSize, canvasSize);
    // Both canvases are expected to show the same 80 by 80 part of one file, which at the design
    // size of 40 by 40 is shrunk to half.
    const picturecheck::QuarteredPicture icon(
        QStringLiteral("hbp_etch_testing_coloring.png"), QRect(0, 0, 80, 80));
    QWidget* canvas = platformIcon ? static_cast<QWidget*>(host->page->Canvas1())
                                   : static_cast<QWidget*>(host->page->scaleableCanvas1());
    QCOMPARE(canvas->size(), QSize(40, 40));

    // checkAt() hands back a description of what is wrong, empty when the picture fits, and
    // QVERIFY2 prints it on failure.
    const QString wrong = icon.checkAt(*canvas, canvasSize);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestHeatingPage::missingIconDrawsNothing()
{
    // An empty pixmap takes the file's place after init() has built the page, so this asks what an
    // existing page paints once its picture is gone. The override is a local object and lasts over
    // both checks.
    picturecheck::PictureOverride icon(QStringLiteral("hbp_etch_testing_coloring.png"), QPixmap());
    QVERIFY(picturecheck::paintsNothing(*host->page->Canvas1()));
    QVERIFY(picturecheck::paintsNothing(*host->page->scaleableCanvas1()));
}

// Supplies main() and the application object that widgets need. The include below it is needed
// because a Q_OBJECT class defined in a .cpp file has its generated code in a .moc file.
QTEST_MAIN(TestHeatingPage)
#include "tst_heatingpage.moc"
