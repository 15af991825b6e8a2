/*
 * Builds the first levelling page and turns its one button into printer moves. The constructor
 * lays out the texts, the button and the two panels in the base class's 510 by 400 design space,
 * with both panels disabled. A click goes through the slot to the base class, which sends the
 * lines and enables the panels only if they were all sent.
 */
#include "procedures/quickcheck/FourCorner1Feeler.h"

#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/Fonts.h"

FourCorner1Feeler::FourCorner1Feeler(QWidget* parent)
    : FourCornerFeelerPage(parent)
{
    m_Label1 = designText(new ScaleableLabel(this), QRect(20, 42, 470, 34),
        QStringLiteral("A.  Click “Position Platform” to move the build platform up, bringing it closer to "
                       "the extruder."));
    m_PositionButton = addPositionButton(QRect(149, 65, 212, 20));
    // This rectangle runs from y 97 to 179 and the bed panel starts at 164, so the two overlap. Qt
    // stacks later siblings on top, so creating the label before the panels keeps it from covering
    // the panel's upper edge.
    m_Label2 = designText(new ScaleableLabel(this), QRect(20, 97, 470, 82),
        QStringLiteral("B.  Click the arrows to place the platform about 1/8\" (~3 mm) below the "
                       "extruder—bringing your platform closer to the extruder will allow you to visually "
                       "verify the alignment between each corner of your build platform in the event that "
                       "your bed shifted during transit and is no longer level."));
    // Both panels wait for "Position Platform".
    addPanels(QRect(320, 268, 149, 142), QRect(93, 164, 324, 92), false);
    m_Label3 = designText(new ScaleableLabel(this), QRect(20, 268, 288, 160),
        QStringLiteral("C.  Use the buttons to the right to move the nozzle and bed to the four "
                       "positions.\r\r"
                       "Observe the slight gap between nozzle and platform at each of the four "
                       "positions—if the length of this gap is not consistent at at all four positions, "
                       "then note which of the four positions has the smallest gap. Click “Next” to proceed "
                       "to the bed level adjustment."));
    m_Label4 = designText(new ScaleableLabel(this), QRect(63, 493, 470, 53),
        QStringLiteral("Your printer includes a thin strip of plastic called a \"feeler gauge.\"  You will "
                       "use this to check the spacing between the nozzle and print surface in the sections "
                       "Level Platform and Set Starting Height."));
    // The label still exists, so Label4() returns a real widget, but its place at y 493 lies below
    // the 400-high page.
    hideAndDisable(m_Label4);
    m_ScaleableLabel1 = designText(new ScaleableLabel(this), QRect(20, 7, 470, 20),
        QStringLiteral(
            "This step ensures that your Tarvo has a level print surface and prints consistently."),
        false, Qt::AlignTop);
    setBold(m_ScaleableLabel1);

    connect(m_PositionButton, &ScaleablePushButton::Action, this, &FourCorner1Feeler::PositionButton_Action);
}

void FourCorner1Feeler::PositionButton_Action()
{
    // Needs addPanels to have run, because the panel pointers it enables are null until then.
    positionForLeveling();
}
