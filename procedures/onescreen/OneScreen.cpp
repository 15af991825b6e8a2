/*
 * Builds the instruction page of the one-screen procedure and passes its two buttons on to the
 * procedure in Globals. The constructor creates the controls, ties each label and canvas to a page
 * of one panel, binds the signals and last of all registers the page with Globals. After that
 * selectPage moves the panel, and the page-change handler lets the user reach either the
 * bed-motion panel or the main button. Which step is due is not kept here: a click calls the
 * procedure without arguments.
 */
#include "procedures/onescreen/OneScreen.h"

#include "procedures/onescreen/OSProcess.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/widgets/BedMotionButtons.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/LevelingPictures.h"
#include "ui/widgets/PicturePart.h"

namespace {

// Pages 12 and 13: the starting height and the bed level checked with the
// feeler gauge.
const char* const feelerGaugeText
    = "Click \"Begin\" to move to the center of the platform and check the Starting Height.\r\r"
      "Using the Bed Height buttons to adjust the platform height, move the feeler gauge back and forth "
      "between the platform and nozzle until your platform has reached the correct position* - click "
      "\"Begin Checking Bed Level\" to continue.";

// The instructions, page by page. Paragraphs are broken by carriage returns.
const char* const pageTexts[OneScreen::pageCount] = {
    // 0: before the first click
    "Before beginning, use your tweezers to remove any filament that may be stuck on the nozzle tip.\r\r"
    "Click \"Begin Checking Starting Height\" to move to the center of the platform and check the Starting "
    "Height.\r",
    // 1: at the bed centre
    "To check the Starting Height, use the Bed Height buttons to move the bed up to the correct "
    "position*.\r\r"
    "After you've reached the correct position*, click \"Begin Checking Bed Level\" to continue.",
    // 2: at a corner of the check
    "To check the Bed Level, use the Bed Height buttons to move the bed up to the correct position*.  Then "
    "click \"Next Corner\" to move to the next corner to check.",
    // 3: all is well
    "Your Starting Height is correct, and your Bed is Level.  Click \"Next\" to move on to the next step.",
    // 4: the bed must be levelled
    "Your Bed is not Level.  You will need to Level the Bed and then reset the Starting Height.  Click "
    "\"Start Leveling\" to continue.",
    // 5: only the starting height must be set
    "Your Starting Height is not correct, but your Bed is Level.  Click \"Begin Starting Height Adjustment\" "
    "to continue.",
    // 6: the highest corner, first visit
    "This corner is the highest of the four - now it's time to align the other three corners.  Use the Bed "
    "Height buttons to move the bed upwards until you reach the correct position*, then click \"Next "
    "Corner\"\" to continue.",
    // 7: the highest corner again
    "This corner is again the highest of the four.  Adjusting the other three corners may have changed this "
    "corner height - use the Bed Height buttons to move the bed Up or Down until you reach the correct "
    "position*, then click \"Next Corner\" to continue.",
    // 8: a lower corner
    "This is one of the lower corners - use the 2mm Allen wrench included with the printer to tighten the "
    "corresponding leveling screw until you reach the correct position*, then click \"Next Corner\" to "
    "continue.",
    // 9: the bed is level
    "The Bed is now Level to the nozzle.  Click \"Begin Starting Height Adjustment\" to set the Starting "
    "Height.",
    // 10: setting the starting height
    "Use the Bed Height buttons to move the bed up until you reach the correct position*, then click \"Save "
    "Starting Height\" to save the Starting Height to the printer.\r\r"
    "The Starting Height will be saved to the printer, so that any host software or file can tell the "
    "printer to Home Z and then go to Z0.",
    // 11: all done
    "The Bed is now Level and your Starting Height is set correctly - click \"Next\" to continue the setup "
    "process.",
    // 12 and 13: the same
    feelerGaugeText,
    feelerGaugeText,
};

// Pages with a picture keep their text left of it.
int pageTextWidth(int page)
{
    // The pictures start at x 265 and the labels at x 20, so a width of 239 ends the text at 259
    // and 233 ends it at 253, both short of the picture. The default of 470 ends at 490, which
    // leaves the same 20 margin on the right of the 510 wide page as on the left. The narrow cases
    // must match the pages that the constructor gives a canvas.
    switch (page) {
    case 1:
        return 233;
    case 2:
    case 6:
    case 7:
    case 8:
    case 10:
        return 239;
    default:
        return 470;
    }
}

// On these pages the user brings the bed to the nozzle: the bed-motion
// panel is on and the main button waits for its first click. On the others
// the bed stays where it is.
bool pageMovesTheBed(int page)
{
    // Page 8 falls to the default although it shows a corner: there the user turns a levelling
    // screw instead of moving the bed, so the main button can take a click at once.
    switch (page) {
    case 1:
    case 2:
    case 6:
    case 7:
    case 10:
    case 12:
    case 13:
        return true;
    default:
        return false;
    }
}

} // namespace

// Gives a null string for a page outside 0 to 13, so -1 and 14 are both harmless and never index
// the table.
QString OneScreen::pageText(int page)
{
    if (page < 0 || page >= pageCount)
        return QString();
    // The texts hold plain ASCII, which Latin-1 decodes one to one. A typographic quote typed into
    // the table as UTF-8 would come out as several wrong characters.
    return QString::fromLatin1(pageTexts[page]);
}

QString OneScreen::footnoteText()
{
    return QStringLiteral("* When you experience slight resistance with the feeler gauge between the bed and "
                          "nozzle, you have reached the correct position.");
}

OneScreen::OneScreen(QWidget* parent)
    : scaleableContainerControl(parent)
{
    resize(510, 400);

    m_BedMotionButtons1 = new BedMotionButtons(this);
    m_BedMotionButtons1->setGeometry(93, 272, 324, 92);

    // The panel starts at 0,0 of this control, so label and canvas positions read the same from
    // either corner. Its height of 161 holds the labels, which end at 141, and the canvases, which
    // end at 124.
    m_scaleablePagePanel1 = new scaleablePagePanel(this);
    m_scaleablePagePanel1->setGeometry(0, 0, 510, 161);
    m_scaleablePagePanel1->setPageCount(pageCount);
    m_scaleablePagePanel1->setValue(0);

    // The array index is the page number; pageLabel and the numbered accessors in the header rely
    // on that.
    for (int page = 0; page < pageCount; ++page) {
        m_DisplayLabels[page] = designTopText(
            new ScaleableLabel(this), QRect(20, 20, pageTextWidth(page), 121), pageText(page));
        m_DisplayLabels[page]->setHost(m_scaleablePagePanel1, page);
    }

    // Takes the member pointer by reference, so the new canvas is stored in the field named by the
    // caller. All six canvases share one rectangle, which works because each is hosted on a
    // different page.
    const auto canvas = [&](scaleableCanvas*& field, int page) {
        field = new scaleableCanvas(this);
        field->setGeometry(265, 20, 225, 104);
        field->setHost(m_scaleablePagePanel1, page);
    };
    // These six pages, 1, 2, 6, 7, 8 and 10, are the ones with a narrow text in pageTextWidth. A
    // canvas added for another page needs a case there too, or the text runs under the picture.
    canvas(m_LevelingScrewsCanvas, 8);
    canvas(m_BedLeveling1Canvas, 2);
    canvas(m_StartingHeightCanvas, 1);
    canvas(m_StartingHeightCanvas1, 10);
    canvas(m_BedLeveling1Canvas1, 7);
    canvas(m_BedLeveling1Canvas2, 6);

    m_Reset = designButton(new ScaleablePushButton(this), QRect(12, 368, 80, 22), QStringLiteral("Reset"));

    m_Label1 = designTopText(new ScaleableLabel(this), QRect(20, 173, 470, 46), footnoteText());
    setBold(m_Label1);

    // The caption is the one that the text of page 0 quotes. This class does not change it on
    // later pages; other code can do so through PushButton1().
    m_PushButton1 = designButton(new ScaleablePushButton(this), QRect(135, 231, 241, 22),
        QStringLiteral("Begin Checking Starting Height"));

    m_StatusLabel = new ScaleableLabel(this);
    m_StatusLabel->setGeometry(255, 369, 235, 20);
    m_StatusLabel->setText(QStringLiteral("Status"));
    m_StatusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Bound only now: building runs no handler, so until the first page
    // change both the bed-motion panel and the main button stand enabled.
    connect(m_scaleablePagePanel1, &scaleablePagePanel::Change, this, &OneScreen::scaleablePagePanel1_Change);
    connect(m_LevelingScrewsCanvas, &scaleableCanvas::Paint, this, &OneScreen::LevelingScrewsCanvas_Paint);
    connect(m_BedLeveling1Canvas, &scaleableCanvas::Paint, this, &OneScreen::BedLeveling1Canvas_Paint);
    connect(m_StartingHeightCanvas, &scaleableCanvas::Paint, this, &OneScreen::StartingHeightCanvas_Paint);
    connect(m_StartingHeightCanvas1, &scaleableCanvas::Paint, this, &OneScreen::StartingHeightCanvas1_Paint);
    connect(m_BedLeveling1Canvas1, &scaleableCanvas::Paint, this, &OneScreen::BedLeveling1Canvas1_Paint);
    connect(m_BedLeveling1Canvas2, &scaleableCanvas::Paint, this, &OneScreen::BedLeveling1Canvas2_Paint);
    connect(m_Reset, &ScaleablePushButton::Action, this, &OneScreen::Reset_Action);
    connect(m_PushButton1, &ScaleablePushButton::Action, this, &OneScreen::PushButton1_Action);

    // Comes last because the control pointers have no initial values: code that reaches the page
    // through Globals::OSPage() must find each of them set.
    Globals::setOSPage(this);
}

OneScreen::~OneScreen()
{
    // Clears the registration only if it is still this page's. If a second page was built before
    // this one is destroyed, Globals already points to the second, and clearing it here would cut
    // off the live page.
    if (Globals::OSPage() == this)
        Globals::setOSPage(nullptr);
}

// The page-change rule runs once on either path: directly when the page stays, through the Change
// signal when it differs. Going from page 2 to page 3, setValue emits Change, and the handler
// turns the bed-motion panel off and the main button on.
void OneScreen::selectPage(int page)
{
    // The panel tells its change only when the page differs.
    if (m_scaleablePagePanel1->value() == page)
        scaleablePagePanel1_Change();
    else
        m_scaleablePagePanel1->setValue(page);
}

// Sets the two controls to opposite states from the page alone: page 2 gives panel on and button
// off, page 8 the reverse. On a page that moves the bed, the button stays off until other code
// enables it.
void OneScreen::scaleablePagePanel1_Change()
{
    const bool movesTheBed = pageMovesTheBed(m_scaleablePagePanel1->value());
    m_BedMotionButtons1->setEnabled(movesTheBed);
    m_PushButton1->setEnabled(!movesTheBed);
}

// The screws picture belongs to page 8 alone. The other handlers share two pictures, one for pages
// 1 and 10 and one for pages 2, 6 and 7, so replacing either changes each page that uses it.
void OneScreen::LevelingScrewsCanvas_Paint(QPainter& g)
{
    drawPicturePart(g, *m_LevelingScrewsCanvas, LevelingScrewsImage, levelingPictureRegion);
}

void OneScreen::BedLeveling1Canvas_Paint(QPainter& g)
{
    drawPicturePart(g, *m_BedLeveling1Canvas, LevelingPosition1Image, levelingPictureRegion);
}

void OneScreen::StartingHeightCanvas_Paint(QPainter& g)
{
    drawPicturePart(g, *m_StartingHeightCanvas, StartingHeightImage, levelingPictureRegion);
}

void OneScreen::StartingHeightCanvas1_Paint(QPainter& g)
{
    drawPicturePart(g, *m_StartingHeightCanvas1, StartingHeightImage, levelingPictureRegion);
}

void OneScreen::BedLeveling1Canvas1_Paint(QPainter& g)
{
    drawPicturePart(g, *m_BedLeveling1Canvas1, LevelingPosition1Image, levelingPictureRegion);
}

void OneScreen::BedLeveling1Canvas2_Paint(QPainter& g)
{
    drawPicturePart(g, *m_BedLeveling1Canvas2, LevelingPosition1Image, levelingPictureRegion);
}

// Changes neither the page nor the buttons itself; what the user sees after a reset is up to the
// procedure.
void OneScreen::Reset_Action()
{
    Globals::OSProcessReset();
}

// Has no check of its own for a click that comes too early: the disabled state set on a page
// change is what holds it back.
void OneScreen::PushButton1_Action()
{
    Globals::OSProcess();
}
