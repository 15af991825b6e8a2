#include "procedures/quickcheck/FourCorner1Feeler.h"

#include "procedures/quickcheck/FeelerPageParts.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/widgets/BedMotionButtons.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/FourCornerPositionButtons.h"

using namespace feeler;

FourCorner1Feeler::FourCorner1Feeler(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_Label1(new ScaleableLabel(this))
    , m_PositionButton(new ScaleablePushButton(this))
    , m_Label2(new ScaleableLabel(this))
    , m_FourCornerPositionButtons1(new FourCornerPositionButtons(this))
    , m_BedMotionButtons1(new BedMotionButtons(this))
    , m_Label3(new ScaleableLabel(this))
    , m_Label4(new ScaleableLabel(this))
    , m_ScaleableLabel1(new ScaleableLabel(this))
{
    resize(510, 400);

    designFeelerText(m_Label1, QRect(20, 42, 470, 34),
        QStringLiteral("A.  Click “Position Platform” to move the build platform up, bringing it closer to "
                       "the extruder."));
    designFeelerButton(m_PositionButton, QRect(149, 65, 212, 20), QStringLiteral("Position Platform"),
        QStringLiteral("Home the X, Y and Z axes, and then move the Bed and Extruder to the Bed Leveling "
                       "starting position."));
    designFeelerText(m_Label2, QRect(20, 97, 470, 82),
        QStringLiteral("B.  Click the arrows to place the platform about 1/8\" (~3 mm) below the "
                       "extruder—bringing your platform closer to the extruder will allow you to visually "
                       "verify the alignment between each corner of your build platform in the event that "
                       "your bed shifted during transit and is no longer level."));
    // Both panels wait for "Position Platform".
    embedCornerPanel(m_FourCornerPositionButtons1, QRect(320, 268, 149, 142), false);
    embedBedPanel(m_BedMotionButtons1, QRect(93, 164, 324, 92), false);
    designFeelerText(m_Label3, QRect(20, 268, 288, 160),
        QStringLiteral("C.  Use the buttons to the right to move the nozzle and bed to the four "
                       "positions.\r\r"
                       "Observe the slight gap between nozzle and platform at each of the four "
                       "positions—if the length of this gap is not consistent at at all four positions, "
                       "then note which of the four positions has the smallest gap. Click “Next” to proceed "
                       "to the bed level adjustment."));
    designFeelerText(m_Label4, QRect(63, 493, 470, 53),
        QStringLiteral("Your printer includes a thin strip of plastic called a \"feeler gauge.\"  You will "
                       "use this to check the spacing between the nozzle and print surface in the sections "
                       "Level Platform and Set Starting Height."));
    retire(m_Label4);
    designFeelerText(m_ScaleableLabel1, QRect(20, 7, 470, 20),
        QStringLiteral(
            "This step ensures that your Tarvo has a level print surface and prints consistently."),
        false);
    setBold(m_ScaleableLabel1);

    connect(m_PositionButton, &ScaleablePushButton::Action, this, &FourCorner1Feeler::PositionButton_Action);
}

void FourCorner1Feeler::PositionButton_Action()
{
    positionForLeveling(m_BedMotionButtons1, m_FourCornerPositionButtons1);
}
