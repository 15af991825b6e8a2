/*
 * Drives the one-screen page through its fourteen panel pages and checks layout, wording, pictures
 * and which inputs are open. Selecting a page runs a rule that opens either the bed-motion buttons
 * or PushButton1, never both. A bed-motion click then goes through the shell, whose callback opens
 * PushButton1 until the next selection. Tests with a _data slot run once per row, with init and
 * cleanup around each row, so every row starts from a new page.
 */
#include "link/Globals.h"
#include "platform/Pictures.h"
#include "procedures/onescreen/OSProcess.h"
#include "procedures/onescreen/OneScreen.h"
#include "sim/SimulatedPrinter.h"
#include "support/DesignRow.h"
#include "support/LinkTestSupport.h"
#include "support/PageFixture.h"
#include "support/PageHost.h"
#include "support/PictureCheck.h"
#include "support/QuarteredPicture.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableWindow.h"
#include "ui/widgets/BedMotionButtons.h"

#include <QTest>
#include <memory>

// The one-screen page on its own, in a window of the main window's size at
// the place the main window gives it. A recording shell stands in for the
// main window and hands the bed-motion panel's request on to this page.
class TestOneScreenPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildsItsDesign();
    void buildingRunsNoHandler();
    void pageTextsAreTheDesignTexts_data();
    void pageTextsAreTheDesignTexts();
    void pageChangeRuleSwitchesTheInputs_data();
    void pageChangeRuleSwitchesTheInputs();
    void selectingTheShownPageAgainRunsTheRuleAgain();
    void bedMotionClickOpensTheMainButtonUntilTheNextPage();
    void canvasesShowTheTopLeftOfTheirPictures_data();
    void canvasesShowTheTopLeftOfTheirPictures();
    void pageAnnouncesItselfToTheProcedure();

private:
    std::unique_ptr<PageFixture> f;
    std::unique_ptr<PageHost<OneScreen>> host;
};

void TestOneScreenPage::init()
{
    f = std::make_unique<PageFixture>();
    host = std::make_unique<PageHost<OneScreen>>();
    // The callback looks up host when it is called, not when it is set, so it acts on the page of
    // the running test. It must not be called once host has been reset, as it would go through a
    // null pointer.
    f->shell.onEnableOneScreenButton = [this] { host->page->PushButton1()->setEnabled(true); };
    QVERIFY(host->open());
}

void TestOneScreenPage::cleanup()
{
    host.reset();
    f.reset();
}

void TestOneScreenPage::buildsItsDesign()
{
    OneScreen* page = host->page;
    QCOMPARE(page->size(), QSize(510, 400));

    // From top to bottom the parts do not overlap: the panel ends at 161, Label1 spans 173 to 219,
    // PushButton1 231 to 253, the bed buttons 272 to 364 and Reset 368 to 390, within the page
    // height of 400.
    QCOMPARE(page->BedMotionButtons1()->geometry(), QRect(93, 272, 324, 92));
    QCOMPARE(page->scaleablePagePanel1()->geometry(), QRect(0, 0, 510, 161));
    QCOMPARE(page->scaleablePagePanel1()->pageCount(), 14);
    QCOMPARE(page->scaleablePagePanel1()->value(), 0);

    // One label a page of the panel.
    const int widths[14] = { 470, 233, 239, 470, 470, 470, 239, 239, 239, 470, 239, 470, 470, 470 };
    // The narrow labels make room for a canvas: 20 + 239 = 259 stays left of the canvases' edge at
    // 265. These are pages 1, 2, 6, 7, 8 and 10, the same pages that hold a canvas below. The
    // other labels run to 20 + 470 = 490, which is also the right edge of the canvases, 265 + 225.
    const DesignRow pageLabel
        = DesignRow().multiLine().alignment(Qt::AlignLeft | Qt::AlignTop).bold(false).selectable(false);
    DesignTable pageLabels;
    for (int p = 0; p < 14; ++p)
        pageLabels.append({ page->pageLabel(p),
            pageLabel.at(QRect(20, 20, widths[p], 121)).host(page->scaleablePagePanel1(), p) });
    VERIFY_DESIGN(pageLabels);
    // The labels' names skip 2.
    QCOMPARE(page->DisplayLabel(), page->pageLabel(0));
    QCOMPARE(page->DisplayLabel1(), page->pageLabel(1));
    // From here on the number in the label's name is one more than its page.
    QCOMPARE(page->DisplayLabel3(), page->pageLabel(2));
    QCOMPARE(page->DisplayLabel14(), page->pageLabel(13));

    const DesignRow canvas = DesignRow().at(QRect(265, 20, 225, 104));
    const scaleablePagePanel* panel = page->scaleablePagePanel1();
    VERIFY_DESIGN({
        { page->LevelingScrewsCanvas(), canvas.host(panel, 8) },
        { page->BedLeveling1Canvas(), canvas.host(panel, 2) },
        { page->StartingHeightCanvas(), canvas.host(panel, 1) },
        { page->StartingHeightCanvas1(), canvas.host(panel, 10) },
        { page->BedLeveling1Canvas1(), canvas.host(panel, 7) },
        { page->BedLeveling1Canvas2(), canvas.host(panel, 6) },
    });

    QCOMPARE(page->Reset()->geometry(), QRect(12, 368, 80, 22));
    QCOMPARE(page->Reset()->text(), QStringLiteral("Reset"));
    QCOMPARE(page->Label1()->geometry(), QRect(20, 173, 470, 46));
    QCOMPARE(page->Label1()->text(),
        QStringLiteral(
            "* When you experience slight resistance with the feeler gauge between the bed and nozzle, "
            "you have reached the correct position."));
    QVERIFY(page->Label1()->font().bold());
    QVERIFY(page->Label1()->wordWrap());
    QCOMPARE(page->PushButton1()->geometry(), QRect(135, 231, 241, 22));
    QCOMPARE(page->PushButton1()->text(), QStringLiteral("Begin Checking Starting Height"));
    QCOMPARE(page->StatusLabel()->geometry(), QRect(255, 369, 235, 20));
    QCOMPARE(page->StatusLabel()->text(), QStringLiteral("Status"));
    QCOMPARE(page->StatusLabel()->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QVERIFY(!page->StatusLabel()->wordWrap());
    for (ScaleablePushButton* button : { page->Reset(), page->PushButton1() }) {
        QVERIFY(!button->isDefault());
        QVERIFY(button->isVisible());
    }
    // The container's controls show on every page, the page controls on theirs.
    QVERIFY(page->DisplayLabel()->isVisible());
    QVERIFY(!page->DisplayLabel1()->isVisible());
    QVERIFY(!page->StartingHeightCanvas()->isVisible());
    QVERIFY(page->Label1()->isVisible());
    QVERIFY(page->StatusLabel()->isVisible());
    QVERIFY(page->BedMotionButtons1()->isVisible());
}

void TestOneScreenPage::buildingRunsNoHandler()
{
    // Until the first page change both inputs stand enabled on page 0.
    OneScreen* page = host->page;
    QCOMPARE(page->scaleablePagePanel1()->value(), 0);
    // The rule for page 0 closes the bed-motion buttons, so finding them enabled here shows that
    // the rule has not run while the page was built.
    QVERIFY(page->BedMotionButtons1()->isEnabled());
    QVERIFY(page->PushButton1()->isEnabled());
    QVERIFY(page->Reset()->isEnabled());
    QCOMPARE(f->shell.calls, QStringList());
    QCOMPARE(f->recorder.messages, QStringList());
}

void TestOneScreenPage::pageTextsAreTheDesignTexts_data()
{
    // The row name is the page number, so a failure names the page. The texts keep the design's
    // carriage returns, and the test turns them into line feeds before it compares the label.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    const QString atTheCentre = QStringLiteral(
        "Click \"Begin\" to move to the center of the platform and check the Starting Height.\r\r"
        "Using the Bed Height buttons to adjust the platform height, move the feeler gauge back and forth "
        "between the platform and nozzle until your platform has reached the correct position* - click "
        "\"Begin "
        "Checking Bed Level\" to continue.");
    QTest::newRow("0") << 0
                       << QStringLiteral(
                              "Before beginning, use your tweezers to remove any filament that may be "
                              "stuck on the nozzle tip.\r\rClick \"Begin Checking Starting Height\" to "
                              "move to the center of the platform and check the Starting Height.\r");
    QTest::newRow("1") << 1
                       << QStringLiteral(
                              "To check the Starting Height, use the Bed Height buttons to move the bed "
                              "up to the correct position*.\r\rAfter you've reached the correct "
                              "position*, click \"Begin Checking Bed Level\" to continue.");
    QTest::newRow("2") << 2
                       << QStringLiteral(
                              "To check the Bed Level, use the Bed Height buttons to move the bed up to "
                              "the correct position*.  Then click \"Next Corner\" to move to the next "
                              "corner to check.");
    QTest::newRow("3") << 3
                       << QStringLiteral(
                              "Your Starting Height is correct, and your Bed is Level.  Click \"Next\" "
                              "to move on to the next step.");
    QTest::newRow("4") << 4
                       << QStringLiteral(
                              "Your Bed is not Level.  You will need to Level the Bed and then reset the "
                              "Starting Height.  Click \"Start Leveling\" to continue.");
    QTest::newRow("5") << 5
                       << QStringLiteral("Your Starting Height is not correct, but your Bed is Level.  Click "
                                         "\"Begin Starting Height Adjustment\" to continue.");
    QTest::newRow("6") << 6
                       << QStringLiteral(
                              "This corner is the highest of the four - now it's time to align the other "
                              "three corners.  Use the Bed Height buttons to move the bed upwards until "
                              "you reach the correct position*, then click \"Next Corner\"\" to "
                              "continue.");
    QTest::newRow("7") << 7
                       << QStringLiteral(
                              "This corner is again the highest of the four.  Adjusting the other three "
                              "corners may have changed this corner height - use the Bed Height buttons "
                              "to move the bed Up or Down until you reach the correct position*, then "
                              "click \"Next Corner\" to continue.");
    QTest::newRow("8") << 8
                       << QStringLiteral(
                              "This is one of the lower corners - use the 2mm Allen wrench included with "
                              "the printer to tighten the corresponding leveling screw until you reach "
                              "the correct position*, then click \"Next Corner\" to continue.");
    QTest::newRow("9") << 9
                       << QStringLiteral("The Bed is now Level to the nozzle.  Click \"Begin Starting Height "
                                         "Adjustment\" to set the Starting Height.");
    QTest::newRow("10") << 10
                        << QStringLiteral(
                               "Use the Bed Height buttons to move the bed up until you reach the correct "
                               "position*, then click \"Save Starting Height\" to save the Starting "
                               "Height to the printer.\r\rThe Starting Height will be saved to the "
                               "printer, so that any host software or file can tell the printer to Home "
                               "Z and then go to Z0.");
    QTest::newRow("11") << 11
                        << QStringLiteral(
                               "The Bed is now Level and your Starting Height is set correctly - click "
                               "\"Next\" to continue the setup process.");
    QTest::newRow("12") << 12 << atTheCentre;
    QTest::newRow("13") << 13 << atTheCentre;
}

void TestOneScreenPage::pageTextsAreTheDesignTexts()
{
    QFETCH(int, page);
    QFETCH(QString, text);
    QCOMPARE(OneScreen::pageText(page), text);
    // The label breaks its lines where the design has carriage returns.
    QString shown = text;
    // Replaced one for one, so the two carriage returns between paragraphs become two line feeds
    // and show as one blank line.
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QCOMPARE(host->page->pageLabel(page)->text(), shown);

    host->page->selectPage(page);
    for (int p = 0; p < OneScreen::pageCount; ++p)
        QCOMPARE(host->page->pageLabel(p)->isVisible(), p == page);
}

void TestOneScreenPage::pageChangeRuleSwitchesTheInputs_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("bedPanel");
    QTest::addColumn<bool>("mainButton");
    // Bed motion is open on pages 1, 2, 6, 7, 10, 12 and 13, whose texts tell the user to use the
    // Bed Height buttons. On page 8 the corner is adjusted with the wrench, so it stays closed
    // there. The main button's column is the negation, so the rule alone never opens both.
    const bool bedOn[14]
        = { false, true, true, false, false, false, true, true, false, false, true, false, true, true };
    for (int p = 0; p < 14; ++p)
        QTest::newRow(qPrintable(QString::number(p))) << p << bedOn[p] << !bedOn[p];
}

void TestOneScreenPage::pageChangeRuleSwitchesTheInputs()
{
    QFETCH(int, page);
    QFETCH(bool, bedPanel);
    QFETCH(bool, mainButton);
    OneScreen* screen = host->page;

    // From another page, the panel's own change: whatever stood before.
    for (const bool before : { false, true }) {
        // Starts from a different page so that the later setValue(page) is a real change: row 5
        // comes from page 4, each other row from page 5.
        screen->scaleablePagePanel1()->setValue(page == 5 ? 4 : 5);
        // Over the two passes each input has to be switched once and kept once. For page 2, the
        // pass with false needs the bed buttons turned on, and the pass with true needs the main
        // button turned off. A rule that set only one of the two inputs would fail in one pass.
        screen->BedMotionButtons1()->setEnabled(before);
        screen->PushButton1()->setEnabled(before);
        screen->scaleablePagePanel1()->setValue(page);
        QCOMPARE(screen->BedMotionButtons1()->isEnabled(), bedPanel);
        QCOMPARE(screen->PushButton1()->isEnabled(), mainButton);
    }
    // The rule touches neither the caption nor the status nor Reset.
    QCOMPARE(screen->PushButton1()->text(), QStringLiteral("Begin Checking Starting Height"));
    QCOMPARE(screen->StatusLabel()->text(), QStringLiteral("Status"));
    QVERIFY(screen->Reset()->isEnabled());
}

void TestOneScreenPage::selectingTheShownPageAgainRunsTheRuleAgain()
{
    OneScreen* screen = host->page;
    // Page 0 is showing from the start: selecting it runs the rule.
    screen->selectPage(0);
    QVERIFY(!screen->BedMotionButtons1()->isEnabled());
    QVERIFY(screen->PushButton1()->isEnabled());

    screen->selectPage(2);
    // Opened by hand against page 2's rule, so that the second selectPage(2) has something to
    // undo. The panel's value stays 2 in that call, so the rule cannot rest on value changes
    // alone.
    screen->PushButton1()->setEnabled(true);
    screen->selectPage(2);
    QVERIFY(screen->BedMotionButtons1()->isEnabled());
    QVERIFY(!screen->PushButton1()->isEnabled());
    QCOMPARE(screen->scaleablePagePanel1()->value(), 2);

    // What the caller sets afterwards stands.
    screen->selectPage(3);
    // Page 3's rule opens the main button and the caller then closes it. The order matters: a
    // state set before selectPage is overwritten by the rule.
    screen->PushButton1()->setEnabled(false);
    QVERIFY(!screen->PushButton1()->isEnabled());
}

void TestOneScreenPage::bedMotionClickOpensTheMainButtonUntilTheNextPage()
{
    SimulatedPrinter sim;
    QVERIFY(connectTo(sim));
    // Both records are cleared after connecting, so that the checks below see only what the clicks
    // cause.
    f->recorder.clear();
    sim.clearReceived();
    OneScreen* screen = host->page;

    // The engine stops at one corner after the other on page 2.
    screen->selectPage(2);
    QVERIFY(!screen->PushButton1()->isEnabled());
    // G91 switches to relative positioning, G1 moves Z by 0.1 at feed rate 2000, G90 returns to
    // absolute positioning, and M114 asks for the position. Down is a positive Z, as the bed sinks
    // away from the nozzle. Without the G90, later moves to absolute positions would be taken as
    // offsets.
    QTest::mouseClick(screen->BedMotionButtons1()->MoveDown10th(), Qt::LeftButton);
    QVERIFY(awaitReceived(sim, "G91\nG1 F2000 Z0.1\nG90\nM114\n"));
    // The click reaches the main button by way of the shell: the recorded call runs the callback
    // set in init, which enables PushButton1. Page 2's rule had closed it just before.
    QCOMPARE(f->shell.calls, QStringList { QStringLiteral("enableOneScreenButton") });
    QVERIFY(screen->PushButton1()->isEnabled());

    // The next corner: the user must move the bed again first.
    screen->selectPage(2);
    QVERIFY(!screen->PushButton1()->isEnabled());
    QVERIFY(screen->BedMotionButtons1()->isEnabled());

    // With no position report yet the 1 mm up move goes nowhere, yet the
    // main button opens.
    sim.clearReceived();
    QTest::mouseClick(screen->BedMotionButtons1()->MoveUp(), Qt::LeftButton);
    // An enabled main button therefore tells of a click, not of a completed move.
    QVERIFY(screen->PushButton1()->isEnabled());
    QVERIFY(onlyMarkerArrives(sim));
    QCOMPARE(f->recorder.messages, QStringList());
}

void TestOneScreenPage::canvasesShowTheTopLeftOfTheirPictures_data()
{
    // Canvases are given by name because this slot runs before init, when there is no page to take
    // pointers from. The page column must name the panel page that hosts the canvas, or the
    // visibility check fails.
    QTest::addColumn<QString>("canvas");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("picture");
    QTest::newRow("StartingHeightCanvas") << "StartingHeightCanvas" << 1 << "IMG_2115_cropped.JPG";
    QTest::newRow("BedLeveling1Canvas") << "BedLeveling1Canvas" << 2 << "IMG_2109_cropped.JPG";
    QTest::newRow("BedLeveling1Canvas2") << "BedLeveling1Canvas2" << 6 << "IMG_2109_cropped.JPG";
    QTest::newRow("BedLeveling1Canvas1") << "BedLeveling1Canvas1" << 7 << "IMG_2109_cropped.JPG";
    QTest::newRow("LevelingScrewsCanvas") << "LevelingScrewsCanvas" << 8 << "IMG_2119_cropped_annotated.jpg";
    QTest::newRow("StartingHeightCanvas1") << "StartingHeightCanvas1" << 10 << "IMG_2115_cropped.JPG";
}

void TestOneScreenPage::canvasesShowTheTopLeftOfTheirPictures()
{
    QFETCH(QString, canvas);
    QFETCH(int, page);
    QFETCH(QString, picture);
    OneScreen* screen = host->page;
    const QHash<QString, scaleableCanvas*> canvases {
        { "StartingHeightCanvas", screen->StartingHeightCanvas() },
        { "StartingHeightCanvas1", screen->StartingHeightCanvas1() },
        { "BedLeveling1Canvas", screen->BedLeveling1Canvas() },
        { "BedLeveling1Canvas1", screen->BedLeveling1Canvas1() },
        { "BedLeveling1Canvas2", screen->BedLeveling1Canvas2() },
        { "LevelingScrewsCanvas", screen->LevelingScrewsCanvas() },
    };
    // An unknown name would give a null pointer here, so each canvas name in the rows must match a
    // key above exactly.
    scaleableCanvas* area = canvases.value(canvas);
    const QPixmap& source = platform::picture(picture);
    QVERIFY(!source.isNull());
    // The region drawn is 450 x 208, twice the canvas's design size of 225 x 104, so the real
    // picture has to be at least that large. This is checked before the test pictures take over
    // the names.
    QVERIFY(source.width() >= 450 && source.height() >= 208);
    // The page's other pictures drawn nothing, so that a mix-up shows.
    picturecheck::PictureOverride none(
        { QStringLiteral("IMG_2115_cropped.JPG"), QStringLiteral("IMG_2109_cropped.JPG"),
            QStringLiteral("IMG_2119_cropped_annotated.jpg") },
        QPixmap());
    // Made after none, whose list includes this picture too, so that this one alone has content to
    // draw. Canvases that share a picture are not told apart by this.
    const picturecheck::QuarteredPicture tested(picture, QRect(0, 0, 450, 208));

    screen->selectPage(page);
    QVERIFY(area->isVisible());
    for (const QSize windowSize : { QSize(720, 540), QSize(1440, 540), QSize(900, 1000) }) {
        host->window->resize(windowSize);
        QTRY_COMPARE(host->window->size(), windowSize);
        // The kit keeps the canvas's proportions; the region fills it.
        const QSize size = area->size();
        // Cross-multiplied to stay in whole numbers: width to height must be 225 to 104, give or
        // take one pixel of height. For a width of 300, a height of 139 compares 31200 with 31275,
        // off by 75, and passes; 137 gives 30825, off by 375, and fails.
        QVERIFY(qAbs(size.width() * 104 - size.height() * 225) <= 225);
        const QString wrong = tested.checkPainted(*area);
        QVERIFY2(wrong.isEmpty(),
            qPrintable(QStringLiteral("%1 at %2 x %3").arg(wrong).arg(size.width()).arg(size.height())));
    }
}

void TestOneScreenPage::pageAnnouncesItselfToTheProcedure()
{
    QCOMPARE(Globals::OSPage(), host->page);
    // Dropping the host early ends the page, after which OSPage has to be null; otherwise its
    // users would keep a pointer to a page that is gone. cleanup then finds host already empty,
    // and resetting it again does nothing.
    host.reset();
    QCOMPARE(Globals::OSPage(), nullptr);
}

QTEST_MAIN(TestOneScreenPage)
#include "tst_onescreenpage.moc"
