/*
 * Turns a click on one of four numbered buttons into a head move to that bed corner. Each button's
 * handler passes its pair of shared coordinates to moveToCorner(), which sends the lift, the
 * travel and the lowering through Globals in that order. The panel keeps no record of the corner
 * it last went to.
 */
#include "ui/widgets/FourCornerPositionButtons.h"

#include "link/Globals.h"
#include "platform/Numbers.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/widgets/ControlDesign.h"

// These are plain variables read at the click, so a changed value applies to the next move of
// every panel.
int FourCornerPositionButtons::FBPosition1X = 20;
int FourCornerPositionButtons::FBPosition1Y = 50;
int FourCornerPositionButtons::FBPosition2X = 180;
int FourCornerPositionButtons::FBPosition2Y = 30;
int FourCornerPositionButtons::FBPosition3X = 180;
int FourCornerPositionButtons::FBPosition3Y = 230;
int FourCornerPositionButtons::FBPosition4X = 20;
int FourCornerPositionButtons::FBPosition4Y = 210;
// 3000 mm/min is 50 mm/s.
int FourCornerPositionButtons::FCXYspeed = 3000;

namespace {

// The number serves as both caption and help text, so the two cannot disagree.
void designCorner(ScaleablePushButton* button, int left, int top, const char* number)
{
    designButton(button, QRect(left, top, 90, 90), QLatin1String(number),
        QStringLiteral("Click to move nozzle and bed to position ") + QLatin1String(number)
            + QLatin1Char('.'));
    button->setDefault(true);
}

} // namespace

FourCornerPositionButtons::FourCornerPositionButtons(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_FBPosition1(new ScaleablePushButton(this))
    , m_FBPosition2(new ScaleablePushButton(this))
    , m_FBPosition3(new ScaleablePushButton(this))
    , m_FBPosition4(new ScaleablePushButton(this))
    , m_LiftBetweenPosition(new scaleableCheckBox(this))
{
    resize(220, 246);
    setFocusPolicy(Qt::NoFocus);
    setVisible(false);

    // Y grows upwards on the panel, as on the bed seen from the front.
    designCorner(m_FBPosition1, 7, 120, "1");
    // The columns start at 7 and 122 and a button is 90 wide, which leaves a gap of 122 - 97 = 25
    // pixels; the rows use the same numbers.
    designCorner(m_FBPosition2, 122, 120, "2");
    designCorner(m_FBPosition3, 122, 7, "3");
    designCorner(m_FBPosition4, 7, 7, "4");

    // Nothing shows or unticks the box: every corner move lifts and lowers.
    m_LiftBetweenPosition->setGeometry(49, 222, 129, 20);
    m_LiftBetweenPosition->setText(QStringLiteral("Lift before move"));
    m_LiftBetweenPosition->setToolTip(QStringLiteral("Lift the nozzle before moving to the next position, to "
                                                     "avoid scratching the surface of a non-level bed."));
    // moveToCorner() reads this state even while the box is hidden, so the tick decides whether
    // the lift takes place.
    m_LiftBetweenPosition->setChecked(true);
    m_LiftBetweenPosition->setVisible(false);

    connect(
        m_FBPosition1, &ScaleablePushButton::Action, this, &FourCornerPositionButtons::FBPosition1_Action);
    connect(
        m_FBPosition2, &ScaleablePushButton::Action, this, &FourCornerPositionButtons::FBPosition2_Action);
    connect(
        m_FBPosition3, &ScaleablePushButton::Action, this, &FourCornerPositionButtons::FBPosition3_Action);
    connect(
        m_FBPosition4, &ScaleablePushButton::Action, this, &FourCornerPositionButtons::FBPosition4_Action);
}

void FourCornerPositionButtons::FBPosition1_Action()
{
    moveToCorner(FBPosition1X, FBPosition1Y);
}

void FourCornerPositionButtons::FBPosition2_Action()
{
    moveToCorner(FBPosition2X, FBPosition2Y);
}

void FourCornerPositionButtons::FBPosition3_Action()
{
    moveToCorner(FBPosition3X, FBPosition3Y);
}

void FourCornerPositionButtons::FBPosition4_Action()
{
    moveToCorner(FBPosition4X, FBPosition4Y);
}

void FourCornerPositionButtons::moveToCorner(int x, int y)
{
    // The bed drops 2 mm, the head travels, the bed comes back up. The lift
    // ends in "G90", which makes the corner line an absolute move. Each step
    // meets the link's own checks; none waits on the outcome of the last.
    if (m_LiftBetweenPosition->isChecked())
        Globals::sendMove(QStringLiteral("Z"), QStringLiteral("2"), 0);
    // For corner 1 the line reads "G1 F3000 X20 Y50". It names no Z, so the height stays where the
    // lift put it, and it sets no mode of its own, so it counts on the lift's "G90" coming first.
    Globals::serialWrite(QStringLiteral("G1 F") + platform::numberText(FCXYspeed) + QStringLiteral(" X")
            + platform::numberText(x) + QStringLiteral(" Y") + platform::numberText(y) + QStringLiteral("\n"),
        Globals::ReplyTimeoutSeconds);
    // Undoes the lift, since 2 and -2 add up to 0. Both tests of the box must give the same
    // answer, or the bed would end 2 mm away from the height it started at.
    if (m_LiftBetweenPosition->isChecked())
        Globals::sendMove(QStringLiteral("Z"), QStringLiteral("-2"), 0);
}
