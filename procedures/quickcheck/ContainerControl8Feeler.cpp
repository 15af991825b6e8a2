/*
 * Lets the user check a starting height that was just set: the visible button sends the nozzle to
 * the bed centre at that height for another try with the gauge. A second button, kept hidden, has
 * a handler that homes Z and moves the step flow on.
 */
#include "procedures/quickcheck/ContainerControl8Feeler.h"

#include "link/Globals.h"
#include "procedures/quickcheck/FeelerPageParts.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/ControlDesign.h"

using namespace feeler;

ContainerControl8Feeler::ContainerControl8Feeler(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_PositionButton(new ScaleablePushButton(this))
    , m_Label8(new ScaleableLabel(this))
    , m_HeightIsCorrect(new ScaleablePushButton(this))
    , m_Label1(new ScaleableLabel(this))
{
    resize(510, 400);

    designButton(m_PositionButton, QRect(149, 68, 212, 20), QStringLiteral("Check Height"),
        QStringLiteral("Home the X, Y and Z axes, and then move the Bed and Extruder to the new Starting "
                       "Height to verify everything is correct."));
    designText(m_Label8, QRect(20, 20, 470, 36),
        QStringLiteral("E.  Click “Check Height” to move the platform and extruder back to the starting "
                       "position."));
    m_Label8->setAutoFillBackground(true);
    designButton(m_HeightIsCorrect, QRect(149, 274, 212, 20), QStringLiteral("Verify Correct Height"),
        QStringLiteral("Confirm that the Starting Height is correct and move to the Next step."));
    // Off the page from the start; the text below sends the user to Next or Back instead.
    hideAndDisable(m_HeightIsCorrect);
    designText(m_Label1, QRect(20, 153, 470, 93),
        QStringLiteral("F.  If the starting height is still correct, as it was during section D of this "
                       "step, click Next to continue.\r\r"
                       "If the starting height is incorrect, click Back to go back and repeat the process."));

    connect(m_PositionButton, &ScaleablePushButton::Action, this,
        &ContainerControl8Feeler::PositionButton_Action);
    connect(m_HeightIsCorrect, &ScaleablePushButton::Action, this,
        &ContainerControl8Feeler::HeightIsCorrect_Action);
}

void ContainerControl8Feeler::PositionButton_Action()
{
    // Without a connection nothing is sent. The result of the send further down is not needed,
    // since no state here depends on it.
    if (!connectedAfterAsking())
        return;
    // No offset line: homing applies the offset the printer holds, so Z 0 is
    // the starting height just set.
    Globals::sendLines(toTheCentreLines(0));
}

void ContainerControl8Feeler::HeightIsCorrect_Action()
{
    // The step advances only once the homing line has been accepted; a refused send leaves gStep
    // as it was, so the action can be repeated.
    if (!Globals::sendLines({ QStringLiteral("G28 Z") }))
        return;
    // Raised before gShowStep, which takes no argument: from step 4, the call is made with gStep
    // already at 5.
    Globals::gStep += 1;
    Globals::gShowStep();
}
