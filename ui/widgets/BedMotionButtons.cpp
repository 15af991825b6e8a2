#include "ui/widgets/BedMotionButtons.h"

#include "link/Globals.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/shell/Shell.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/Fonts.h"

namespace {

// A centred one-line label.
void centredLabel(ScaleableLabel* label, const QRect& place, const QString& text)
{
    designLabel(label, place, text)->setAlignment(Qt::AlignCenter);
}

// An arrow button that also takes the keyboard focus, by click and by Tab.
void designFocusArrow(
    scaleableBevelButton* button, const char* picture, int left, int top, const QString& helpTag)
{
    designArrow(button, picture, left, top, helpTag)->setFocusPolicy(Qt::StrongFocus);
}

} // namespace

BedMotionButtons::BedMotionButtons(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_Label1(new ScaleableLabel(this))
    , m_Label2(new ScaleableLabel(this))
    , m_MoveDown(new scaleableBevelButton(this))
    , m_MoveDown10th(new scaleableBevelButton(this))
    , m_MoveUp(new scaleableBevelButton(this))
    , m_MoveUp10th(new scaleableBevelButton(this))
    , m_Label3(new ScaleableLabel(this))
    , m_MoveDown100th(new scaleableBevelButton(this))
    , m_MoveUp100th(new scaleableBevelButton(this))
    , m_Label4(new ScaleableLabel(this))
{
    resize(324, 92);
    setFocusPolicy(Qt::NoFocus);

    centredLabel(m_Label1, QRect(10, 72, 78, 20), QStringLiteral("1 mm"));
    setBold(m_Label1);
    centredLabel(m_Label2, QRect(112, 72, 100, 20), QStringLiteral("0.1 mm"));
    setBold(m_Label2);
    designFocusArrow(m_MoveDown, "ArrowDown.png", 36, 48, QStringLiteral("Click to move the bed DOWN 1mm."));
    designFocusArrow(
        m_MoveDown10th, "ArrowDown.png", 150, 48, QStringLiteral("Click to move the bed DOWN 0.1mm."));
    designFocusArrow(m_MoveUp, "ArrowUp.png", 36, 20, QStringLiteral("Click to move the bed UP 1mm."));
    designFocusArrow(m_MoveUp10th, "ArrowUp.png", 150, 20, QStringLiteral("Click to move the bed UP 0.1mm."));
    centredLabel(m_Label3, QRect(224, 72, 100, 20), QStringLiteral("0.01 mm"));
    setBold(m_Label3);
    designFocusArrow(
        m_MoveDown100th, "ArrowDown.png", 264, 48, QStringLiteral("Click to move the bed DOWN 0.01mm."));
    designFocusArrow(
        m_MoveUp100th, "ArrowUp.png", 264, 20, QStringLiteral("Click to move the bed UP 0.01mm."));
    centredLabel(m_Label4, QRect(112, 0, 100, 20), QStringLiteral("Bed Height"));

    connect(m_MoveDown, &scaleableBevelButton::Action, this, &BedMotionButtons::MoveDown_Action);
    connect(m_MoveDown10th, &scaleableBevelButton::Action, this, &BedMotionButtons::MoveDown10th_Action);
    connect(m_MoveUp, &scaleableBevelButton::Action, this, &BedMotionButtons::MoveUp_Action);
    connect(m_MoveUp10th, &scaleableBevelButton::Action, this, &BedMotionButtons::MoveUp10th_Action);
    connect(m_MoveDown100th, &scaleableBevelButton::Action, this, &BedMotionButtons::MoveDown100th_Action);
    connect(m_MoveUp100th, &scaleableBevelButton::Action, this, &BedMotionButtons::MoveUp100th_Action);
}

// A positive Z lowers the bed, a negative one raises it. The distances go to
// the printer exactly as written here.

void BedMotionButtons::MoveDown_Action()
{
    moveBed(QStringLiteral("1"));
}

void BedMotionButtons::MoveDown10th_Action()
{
    moveBed(QStringLiteral("0.1"));
}

void BedMotionButtons::MoveUp_Action()
{
    // A whole millimetre up from 1 mm or less could drive the bed into the
    // nozzle; the fine steps may go on below that. The guard reads the last
    // reported position: this click's own query answers only later.
    if (Globals::ZPosition() > 1.0)
        Globals::sendMove(QStringLiteral("Z"), QStringLiteral("-1"), 0);
    Shell::instance().enableOneScreenButton();
}

void BedMotionButtons::MoveUp10th_Action()
{
    moveBed(QStringLiteral("-0.1"));
}

void BedMotionButtons::MoveDown100th_Action()
{
    moveBed(QStringLiteral("0.01"));
}

void BedMotionButtons::MoveUp100th_Action()
{
    moveBed(QStringLiteral("-0.01"));
}

void BedMotionButtons::moveBed(const QString& distance)
{
    Globals::sendMove(QStringLiteral("Z"), distance, 0);
    Shell::instance().enableOneScreenButton();
}
