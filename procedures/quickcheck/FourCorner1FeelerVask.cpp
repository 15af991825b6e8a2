/*
 * Builds the taper-gauge first page, where the nozzle and bed can be moved before the platform has
 * been positioned. The button's click goes to the base class, which homes the printer, moves it to
 * X100 Y125 and then to Z10. Since both panels start enabled, a failed or refused click leaves
 * them usable, and a successful one changes nothing about them.
 */
#include "procedures/quickcheck/FourCorner1FeelerVask.h"

#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/widgets/ControlDesign.h"

FourCorner1FeelerVask::FourCorner1FeelerVask(QWidget* parent)
    : FourCornerFeelerPage(parent)
{
    m_Label1 = designText(new ScaleableLabel(this), QRect(20, 72, 470, 20),
        QStringLiteral("A.  Click to position the platform."), false, Qt::AlignTop);
    m_PositionButton = addPositionButton(QRect(149, 94, 212, 20));
    m_Label2 = designText(new ScaleableLabel(this), QRect(20, 119, 470, 34),
        QStringLiteral("B.  Click the arrows to place the platform so the nozzle is between the two flat "
                       "steps of the tapered gauge."));
    addPanels(QRect(290, 250, 149, 142), QRect(93, 151, 324, 92), true);
    m_Label3 = designText(new ScaleableLabel(this), QRect(20, 250, 246, 160),
        QStringLiteral("C.  Use the buttons to the right to move the nozzle and bed to the four "
                       "positions.\r\r"
                       "At each position, insert the tapered gauge between the bed and nozzle and note which "
                       "notches the nozzle is between.  If the nozzle is between the same two notches at "
                       "each position, you do not need to level your bed now."));
    // Created last but shown first: it fills y 12 to 65, above step A at 72. Moving this line up
    // to match the reading order would change the order of the child widgets.
    m_Label4 = designText(new ScaleableLabel(this), QRect(20, 12, 470, 53),
        QStringLiteral("Your printer includes two tools for use in the Leveling Platform and Set Starting "
                       "Height sections - a thin strip of plastic called a \"feeler gauge,\" and a printed "
                       "part called a \"taper gauge.\""));

    connect(
        m_PositionButton, &ScaleablePushButton::Action, this, &FourCorner1FeelerVask::PositionButton_Action);
}

void FourCorner1FeelerVask::PositionButton_Action()
{
    // The return is silent when there is still no connection or the lines were not all sent.
    positionForLeveling();
}
