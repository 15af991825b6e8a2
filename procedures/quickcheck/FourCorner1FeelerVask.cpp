#include "procedures/quickcheck/FourCorner1FeelerVask.h"

#include "procedures/quickcheck/FeelerPageParts.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/widgets/BedMotionButtons.h"
#include "ui/widgets/FourCornerPositionButtons.h"

using namespace feeler;

FourCorner1FeelerVask::FourCorner1FeelerVask(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_Label1(new ScaleableLabel(this))
    , m_PositionButton(new ScaleablePushButton(this))
    , m_Label2(new ScaleableLabel(this))
    , m_FourCornerPositionButtons1(new FourCornerPositionButtons(this))
    , m_BedMotionButtons1(new BedMotionButtons(this))
    , m_Label3(new ScaleableLabel(this))
    , m_Label4(new ScaleableLabel(this))
{
    resize(510, 400);

    designFeelerText(
        m_Label1, QRect(20, 72, 470, 20), QStringLiteral("A.  Click to position the platform."), false);
    designFeelerButton(m_PositionButton, QRect(149, 94, 212, 20), QStringLiteral("Position Platform"),
        QStringLiteral("Home the X, Y and Z axes, and then move the Bed and Extruder to the Bed Leveling "
                       "starting position."));
    designFeelerText(m_Label2, QRect(20, 119, 470, 34),
        QStringLiteral("B.  Click the arrows to place the platform so the nozzle is between the two flat "
                       "steps of the tapered gauge."));
    embedCornerPanel(m_FourCornerPositionButtons1, QRect(290, 250, 149, 142), true);
    embedBedPanel(m_BedMotionButtons1, QRect(93, 151, 324, 92), true);
    designFeelerText(m_Label3, QRect(20, 250, 246, 160),
        QStringLiteral("C.  Use the buttons to the right to move the nozzle and bed to the four "
                       "positions.\r\r"
                       "At each position, insert the tapered gauge between the bed and nozzle and note which "
                       "notches the nozzle is between.  If the nozzle is between the same two notches at "
                       "each position, you do not need to level your bed now."));
    designFeelerText(m_Label4, QRect(20, 12, 470, 53),
        QStringLiteral("Your printer includes two tools for use in the Leveling Platform and Set Starting "
                       "Height sections - a thin strip of plastic called a \"feeler gauge,\" and a printed "
                       "part called a \"taper gauge.\""));

    connect(
        m_PositionButton, &ScaleablePushButton::Action, this, &FourCorner1FeelerVask::PositionButton_Action);
}

void FourCorner1FeelerVask::PositionButton_Action()
{
    positionForLeveling(m_BedMotionButtons1, m_FourCornerPositionButtons1);
}
