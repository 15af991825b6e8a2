/*
 * Lays out the loading steps and turns button clicks into extruder moves. A click handler passes a
 * length, as text, to one local helper, which hands it to Globals::sendMove. That function refuses
 * with a message when the printer is not connected or is printing, so the page checks neither and
 * learns nothing of the outcome. The two canvases draw their pictures from the same source
 * rectangle whenever they ask for painting.
 */
#include "pages/getstarted/ContainerControl10.h"

#include "link/Globals.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/PicturePart.h"

#include <QPalette>

namespace {

const QString spoolText = QStringLiteral(
    "A.  Place the PLA filament spool on the spool holder so that the loose end points up toward the "
    "filament guide.  Cut the end of the filament so that the tip is flat.");
const QString threadText = QStringLiteral("B.  Thread the filament up through the black filament guide, and "
                                          "then through the clear filament tube.");
const QString insertText = QStringLiteral(
    "C.  Insert the filament into the hole on top of the extruder and push it in as far as it will go.");
const QString extrudeText
    = QStringLiteral("D.  Click \"Extrude 50mm\" while gently pushing the filament into the hole.");
const QString readyText = QStringLiteral(
    "After your filament extrudes a thin, consistent strand, you are ready to click \"Next\".");
// Three lines, the middle one empty.
const QString extrudeHelpTag = QStringLiteral(
    "Click \"EXTRUDE 50 mm\" to Extrude 50 mm of filament.\r\rNote: Some curling of extruded filament is "
    "normal.");
const QColor extrudeColor(0xFF, 0x6E, 0x35);

// Every extrusion is one relative move of the extruder at its default feed.
void extrude(const QString& millimetres)
{
    // The feed of 0 selects sendMove's default for E, 250 mm per minute. For "50" the lines sent
    // are G91, G1 F250 E50 and G90, followed by M114 for the position. The call waits for the
    // lines to leave the port, not for the filament: 50 mm takes about 12 seconds at that feed,
    // and a second click in that time sends another 50 mm.
    Globals::sendMove(QStringLiteral("E"), millimetres, 0);
}

} // namespace

const QString ContainerControl10::Filament1Image = QStringLiteral("Filament1Image.jpg");
const QString ContainerControl10::Filament2Image = QStringLiteral("Filament2Image.jpg");
// Twice the 225 by 56 canvases in both directions, so the proportions match; a canvas of another
// shape needs another rectangle.
const QRect ContainerControl10::PictureSource(0, 0, 450, 112);

ContainerControl10::ContainerControl10(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_ExtrudeButton(new ScaleablePushButton(this))
    , m_Label8(new ScaleableLabel(this))
    , m_Label9(new ScaleableLabel(this))
    , m_Label10(new ScaleableLabel(this))
    , m_Label11(new ScaleableLabel(this))
    , m_Label12(new ScaleableLabel(this))
    , m_ExtrudeButton1(new ScaleablePushButton(this))
    , m_Filament1Canvas(new scaleableCanvas(this))
    , m_Filament2Canvas(new scaleableCanvas(this))
    , m_BevelButton1(new scaleableBevelButton(this))
    , m_Label13(new ScaleableLabel(this))
{
    resize(510, 400);

    // Off the page to the right; the orange button does its work.
    m_ExtrudeButton->setGeometry(578, 158, 225, 20);
    m_ExtrudeButton->setText(QStringLiteral("Extrude 50mm"));

    designText(m_Label8, QRect(20, 41, 225, 72), spoolText);
    designText(m_Label9, QRect(20, 138, 233, 84), threadText);
    // Step B's label reaches down to y = 222 while this one starts at 201. Being created later,
    // this one lies on top, so a longer text for step B would run underneath it.
    designText(m_Label10, QRect(20, 201, 233, 60), insertText);
    // Starts at the same height as the orange button (y = 264), so that step D stands beside the
    // control it describes.
    designText(m_Label11, QRect(20, 264, 225, 36), extrudeText);
    m_Label11->setAutoFillBackground(true);

    designText(m_Label12, QRect(65, 337, 381, 36), readyText, true, Qt::AlignHCenter);
    setBold(m_Label12);
    m_Label12->setAutoFillBackground(true);

    m_ExtrudeButton1->setGeometry(534, 371, 225, 20);
    m_ExtrudeButton1->setText(QStringLiteral("Extrude 25 mm"));
    m_ExtrudeButton1->setVisible(false);
    m_ExtrudeButton1->setEnabled(false);

    m_Filament1Canvas->setGeometry(265, 41, 225, 56);
    m_Filament2Canvas->setGeometry(265, 138, 225, 56);

    m_BevelButton1->setGeometry(265, 264, 225, 48);
    m_BevelButton1->setText(QStringLiteral("EXTRUDE 50 mm"));
    // A copy of the button's own palette, so the roles not set here keep their colours. Without a
    // colour group, setColor changes the active, inactive and disabled groups alike, and the
    // button stays orange when its window loses the focus.
    QPalette colours = m_BevelButton1->palette();
    colours.setColor(QPalette::Button, extrudeColor);
    colours.setColor(QPalette::ButtonText, QColor(0, 0, 0));
    m_BevelButton1->setPalette(colours);
    // Native styles may ignore the Button role when they draw a button; this has the widget fill
    // its rectangle from the palette as well.
    m_BevelButton1->setAutoFillBackground(true);
    m_BevelButton1->setToolTip(shownText(extrudeHelpTag));

    designText(m_Label13, QRect(20, 14, 233, 20), QStringLiteral("LOAD FILAMENT"), false, Qt::AlignHCenter);
    setBold(m_Label13);

    connect(m_ExtrudeButton, &ScaleablePushButton::Action, this, &ContainerControl10::ExtrudeButton_Action);
    connect(m_ExtrudeButton1, &ScaleablePushButton::Action, this, &ContainerControl10::ExtrudeButton1_Action);
    connect(m_Filament1Canvas, &scaleableCanvas::Paint, this, &ContainerControl10::Filament1Canvas_Paint);
    connect(m_Filament2Canvas, &scaleableCanvas::Paint, this, &ContainerControl10::Filament2Canvas_Paint);
    connect(m_BevelButton1, &scaleableBevelButton::Action, this, &ContainerControl10::BevelButton1_Action);
}

void ContainerControl10::ExtrudeButton_Action()
{
    extrude(QStringLiteral("50"));
}

void ContainerControl10::ExtrudeButton1_Action()
{
    extrude(QStringLiteral("25"));
}

void ContainerControl10::Filament1Canvas_Paint(QPainter& g)
{
    drawPicturePart(g, *m_Filament1Canvas, Filament1Image, PictureSource);
}

void ContainerControl10::Filament2Canvas_Paint(QPainter& g)
{
    drawPicturePart(g, *m_Filament2Canvas, Filament2Image, PictureSource);
}

void ContainerControl10::BevelButton1_Action()
{
    // The length also appears in the button's caption, its tooltip and the text of step D; a
    // change here has to be made in all of them.
    extrude(QStringLiteral("50"));
}
