/*
 * Builds the quick check's five-page panel with its buttons and pictures, and turns clicks into
 * calls on the check's functions. The page holds no step counter: a click goes to
 * Globals::SLProcess or SLProcessReset, and the check answers through the pointer registered with
 * setSLPage, setting the panel's page, the main button and "No". Leaving with "No" bypasses the
 * check and changes the flow's shared state directly. Registration is the constructor's last act
 * and is withdrawn in the destructor, so the check meets neither a half-built page nor a deleted
 * one.
 */
#include "procedures/quickcheck/SimpleLevelCheck.h"

#include "procedures/quickcheck/SLProcess.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/PicturePart.h"

#include <QPalette>

namespace {

// The check's pictures, by file name: the first position (on the
// instructions and on its question), the second and the third.
constexpr QLatin1String FirstPositionImage("SL1.jpg");
constexpr QLatin1String SecondPositionImage("SL2.jpg");
constexpr QLatin1String ThirdPositionImage("SL3.jpg");

// The main button and "No" stand out in the printer's orange.
const QColor checkButtonColor(0xFF, 0x6E, 0x35);

// Labels that belong to the panel without standing on any of its pages.
constexpr int noPage = -1;

// Indexed by question number minus one. All three are worded so that "yes" means the position is
// good, the third by asking whether the gauge does not fit; "No" can therefore mean the same thing
// on each question page.
const char* const questionTexts[3] = {
    "1)  Does your feeler gauge fit between the nozzle and bed with no resistance?",
    "2)  Does your feeler gauge fit between the nozzle and bed?  Slight resistance is fine.",
    "3)  Does your feeler gauge not fit between the nozzle and bed?",
};

const char* const introduction
    = "In order to get printing, we need to check a few things to make sure that nothing shifted during "
      "shipping.  You will be taken through three steps to verify this.\r\r"
      "Click \"Begin Quick Check\" to get started.";

// The text quotes button captions. "No" is fixed in the constructor, but the main button's caption
// arrives through setCaption, so rewording it there needs the same change here.
const char* const instructions
    = "If there is any point in this process where the bed to nozzle gap is other than indicated, click on "
      "\"No\" to move to the full System Leveling process.\r\r"
      "The printer will move to the first position when you click on \"Check First Position\" below.  \r\r";

// Older texts the page still carries; none of them is ever seen.
const char* const largeGapText
    = "Use the blue feeler gauge to check the space between the nozzle and bed - at "
      "this position, there should be a large gap.";
const char* const beginText
    = "Click \"Begin Quick Check\" to begin the simple level and Z Offset check on your Tarvo.";
const char* const firstPositionText
    = "There should be approximately a 1mm gap between the tip of the nozzle and the print bed (as "
      "pictured).  "
      "The feeler gauge should pass between with plenty of room.\r\r"
      "If this is the case, click on \"Check Second Position.\"  If not, click on \"Level System.\"";
const char* const secondPositionText
    = "At this position, there should be enough space for the gauge, but it should pass between the nozzle "
      "and bed without any friction.\r\r"
      "If this is the case, click on \"Check Third Position.\"  If not, click on \"Level System.\"";
const char* const thirdPositionText
    = "At this position you should not be able to slide the blue feeler gauge between the nozzle and print "
      "bed.\r\r"
      "If this is the case, click on \"Start Printing\" to continue printer setup.  If not, click on \"Level "
      "System\".";

void setBackColor(QWidget* button, const QColor& color)
{
    // Starting from the button's own palette keeps its other colours. setColor without a colour
    // group sets active, inactive and disabled alike, so "No" has the orange in its palette even
    // while it is switched off.
    QPalette colors = button->palette();
    colors.setColor(QPalette::Button, color);
    button->setPalette(colors);
}

} // namespace

// Questions count from 1: 2 gives questionTexts[1], the text starting "2)". Any number outside 1
// to 3 gives a null string instead of reading past the array.
QString SimpleLevelCheck::questionText(int question)
{
    if (question < 1 || question > 3)
        return QString();
    return QString::fromLatin1(questionTexts[question - 1]);
}

// Every control is a child of this page, which deletes it, and setHost only ties it to a page of
// the panel. Rectangles are therefore in this page's coordinates, not the panel's: the first
// picture ends at x 254 + 236 = 490, the panel's right edge at 20 + 470.
SimpleLevelCheck::SimpleLevelCheck(QWidget* parent)
    : scaleableContainerControl(parent)
{
    resize(510, 400);

    m_Reset = designButton(new ScaleablePushButton(this), QRect(366, 364, 61, 16), QStringLiteral("Reset"));
    hideAndDisable(m_Reset);

    // Stays bound to the same check function as the main button, but setCaption and
    // setMainButtonEnabled do not reach it, so its caption and switch stay as set here.
    m_PushButton1 = designButton(
        new ScaleablePushButton(this), QRect(439, 357, 46, 24), QStringLiteral("Begin Quick Check"));
    hideAndDisable(m_PushButton1);

    m_StatusLabel = new ScaleableLabel(this);
    m_StatusLabel->setGeometry(465, 0, 37, 20);
    m_StatusLabel->setText(QStringLiteral("Status"));
    m_StatusLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hideAndDisable(m_StatusLabel);

    m_FailButtonold
        = designButton(new ScaleablePushButton(this), QRect(260, 357, 94, 30), QStringLiteral("No"));
    hideAndDisable(m_FailButtonold);

    m_PagePanel1 = new scaleablePagePanel(this);
    m_PagePanel1->setGeometry(20, 20, 470, 246);
    // One introduction, one page of instructions and three questions: valid pages are 0 to 4. A
    // new question needs a higher count as well as its text and labels.
    m_PagePanel1->setPageCount(5);
    m_PagePanel1->setValue(0);

    m_ScaleableLabel3
        = designTopText(new ScaleableLabel(this), QRect(31, 40, 203, 82), QLatin1String(largeGapText));
    // noPage is -1, which matches none of the pages 0 to 4.
    m_ScaleableLabel3->setHost(m_PagePanel1, noPage);
    m_ScaleableLabel2
        = designTopText(new ScaleableLabel(this), QRect(31, 142, 223, 77), QLatin1String(beginText));
    m_ScaleableLabel2->setHost(m_PagePanel1, noPage);

    m_Label2 = designTopText(new ScaleableLabel(this), QRect(40, 40, 203, 206), QLatin1String(instructions));
    m_Label2->setHost(m_PagePanel1, 1);
    m_SL1Picture1 = new scaleableCanvas(this);
    m_SL1Picture1->setGeometry(254, 20, 236, 226);
    m_SL1Picture1->setHost(m_PagePanel1, 1);

    m_Label1 = designTopText(new ScaleableLabel(this), QRect(40, 40, 202, 206), QLatin1String(introduction));
    m_Label1->setHost(m_PagePanel1, 0);

    // Each picture of a position covers a hidden explanation of its own.
    m_SL1Picture2 = new scaleableCanvas(this);
    m_SL1Picture2->setGeometry(254, 20, 236, 226);
    m_SL1Picture2->setHost(m_PagePanel1, 2);
    m_ScaleableLabel4
        = designTopText(new ScaleableLabel(this), QRect(274, 40, 203, 159), QLatin1String(firstPositionText));
    m_ScaleableLabel4->setHost(m_PagePanel1, 2);
    hideAndDisable(m_ScaleableLabel4);

    // Three pixels narrower than the first position's pictures but starting three further right,
    // so the right edge stays at 257 + 233 = 490.
    m_SL2Picture = new scaleableCanvas(this);
    m_SL2Picture->setGeometry(257, 20, 233, 226);
    m_SL2Picture->setHost(m_PagePanel1, 3);
    m_ScaleableLabel6 = designTopText(
        new ScaleableLabel(this), QRect(267, 40, 203, 159), QLatin1String(secondPositionText));
    m_ScaleableLabel6->setHost(m_PagePanel1, 3);
    hideAndDisable(m_ScaleableLabel6);

    m_SL3Picture = new scaleableCanvas(this);
    m_SL3Picture->setGeometry(257, 20, 233, 226);
    m_SL3Picture->setHost(m_PagePanel1, 4);
    m_ScaleableLabel5
        = designTopText(new ScaleableLabel(this), QRect(277, 40, 205, 159), QLatin1String(thirdPositionText));
    m_ScaleableLabel5->setHost(m_PagePanel1, 4);
    hideAndDisable(m_ScaleableLabel5);

    // Every question page lists all three questions at the same places: the
    // one the page asks bold, the other two greyed.
    const auto question = [&](int number, int pageIndex, bool asked) {
        // The tops are 70 apart, at 40, 110 and 180, while each label is 80 high, so neighbours
        // share 10 pixels. The third ends at 260, still inside the panel, whose lower edge is at
        // 266.
        ScaleableLabel* label = designTopText(new ScaleableLabel(this),
            QRect(40, 40 + 70 * (number - 1), 193, 80), QLatin1String(questionTexts[number - 1]));
        label->setHost(m_PagePanel1, pageIndex);
        if (asked)
            setBold(label);
        else
            label->setEnabled(false);
        return label;
    };
    // Arguments are question, panel page, and whether that page asks it. Question n is asked on
    // page n + 1, so exactly one call per page passes true.
    m_ScaleableLabel7 = question(2, 2, false);
    m_ScaleableLabel8 = question(3, 2, false);
    m_Label3 = question(1, 2, true);
    m_ScaleableLabel15 = question(2, 3, true);
    m_ScaleableLabel16 = question(3, 3, false);
    m_ScaleableLabel17 = question(1, 3, false);
    m_ScaleableLabel18 = question(2, 4, false);
    m_ScaleableLabel19 = question(3, 4, true);
    m_ScaleableLabel20 = question(1, 4, false);

    m_BevelButton1 = designButton(
        new scaleableBevelButton(this), QRect(20, 278, 120, 60), QStringLiteral("Begin Quick Check"));
    setBackColor(m_BevelButton1, checkButtonColor);

    m_FailButton
        = designButton(new scaleableBevelButton(this), QRect(152, 278, 84, 59), QStringLiteral("No"));
    setBackColor(m_FailButton, checkButtonColor);
    // The introduction asks nothing that could be answered "No"; the check switches the button
    // through setFailButtonEnabled.
    m_FailButton->setEnabled(false);

    m_BevelButton2
        = designButton(new scaleableBevelButton(this), QRect(20, 350, 52, 48), QStringLiteral("Restart"));

    // Bound only now, in the order of their controls: building runs none.
    connect(m_Reset, &ScaleablePushButton::Action, this, &SimpleLevelCheck::Reset_Action);
    connect(m_PushButton1, &ScaleablePushButton::Action, this, &SimpleLevelCheck::PushButton1_Action);
    connect(m_FailButtonold, &ScaleablePushButton::Action, this, &SimpleLevelCheck::FailButtonold_Action);
    // The painter comes by reference and is valid only during the canvas's paint, so these
    // handlers must run directly within the signal and not be queued.
    connect(m_SL1Picture1, &scaleableCanvas::Paint, this, &SimpleLevelCheck::SL1Picture1_Paint);
    connect(m_SL1Picture2, &scaleableCanvas::Paint, this, &SimpleLevelCheck::SL1Picture2_Paint);
    connect(m_SL2Picture, &scaleableCanvas::Paint, this, &SimpleLevelCheck::SL2Picture_Paint);
    connect(m_SL3Picture, &scaleableCanvas::Paint, this, &SimpleLevelCheck::SL3Picture_Paint);
    connect(m_BevelButton1, &scaleableBevelButton::Action, this, &SimpleLevelCheck::BevelButton1_Action);
    connect(m_FailButton, &scaleableBevelButton::Action, this, &SimpleLevelCheck::FailButton_Action);
    connect(m_BevelButton2, &scaleableBevelButton::Action, this, &SimpleLevelCheck::BevelButton2_Action);

    // Must stay last: from here the check may call the setters, which use the panel and both
    // buttons without testing the pointers.
    Globals::setSLPage(this);
}

SimpleLevelCheck::~SimpleLevelCheck()
{
    // If a newer page has registered before this one goes, it must stay registered; clearing
    // without the test would leave the check writing to no page.
    if (Globals::SLPage() == this)
        Globals::setSLPage(nullptr);
}

// The number is passed on without a range test, so the caller must keep to 0 to 4.
void SimpleLevelCheck::showPage(int page)
{
    m_PagePanel1->setValue(page);
}

void SimpleLevelCheck::setCaption(const QString& caption)
{
    m_BevelButton1->setText(caption);
}

void SimpleLevelCheck::setMainButtonEnabled(bool enabled)
{
    m_BevelButton1->setEnabled(enabled);
}

void SimpleLevelCheck::setFailButtonEnabled(bool enabled)
{
    m_FailButton->setEnabled(enabled);
}

void SimpleLevelCheck::Reset_Action()
{
    Globals::SLProcessReset();
}

void SimpleLevelCheck::PushButton1_Action()
{
    Globals::SLProcess();
}

void SimpleLevelCheck::FailButtonold_Action()
{
    leaveForFullProcedure();
}

void SimpleLevelCheck::SL1Picture1_Paint(QPainter& g)
{
    drawWholePicture(g, *m_SL1Picture1, FirstPositionImage);
}

void SimpleLevelCheck::SL1Picture2_Paint(QPainter& g)
{
    drawWholePicture(g, *m_SL1Picture2, FirstPositionImage);
}

void SimpleLevelCheck::SL2Picture_Paint(QPainter& g)
{
    drawWholePicture(g, *m_SL2Picture, SecondPositionImage);
}

void SimpleLevelCheck::SL3Picture_Paint(QPainter& g)
{
    drawWholePicture(g, *m_SL3Picture, ThirdPositionImage);
}

// Nothing on the page changes here. The check writes the new state back only once it accepts the
// click, so a refused click leaves page and caption as they were.
void SimpleLevelCheck::BevelButton1_Action()
{
    Globals::SLProcess();
}

void SimpleLevelCheck::FailButton_Action()
{
    leaveForFullProcedure();
}

void SimpleLevelCheck::BevelButton2_Action()
{
    Globals::SLProcessReset();
}

void SimpleLevelCheck::leaveForFullProcedure()
{
    // The levelling step shows the one-screen procedure from now on; the
    // check itself stays where it was, and so does the nozzle.
    Globals::UseQuicker = false;
    // gShowStep takes no arguments, so both the flag and the step number have to be set before it
    // is called.
    Globals::gStep = 5;
    Globals::gShowStep();
}
