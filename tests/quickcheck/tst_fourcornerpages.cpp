/*
 * Tests six bed-levelling pages of a printer program: where their widgets stand, what they say,
 * and what a click sends to a simulated printer. For each test function or data row, init() builds
 * a new fixture in f with all six pages around it, and cleanup() takes them down in reverse order.
 * The design tests just read widgets. The click tests first choose the state of the link through
 * f, then click, and compare the lines received, the messages recorded and the calls made to the
 * shell. Tests shared by both first pages turn a row's word into widgets through three small
 * helpers.
 */
#include "link/Globals.h"
#include "procedures/quickcheck/FourCorner1Feeler.h"
#include "procedures/quickcheck/FourCorner1FeelerVask.h"
#include "procedures/quickcheck/FourCorner2Feeler.h"
#include "procedures/quickcheck/FourCorner2FeelerVask.h"
#include "procedures/quickcheck/FourCorner3Feeler.h"
#include "procedures/quickcheck/FourCorner3FeelerVask.h"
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
#include "ui/kit/scaleableCheckBox.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/BedMotionButtons.h"
#include "ui/widgets/FourCornerPositionButtons.h"

#include <QTest>
#include <memory>

namespace {

// What one click on "Position Platform" has to send. G28 homes first, because the absolute X, Y
// and Z targets after it mean nothing until the printer knows its origin. M84 S600 sets an idle
// time of 600 seconds for the motors instead of releasing them at once. It is the one line of the
// four that is not a move, which matters to the test that clicks while printing.
const QByteArray positionLines("G28\nG1 F3000 X100 Y125\nG1 F2000 Z10\nM84 S600\n");
// The nine lines for position 1. G91 makes the first Z move relative, so it opens a gap of 2 mm
// before the nozzle travels, and Z-2 closes it again: the height ends where it began. G90 has to
// come before X20 Y50, or the corner would be taken as an offset from the current place. M114 asks
// the printer for its position after the lift and again at the end.
const QByteArray corner1Lines(
    "G91\nG1 F2000 Z2\nG90\nM114\nG1 F3000 X20 Y50\nG91\nG1 F2000 Z-2\nG90\nM114\n");

// Both first pages must show this same tooltip, through designedPositionButton.
const QString positionHelpTag = QStringLiteral(
    "Home the X, Y and Z axes, and then move the Bed and Extruder to the Bed Leveling starting position.");

// Every label of these pages: black plain text at the top left, shown and
// usable, that the mouse cannot select.
const DesignRow designedLabel = DesignRow()
                                    .italic(false)
                                    .underline(false)
                                    .alignment(Qt::AlignLeft | Qt::AlignTop)
                                    .plainText()
                                    .textColor(QColor(Qt::black))
                                    .opaque(false)
                                    .selectable(false)
                                    .visible()
                                    .enabled();

// The pages' texts wrap; their headings are bold on one line.
const DesignRow designedText = designedLabel.multiLine(true).bold(false);
// The shared rows are const, so multiLine(), bold() and at() yield a changed row and leave their
// base as it was. A rectangle or text added in one test therefore does not carry over into the
// next.
const DesignRow designedHeading = designedLabel.multiLine(false).bold(true);

// The corner and bed panels, shown.
const DesignRow designedPanel = DesignRow().visible().opaque(false);
// The rectangle is left out because the two first pages put the button at different heights; each
// test adds its own with at().
const DesignRow designedPositionButton = DesignRow()
                                             .text(QStringLiteral("Position Platform"))
                                             .toolTip(positionHelpTag)
                                             .visible()
                                             .enabled()
                                             .defaultButton(false);

} // namespace

// The six four-corner levelling pages on their own, each in a window of the
// main window's size at the place the main window gives it, against the
// simulated printer; a recording shell stands in for the main window.
class TestFourCornerPages : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after every test function, and once more for every
    // data row, so no row sees widgets that an earlier click has changed.
    void init();
    void cleanup();

    // The design tests need no connection: they read the pages as open() leaves them.
    void firstPageBuildsItsDesign();
    void firstTwinBuildsItsDesign();
    void secondPageBuildsItsDesign();
    void secondTwinBuildsItsDesign();
    void thirdPagesBuildTheirDesign();
    void cornerPanelFitsItsPlace();

    // Qt Test finds the rows of a test by name: the slot with the suffix _data runs first and
    // fills the table that QFETCH reads.
    void positionPlatformSendsItsLinesThenOpensThePanels_data();
    void positionPlatformSendsItsLinesThenOpensThePanels();
    void cornerOneSendsThePanelsLines_data();
    void cornerOneSendsThePanelsLines();
    void closedPanelsTakeNoClick();
    void positionPlatformWithoutPrinterKeepsThePanelsClosed_data();
    void positionPlatformWithoutPrinterKeepsThePanelsClosed();
    void positionPlatformGoesOnWhenTheConnectionComesUpMeanwhile();
    void positionPlatformRefusedWhilePrintingKeepsThePanelsClosed();
    void positionPlatformCutOffByAWriteErrorKeepsThePanelsClosed();
    void secondPositioningHomesAgain();
    void bedHeightClickOpensTheOneScreenButton();

    void canvasesShowTheTopLeftOfTheirPictures_data();
    void canvasesShowTheTopLeftOfTheirPictures();

private:
    // The page-1 class of a test row ("feeler" or "taper").
    ScaleablePushButton* positionButton(const QString& page) const;
    // Like positionButton(), these two hand out pointers to widgets that belong to the page, so
    // they are good only until cleanup().
    FourCornerPositionButtons* cornerPanel(const QString& page) const;
    BedMotionButtons* bedPanel(const QString& page) const;

    // Declared first, so that it would also be destroyed last if the members were left to the
    // destructor: the pages are set up after the fixture and go before it.
    std::unique_ptr<PageFixture> f;
    // A host gives access to its page and to the window around it; the resize test needs the
    // window, the others work on the page.
    std::unique_ptr<PageHost<FourCorner1Feeler>> page1;
    std::unique_ptr<PageHost<FourCorner1FeelerVask>> twin1;
    std::unique_ptr<PageHost<FourCorner2Feeler>> page2;
    std::unique_ptr<PageHost<FourCorner2FeelerVask>> twin2;
    std::unique_ptr<PageHost<FourCorner3Feeler>> page3;
    std::unique_ptr<PageHost<FourCorner3FeelerVask>> twin3;
};

// The fixture comes first, so the pages are built and opened with its recording shell and
// simulated printer already there. A failed QVERIFY returns from here at once, and Qt Test then
// does not run the test function, which is why the tests use the pointers without checking them.
void TestFourCornerPages::init()
{
    f = std::make_unique<PageFixture>();
    // Without a working simulated printer the click tests would wait for lines that cannot come,
    // so the setup stops here instead.
    QVERIFY(f->sim.isValid());
    page1 = std::make_unique<PageHost<FourCorner1Feeler>>();
    twin1 = std::make_unique<PageHost<FourCorner1FeelerVask>>();
    page2 = std::make_unique<PageHost<FourCorner2Feeler>>();
    twin2 = std::make_unique<PageHost<FourCorner2FeelerVask>>();
    page3 = std::make_unique<PageHost<FourCorner3Feeler>>();
    twin3 = std::make_unique<PageHost<FourCorner3FeelerVask>>();
    // The pages are opened, not just built, because isVisible() is true for a widget only when its
    // window is shown as well.
    QVERIFY(page1->open());
    QVERIFY(twin1->open());
    QVERIFY(page2->open());
    QVERIFY(twin2->open());
    QVERIFY(page3->open());
    QVERIFY(twin3->open());
}

// Reverse order of init(): the pages go while the fixture still exists. reset() on an empty
// pointer does nothing, so a setup that stopped halfway could be taken down the same way.
void TestFourCornerPages::cleanup()
{
    twin3.reset();
    page3.reset();
    twin2.reset();
    page2.reset();
    twin1.reset();
    page1.reset();
    f.reset();
}

// A word other than "feeler" selects the twin, so a misspelt row would quietly test the twin
// instead of failing. Keep the words in the _data functions exactly "feeler" and "taper".
ScaleablePushButton* TestFourCornerPages::positionButton(const QString& page) const
{
    return page == QLatin1String("feeler") ? page1->page->PositionButton() : twin1->page->PositionButton();
}

// Follows the same rule as positionButton(), so one row's word leads to the button and the panels
// of one and the same page.
FourCornerPositionButtons* TestFourCornerPages::cornerPanel(const QString& page) const
{
    return page == QLatin1String("feeler") ? page1->page->FourCornerPositionButtons1()
                                           : twin1->page->FourCornerPositionButtons1();
}

BedMotionButtons* TestFourCornerPages::bedPanel(const QString& page) const
{
    return page == QLatin1String("feeler") ? page1->page->BedMotionButtons1()
                                           : twin1->page->BedMotionButtons1();
}

// Fixes the first page as it stands before a click. Rectangles are in page coordinates, for a page
// of 510 by 400.
void TestFourCornerPages::firstPageBuildsItsDesign()
{
    FourCorner1Feeler* page = page1->page;
    QCOMPARE(page->size(), QSize(510, 400));
    // The button is centred: 149 + 212 = 361, which leaves 149 of the 510 on the right as well.
    // The bed panel below follows the same rule with 93 + 324 = 417 and 93 left over.
    VERIFY_DESIGN(page->PositionButton(), designedPositionButton.at(QRect(149, 65, 212, 20)));
    VERIFY_DESIGN({
        { page->Label1(),
            designedText.at(QRect { 20, 42, 470, 34 })
                .text(QStringLiteral(
                    "A.  Click “Position Platform” to move the build platform up, bringing it closer "
                    "to the extruder.")) },
        { page->Label2(),
            designedText.at(QRect { 20, 97, 470, 82 })
                .text(QStringLiteral(
                    "B.  Click the arrows to place the platform about 1/8\" (~3 mm) below the "
                    "extruder—bringing your platform closer to the extruder will allow you to "
                    "visually verify the alignment between each corner of your build platform in the "
                    "event that your bed shifted during transit and is no longer level.")) },
        { page->Label3(),
            designedText.at(QRect { 20, 268, 288, 160 })
                .text(QStringLiteral(
                    "C.  Use the buttons to the right to move the nozzle and bed to the four "
                    "positions.\n\nObserve the slight gap between nozzle and platform at each of the "
                    "four positions—if the length of this gap is not consistent at at all four "
                    "positions, then note which of the four positions has the smallest gap. Click "
                    "“Next” to proceed to the bed level adjustment.")) },
        { page->ScaleableLabel1(),
            designedHeading.at(QRect { 20, 7, 470, 20 })
                .text(QStringLiteral("This step ensures that your Tarvo has a level print surface and prints "
                                     "consistently.")) },
    });
    // Both panels wait for "Position Platform".
    VERIFY_DESIGN({
        { page->FourCornerPositionButtons1(), designedPanel.at(QRect { 320, 268, 149, 142 }).enabled(false) },
        { page->BedMotionButtons1(), designedPanel.at(QRect { 93, 164, 324, 92 }).enabled(false) },
    });

    // The gauge introduction of an earlier layout lies below the page.
    ScaleableLabel* leftover = page->Label4();
    // The page is 400 high, so a top edge at 493 puts the label out of sight by place alone.
    QCOMPARE(leftover->geometry(), QRect(63, 493, 470, 53));
    QCOMPARE(leftover->text(),
        QStringLiteral(
            "Your printer includes a thin strip of plastic called a \"feeler gauge.\"  You will use "
            "this to check the spacing between the nozzle and print surface in the sections Level "
            "Platform and Set Starting Height."));
    QVERIFY(leftover->wordWrap());
    // Lying outside the page does not make isVisible() false in Qt, so this checks that the label
    // was really hidden, not merely moved away.
    QVERIFY(!leftover->isVisible());
    QVERIFY(!leftover->isEnabled());

    // Building runs no handler.
    QCOMPARE(f->shell.calls, QStringList());
    // Both lists belong to the fixture, which is older than the pages, and nothing has cleared
    // them since. They would therefore also show a handler run by one of the other five pages
    // while it was opened.
    QCOMPARE(f->recorder.messages, QStringList());
}

// The twin has its own texts and places, and differs in one rule of behaviour: its panels are
// enabled from the start, where the first page keeps them disabled until the platform has been
// positioned.
void TestFourCornerPages::firstTwinBuildsItsDesign()
{
    FourCorner1FeelerVask* page = twin1->page;
    QCOMPARE(page->size(), QSize(510, 400));
    // Same size and same centring as on the first page, but 29 pixels lower, which makes room for
    // the introduction about the two gauges above it.
    VERIFY_DESIGN(page->PositionButton(), designedPositionButton.at(QRect(149, 94, 212, 20)));
    VERIFY_DESIGN({
        { page->Label1(),
            designedLabel.at(QRect { 20, 72, 470, 20 })
                .text(QStringLiteral("A.  Click to position the platform."))
                .multiLine(false)
                .bold(false) },
        { page->Label2(),
            designedText.at(QRect { 20, 119, 470, 34 })
                .text(QStringLiteral(
                    "B.  Click the arrows to place the platform so the nozzle is between the two flat "
                    "steps of the tapered gauge.")) },
        { page->Label3(),
            designedText.at(QRect { 20, 250, 246, 160 })
                .text(QStringLiteral(
                    "C.  Use the buttons to the right to move the nozzle and bed to the four "
                    "positions.\n\nAt each position, insert the tapered gauge between the bed and "
                    "nozzle and note which notches the nozzle is between.  If the nozzle is between "
                    "the same two notches at each position, you do not need to level your bed now.")) },
        { page->Label4(),
            designedText.at(QRect { 20, 12, 470, 53 })
                .text(QStringLiteral(
                    "Your printer includes two tools for use in the Leveling Platform and Set Starting "
                    "Height sections - a thin strip of plastic called a \"feeler gauge,\" and a "
                    "printed part called a \"taper gauge.\"")) },
    });
    // Usable before any positioning.
    VERIFY_DESIGN({
        { page->FourCornerPositionButtons1(), designedPanel.at(QRect { 290, 250, 149, 142 }).enabled(true) },
        { page->BedMotionButtons1(), designedPanel.at(QRect { 93, 151, 324, 92 }).enabled(true) },
    });
}

// From the second step on, the pages expect both panels enabled at once.
void TestFourCornerPages::secondPageBuildsItsDesign()
{
    FourCorner2Feeler* page = page2->page;
    QCOMPARE(page->size(), QSize(510, 400));
    VERIFY_DESIGN({
        { page->Label1(),
            designedText.at(QRect { 20, 58, 257, 146 })
                .text(QStringLiteral(
                    "D.  If the gap between nozzle and bed appears to be consistent at all points, use "
                    "the “Bed height” controls to move the bed up until the nozzle is just barely "
                    "touching the feeler gauge at one position—creating only a slight amount of "
                    "resistance when sliding the feeler gauge between your nozzle and bed—then move "
                    "your nozzle to check the other positions.  Position 1 corresponds to front left "
                    "corner of the bed.")) },
        { page->Label2(),
            designedText.at(QRect { 20, 201, 470, 50 })
                .text(QStringLiteral(
                    "E.  If the nozzle is touching the feeler gauge with slight, consistent resistance "
                    "at all four positions, then your bed is already level and you’re ready you can "
                    "skip ahead to the \"Set Starting Height\" section.")) },
        { page->Label3(),
            designedText.at(QRect { 20, 252, 470, 40 })
                .text(QStringLiteral(
                    "If the feeler gauge gap is not consistent on all four areas, click Next to move to "
                    "the bed level adjustment step.")) },
        { page->ScaleableLabel1(),
            designedText.at(QRect { 20, 8, 470, 53 })
                .text(QStringLiteral(
                    "Your printer includes a thin strip of plastic called a \"feeler gauge” which "
                    "you’ll use to measure the spacing between the nozzle and print surface during the "
                    "“Level Platform” and “Set Starting Height” stages.")) },
    });
    // designedPanel says nothing about enabled, so each row has to state it; that keeps the
    // difference between the first page and the others in plain sight.
    VERIFY_DESIGN({
        { page->FourCornerPositionButtons1(), designedPanel.at(QRect { 348, 288, 149, 142 }).enabled(true) },
        { page->BedMotionButtons1(), designedPanel.at(QRect { 12, 288, 324, 92 }).enabled(true) },
    });
    // The canvas starts at 279, just right of the text that ends at 20 + 257 = 277, and ends at
    // 490, which leaves the same margin of 20 as the texts. Its size appears again as designSize
    // in the picture test; change both together.
    QCOMPARE(page->BedLeveling1Canvas()->geometry(), QRect(279, 65, 211, 85));
    QVERIFY(page->BedLeveling1Canvas()->isVisible());
}

void TestFourCornerPages::secondTwinBuildsItsDesign()
{
    FourCorner2FeelerVask* page = twin2->page;
    QCOMPARE(page->size(), QSize(510, 400));
    VERIFY_DESIGN({
        { page->Label1(),
            designedText.at(QRect { 20, 20, 240, 137 })
                .text(QStringLiteral(
                    "D.  If the nozzle is not within the same two notches at each point, you will need "
                    "to level the bed using the included feeler gauge.\n\nE.  Use the bed height "
                    "controls to move the bed up and down until the nozzle is just touching the "
                    "feeler gauge at one position, then move and check the other positions.  Position "
                    "1 is shown at right.")) },
        { page->ScaleableLabel1(),
            designedText.at(QRect { 20, 169, 470, 137 })
                .text(QStringLiteral(
                    "F.  Identify which position has the bed closest to the nozzle (which position "
                    "touches, while the other three do not).")) },
    });
    VERIFY_DESIGN({
        { page->FourCornerPositionButtons1(), designedPanel.at(QRect { 348, 256, 149, 142 }).enabled(true) },
        { page->BedMotionButtons1(), designedPanel.at(QRect { 12, 256, 324, 92 }).enabled(true) },
    });
    // This twin gives the picture more room, 225 by 104, and lets it end at 497, in line with the
    // right edge of the corner panel at 348 + 149.
    QCOMPARE(page->BedLeveling1Canvas()->geometry(), QRect(272, 20, 225, 104));
    QVERIFY(page->BedLeveling1Canvas()->isVisible());
}

// Covers the third page and its twin in one function, so a failure in the first half leaves the
// twin unchecked in that run.
void TestFourCornerPages::thirdPagesBuildTheirDesign()
{
    FourCorner3Feeler* page = page3->page;
    QCOMPARE(page->size(), QSize(510, 400));
    VERIFY_DESIGN({
        { page->Label1(),
            designedText.at(QRect { 20, 20, 470, 81 })
                .text(QStringLiteral(
                    "F.  If the gap between the nozzle and bed was different at the four points, use "
                    "the “Bed height” controls below to move the nozzle and bed to the position where "
                    "the nozzle is closest to the bed.")) },
        { page->Label2(),
            designedText.at(QRect { 20, 69, 247, 76 })
                .text(QStringLiteral(
                    "At the highest position of the four corners, where the gap between the nozzle and "
                    "bed is smallest, use the Bed Height buttons to move the bed up until the nozzle "
                    "is just touching the feeler gauge.")) },
        { page->Label3(),
            designedText.at(QRect { 20, 157, 456, 139 })
                .text(QStringLiteral(
                    "G.  Now use your feeler gauge to test the gap at the other three positions, "
                    "tightening the bed leveling screw to decrease the gap until that area of the bed "
                    "has the nozzle just touching the feeler gauge—these screws are placed in an "
                    "upside-down fashion, so be mindful of the direction in which you rotate your "
                    "allen key.")) },
        { page->Label4(),
            designedText.at(QRect { 20, 229, 470, 54 })
                .text(QStringLiteral(
                    "H.  Move your nozzle to all four positions again, adjusting the bed leveling as "
                    "needed in order create consistency on all corners.  Click “Next” once the bed is "
                    "touching the feeler gauge at all four positions.")) },
    });
    // Same places as on the second page, so the controls do not jump when the user goes from one
    // step to the next. The twins keep the same rule among themselves, 32 pixels higher.
    VERIFY_DESIGN({
        { page->FourCornerPositionButtons1(), designedPanel.at(QRect { 348, 288, 149, 142 }).enabled(true) },
        { page->BedMotionButtons1(), designedPanel.at(QRect { 12, 288, 324, 92 }).enabled(true) },
    });
    QCOMPARE(page->LevelingScrewsCanvas()->geometry(), QRect(279, 60, 211, 85));

    FourCorner3FeelerVask* twin = twin3->page;
    QCOMPARE(twin->size(), QSize(510, 400));
    VERIFY_DESIGN({
        { twin->Label1(),
            designedText.at(QRect { 20, 20, 470, 81 })
                .text(QStringLiteral(
                    "F.  Use the buttons below to move the nozzle and bed to the position where the "
                    "nozzle is closest to the bed.")) },
        { twin->Label2(),
            designedText.at(QRect { 20, 60, 233, 62 })
                .text(QStringLiteral(
                    "At the highest position of the four corners, use the Bed Height buttons to move "
                    "the bed up until the nozzle is again just touching the feeler gauge.")) },
        { twin->Label3(),
            designedText.at(QRect { 20, 127, 233, 78 })
                .text(QStringLiteral(
                    "G.  Now move to the other three positions, and tighten the bed leveling screw in "
                    "the corresponding corner, until that area of the bed has the nozzle just touching "
                    "the feeler gauge.")) },
        { twin->Label4(),
            designedText.at(QRect { 20, 217, 470, 40 })
                .text(QStringLiteral(
                    "H.  Move to all four positions again, refining the bed leveling as needed.  Click "
                    "Next once the bed is touching the feeler gauge at all four positions.")) },
    });
    VERIFY_DESIGN({
        { twin->FourCornerPositionButtons1(), designedPanel.at(QRect { 348, 256, 149, 142 }).enabled(true) },
        { twin->BedMotionButtons1(), designedPanel.at(QRect { 12, 256, 324, 92 }).enabled(true) },
    });
    // Ends at 265 + 225 = 490, the right margin of the texts, unlike the canvas of the second
    // twin, which has the same size but ends at 497.
    QCOMPARE(twin->LevelingScrewsCanvas()->geometry(), QRect(265, 60, 225, 104));
}

void TestFourCornerPages::cornerPanelFitsItsPlace()
{
    // Laid out for 220 by 246, the panel gets 149 by 142 on every page: its
    // buttons shrink with it, whole, in the bed's plan (4 3 at the back,
    // 1 2 at the front), and stay whole after the window is resized.
    const QList<FourCornerPositionButtons*> panels { page1->page->FourCornerPositionButtons1(),
        twin1->page->FourCornerPositionButtons1(), page2->page->FourCornerPositionButtons1(),
        twin2->page->FourCornerPositionButtons1(), page3->page->FourCornerPositionButtons1(),
        twin3->page->FourCornerPositionButtons1() };
    // The same four rectangles are expected on six pages, since the panel has the same size on
    // each. The right column ends at 83 + 61 = 144 of 149 and the front row at 69 + 52 = 121 of
    // 142, so the buttons fit with room to spare.
    for (FourCornerPositionButtons* panel : panels) {
        // geometry() is relative to the parent widget, so the area to compare with starts at 0, 0
        // and not at the panel's place on the page.
        const QRect inside(QPoint(0, 0), panel->size());
        QCOMPARE(panel->FBPosition4()->geometry(), QRect(5, 4, 61, 52));
        QCOMPARE(panel->FBPosition3()->geometry(), QRect(83, 4, 61, 52));
        QCOMPARE(panel->FBPosition1()->geometry(), QRect(5, 69, 61, 52));
        QCOMPARE(panel->FBPosition2()->geometry(), QRect(83, 69, 61, 52));
        for (QWidget* button :
            { panel->FBPosition1(), panel->FBPosition2(), panel->FBPosition3(), panel->FBPosition4() }) {
            QVERIFY(inside.contains(button->geometry()));
            QVERIFY(button->isVisible());
        }
        // The hidden button must fit as well, so that it would not be cut off if it were shown.
        QVERIFY(inside.contains(panel->LiftBetweenPosition()->geometry()));
        QVERIFY(!panel->LiftBetweenPosition()->isVisible());
    }

    FourCornerPositionButtons* panel = page2->page->FourCornerPositionButtons1();
    // One page is enough for the resize. The expected panel size matches a factor of 1.5 in both
    // directions: 142 becomes 213, and 149 becomes 223.5, of which 223 whole pixels remain.
    page2->window->resize(1080, 810);
    // The new size reaches the panel through events, so the check is repeated while the event loop
    // runs. The loop below must come after it, or it could measure the old layout.
    QTRY_COMPARE(panel->size(), QSize(223, 213));
    const QRect inside(QPoint(0, 0), panel->size());
    // Just containment is asked for here: the exact rectangles at this size depend on rounding and
    // are left open.
    for (QWidget* button :
        { panel->FBPosition1(), panel->FBPosition2(), panel->FBPosition3(), panel->FBPosition4() })
        QVERIFY(inside.contains(button->geometry()));
}

// The row names appear in the test output; the short words are what the helpers compare.
void TestFourCornerPages::positionPlatformSendsItsLinesThenOpensThePanels_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("FourCorner1Feeler") << "feeler";
    QTest::newRow("FourCorner1FeelerVask") << "taper";
}

void TestFourCornerPages::positionPlatformSendsItsLinesThenOpensThePanels()
{
    QFETCH(QString, page);
    // The connection has to stand before the click; without it the click ends in "Not Connected!",
    // which other tests cover.
    QVERIFY(f->connect());
    f->shell.nextEnabled = true;
    // A step set beforehand gives the last comparison something to detect: a click that moved the
    // flow would change the 4.
    Globals::gStep = 4;

    QTest::mouseClick(positionButton(page), Qt::LeftButton);

    // Checked as soon as the click returns, before the test waits for the printer's side: opening
    // the panels belongs to the click itself and does not depend on the moves being finished.
    QVERIFY(cornerPanel(page)->isEnabled());
    QVERIFY(bedPanel(page)->isEnabled());
    QVERIFY(awaitReceived(f->sim, positionLines));
    QCOMPARE(f->recorder.messages, QStringList());
    // The lines after the homing leave its longer time-out running.
    QCOMPARE(f->link().TimeoutTimer().period(), 120000);
    // Nothing of the flow changes.
    QCOMPARE(f->shell.calls, QStringList());
    QCOMPARE(Globals::gStep, 4);
}

void TestFourCornerPages::cornerOneSendsThePanelsLines_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("FourCorner1Feeler") << "feeler";
    QTest::newRow("FourCorner1FeelerVask") << "taper";
}

void TestFourCornerPages::cornerOneSendsThePanelsLines()
{
    QFETCH(QString, page);
    QVERIFY(f->connect());
    // The first page needs this click to enable its corner panel. The twin does not, but takes the
    // same path so that both rows compare the same thing.
    QTest::mouseClick(positionButton(page), Qt::LeftButton);
    // Waiting comes before clearing. Lines still on their way would otherwise arrive after
    // clearReceived() and mix with those of the corner.
    QVERIFY(awaitReceived(f->sim, positionLines));
    f->sim.clearReceived();

    QTest::mouseClick(cornerPanel(page)->FBPosition1(), Qt::LeftButton);

    QVERIFY(awaitReceived(f->sim, corner1Lines));
    QCOMPARE(f->recorder.messages, QStringList());
    QCOMPARE(f->shell.calls, QStringList());
}

// Disabling a Qt widget disables its children too, and a disabled widget ignores the mouse.
// Disabling the panel is therefore enough to hold back its buttons.
void TestFourCornerPages::closedPanelsTakeNoClick()
{
    QVERIFY(f->connect());
    FourCorner1Feeler* page = page1->page;

    QTest::mouseClick(page->FourCornerPositionButtons1()->FBPosition1(), Qt::LeftButton);
    QTest::mouseClick(page->BedMotionButtons1()->MoveDown(), Qt::LeftButton);
    // Lines that are not sent cannot be waited for, so this helper stands in where other tests use
    // awaitReceived(). The received text is cleared afterwards, before the twin's lines are
    // compared.
    QVERIFY(onlyMarkerArrives(f->sim));
    QCOMPARE(f->shell.calls, QStringList());

    // The twin's panels work before any positioning.
    f->sim.clearReceived();
    // No positioning click comes before this one, and the lines are the same as on a first page
    // whose panel has been opened.
    QTest::mouseClick(twin1->page->FourCornerPositionButtons1()->FBPosition1(), Qt::LeftButton);
    QVERIFY(awaitReceived(f->sim, corner1Lines));
}

void TestFourCornerPages::positionPlatformWithoutPrinterKeepsThePanelsClosed_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("FourCorner1Feeler") << "feeler";
    QTest::newRow("FourCorner1FeelerVask") << "taper";
}

void TestFourCornerPages::positionPlatformWithoutPrinterKeepsThePanelsClosed()
{
    QFETCH(QString, page);
    QVERIFY(f->openWithoutStart());
    // The twin's panels were open already and a refused click must not close them; the first
    // page's panels must stay closed.
    const bool open = page == QLatin1String("taper");

    QTest::mouseClick(positionButton(page), Qt::LeftButton);

    // A single message shows that the click stops before it offers a line. Had the four lines been
    // offered, further refusals would follow, as in the test with the write error.
    QCOMPARE(f->recorder.messages, QStringList { QStringLiteral("Not Connected!") });
    QVERIFY(onlyMarkerArrives(f->sim));
    QCOMPARE(logEntries(), QStringList());
    QCOMPARE(cornerPanel(page)->isEnabled(), open);
    QCOMPARE(bedPanel(page)->isEnabled(), open);
}

void TestFourCornerPages::positionPlatformGoesOnWhenTheConnectionComesUpMeanwhile()
{
    QVERIFY(f->openWithoutStart());
    // Has to be arranged before the click, because the message it reacts to comes up while the
    // click is still being handled.
    f->startWhenNotConnectedShows();

    QTest::mouseClick(page1->page->PositionButton(), Qt::LeftButton);

    QVERIFY(awaitReceived(f->sim, positionLines));
    // The parentheses keep the macro from splitting the list at its comma. The order shows that
    // the refusal came first and the lines still went out, so the connection is looked at again
    // after the message.
    QCOMPARE(f->recorder.messages, (QStringList { "Not Connected!", "Connected!" }));
    QVERIFY(page1->page->FourCornerPositionButtons1()->isEnabled());
    QVERIFY(page1->page->BedMotionButtons1()->isEnabled());
}

void TestFourCornerPages::positionPlatformRefusedWhilePrintingKeepsThePanelsClosed()
{
    QVERIFY(f->connect());
    // Set after connecting, so that the link itself is in order and the printing flag is the one
    // reason for a refusal.
    Globals::flagPrinting = true;

    QTest::mouseClick(page1->page->PositionButton(), Qt::LeftButton);

    // The write path refuses the moves, one message each; the idle time
    // goes through.
    QCOMPARE(f->recorder.messages, QStringList(3, QStringLiteral("Can't do this while printing!")));
    // Of the four lines, G28 and the two G1 moves are refused and M84 S600 is left. One line
    // getting through is not enough to open the panels, as the next two checks show.
    QVERIFY(awaitReceived(f->sim, "M84 S600\n"));
    QVERIFY(!page1->page->FourCornerPositionButtons1()->isEnabled());
    QVERIFY(!page1->page->BedMotionButtons1()->isEnabled());
}

void TestFourCornerPages::positionPlatformCutOffByAWriteErrorKeepsThePanelsClosed()
{
    QVERIFY(f->connect());
    // The printer goes away; no event loop runs before the click, so the
    // first write is what finds it gone.
    f->sim.hangUp();

    // click() calls the handler directly, so no mouse events are needed between the hang-up and
    // the first write.
    page1->page->PositionButton()->click();

    // One message for each of the four lines: the first write fails and drops the link, and the
    // other three then find no connection. The handler does not stop at the first failure, but it
    // does remember it, since the panels stay closed.
    QCOMPARE(f->recorder.messages,
        (QStringList {
            "Connection Failed - Write Error!", "Not Connected!", "Not Connected!", "Not Connected!" }));
    QVERIFY(!page1->page->FourCornerPositionButtons1()->isEnabled());
    QVERIFY(!page1->page->BedMotionButtons1()->isEnabled());
}

void TestFourCornerPages::secondPositioningHomesAgain()
{
    QVERIFY(f->connect());
    QTest::mouseClick(page1->page->PositionButton(), Qt::LeftButton);
    // The second click follows without waiting for the first one's lines to arrive. Both sets must
    // come through whole and in order, G28 included: an earlier homing does not shorten the
    // second.
    QTest::mouseClick(page1->page->PositionButton(), Qt::LeftButton);

    QVERIFY(awaitReceived(f->sim, positionLines + positionLines));
    QVERIFY(page1->page->FourCornerPositionButtons1()->isEnabled());
    QVERIFY(page1->page->BedMotionButtons1()->isEnabled());
}

void TestFourCornerPages::bedHeightClickOpensTheOneScreenButton()
{
    QVERIFY(f->connect());
    // Five of the six bed panels; the first page's is absent because it stays disabled until the
    // platform has been positioned.
    const QList<BedMotionButtons*> panels { twin1->page->BedMotionButtons1(),
        page2->page->BedMotionButtons1(), twin2->page->BedMotionButtons1(), page3->page->BedMotionButtons1(),
        twin3->page->BedMotionButtons1() };
    for (BedMotionButtons* panel : panels) {
        // Cleared in each round, so that a panel cannot pass on the lines or the shell call left
        // by the one before it.
        f->shell.calls.clear();
        f->sim.clearReceived();
        QTest::mouseClick(panel->MoveDown100th(), Qt::LeftButton);
        // The step is 0.01 mm, sent as a relative move, and G90 goes back to absolute positions
        // for whatever follows. Moving the bed down is a positive Z, because Z grows with the
        // distance between nozzle and bed.
        QVERIFY(awaitReceived(f->sim, "G91\nG1 F2000 Z0.01\nG90\nM114\n"));
        QCOMPARE(f->shell.calls, QStringList { QStringLiteral("enableOneScreenButton") });
    }
    // Enabling the button is all the click does to the flow; the step number is the same after
    // five clicks.
    QCOMPARE(Globals::gStep, 1);
}

void TestFourCornerPages::canvasesShowTheTopLeftOfTheirPictures_data()
{
    // The first column is the key into the table of canvases in the test below, not the name of a
    // class. A page and its twin share one picture and differ in canvas size.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("designSize");
    QTest::newRow("FourCorner2Feeler") << "2"
                                       << "IMG_2109_cropped.JPG" << QSize(211, 85);
    QTest::newRow("FourCorner2FeelerVask") << "2 taper"
                                           << "IMG_2109_cropped.JPG" << QSize(225, 104);
    QTest::newRow("FourCorner3Feeler") << "3"
                                       << "IMG_2119_cropped_annotated.jpg" << QSize(211, 85);
    QTest::newRow("FourCorner3FeelerVask") << "3 taper"
                                           << "IMG_2119_cropped_annotated.jpg" << QSize(225, 104);
}

void TestFourCornerPages::canvasesShowTheTopLeftOfTheirPictures()
{
    QFETCH(QString, page);
    QFETCH(QString, picture);
    QFETCH(QSize, designSize);
    const QHash<QString, scaleableCanvas*> canvases {
        { "2", page2->page->BedLeveling1Canvas() },
        { "2 taper", twin2->page->BedLeveling1Canvas() },
        { "3", page3->page->LevelingScrewsCanvas() },
        { "3 taper", twin3->page->LevelingScrewsCanvas() },
    };
    // value() gives a null pointer for an unknown key, and the next line uses it, so a key added
    // to the rows must be added to the table as well.
    scaleableCanvas* canvas = canvases.value(page);
    QCOMPARE(canvas->size(), designSize);
    // The resource holds at least the part drawn.
    QVERIFY(platform::picture(picture).width() >= 450 && platform::picture(picture).height() >= 208);

    {
        // The inner braces end this object before the next block sets up another one for the same
        // picture name.
        const picturecheck::QuarteredPicture quartered(picture, QRect(0, 0, 450, 208));
        // The size is read at every paint.
        for (const QSize size : { designSize, QSize(450, 208), QSize(90, 300) }) {
            // An empty answer means the painting matched; otherwise the text says what was wrong
            // and becomes the failure message. Of the sizes, 225 by 104 is exactly half of 450 by
            // 208, 211 by 85 has other proportions, and 90 by 300 is taller than wide.
            const QString wrong = quartered.checkAt(*canvas, size);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
    }
    {
        // An empty QPixmap takes the picture's place, as if it could not be loaded: the canvas
        // must then paint nothing at all.
        picturecheck::PictureOverride missing(picture, QPixmap());
        QVERIFY(picturecheck::paintsNothing(*canvas));
    }
}

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is
// defined in a source file, not a header, so the output of moc has to be included after it.
QTEST_MAIN(TestFourCornerPages)
#include "tst_fourcornerpages.moc"
