/*
 * Shows fixed instructions for taping the glass: a bold introduction above a list of lettered
 * steps. Both texts are set once in the constructor, and the page has no handlers or state that
 * changes.
 */
#include "pages/maintenance/ContainerControl2.h"

#include "ui/kit/ScaleableLabel.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/Fonts.h"

#include <QStringList>

namespace {

const QString introduction
    = QStringLiteral("Polyimide tape keeps the object fixed in place during printing. You "
                     "will need the included roll of tape, a sharp knife, and any plastic "
                     "card.");

// One paragraph per step; an empty line stands between two steps.
const QString steps = QStringList {
    QStringLiteral("A. Unclip the glass from the platform and set it on a hard surface."),
    QStringLiteral("B. Cut a piece of tape slightly longer than the glass is wide, and align the tape with the "
                   "front edge. The ends of the tape can hang off the sides."),
    QStringLiteral("C. Press the left end of the tape down lightly with your finger, then use the edge of the "
                   "plastic card to smooth the tape down, sliding it to the right, while holding the loose end "
                   "up at a 45° angle. (A few bubbles are not a problem.)"),
    QStringLiteral("D. Cut a second piece of tape and align it with the edge of the first piece. Smooth it into "
                   "place with the card as before. Then apply a third piece."),
    QStringLiteral("E. Turn the glass around to apply the final two pieces of tape."),
    QStringLiteral("F. Pop any bubbles with the knife, then smooth them down with the card."),
    QStringLiteral("G. Trim excess tape from the sides of the glass, then clip it back onto the Tarvo’s "
                   "platform."),
}.join(QStringLiteral("\r\r"));

} // namespace

// The labels' numbers do not follow their positions: m_Label3 is the introduction on top.
ContainerControl2::ContainerControl2(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_Label1(new ScaleableLabel(this))
    , m_Label3(new ScaleableLabel(this))
{
    resize(510, 400);

    // Text to read, not to select.
    designText(m_Label1, QRect(20, 68, 470, 332), steps);
    // Set after designText, so this setting has the last word.
    m_Label1->setTextInteractionFlags(Qt::NoTextInteraction);

    // Ends at y 56, 12 pixels above the steps, which fill the page down to 68 + 332 = 400.
    designText(m_Label3, QRect(20, 20, 470, 36), introduction);
    m_Label3->setTextInteractionFlags(Qt::NoTextInteraction);
    setBold(m_Label3);
}
