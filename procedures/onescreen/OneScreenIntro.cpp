/*
 * Lays out a fixed page with a bold title and two checks, each a bold heading over a short
 * paragraph, and draws a picture beside them whenever the canvas asks to be painted.
 */
#include "procedures/onescreen/OneScreenIntro.h"

#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/PicturePart.h"

// The controls are created as children of this page, so Qt deletes them with it and no destructor
// is needed.
OneScreenIntro::OneScreenIntro(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_Label1(new ScaleableLabel(this))
    , m_Label2(new ScaleableLabel(this))
    , m_Label3(new ScaleableLabel(this))
    , m_Label4(new ScaleableLabel(this))
    , m_Label5(new ScaleableLabel(this))
    , m_Canvas1(new scaleableCanvas(this))
{
    resize(510, 400);
    // Neither the page nor its canvas takes the keyboard focus, as there is nothing here to
    // operate.
    setFocusPolicy(Qt::NoFocus);

    // The title ends at x 497, level with the right edge of the canvas (197 + 300). The paragraphs
    // below end at 185, which leaves 12 before the picture.
    designTopText(m_Label1, QRect(20, 20, 477, 20),
        QStringLiteral("Now it's time to check your hardware.  This involves two steps:"));
    setBold(m_Label1);
    designTopText(m_Label2, QRect(20, 52, 149, 20), QStringLiteral("Check Starting Height"), false);
    setBold(m_Label2);
    designTopText(m_Label3, QRect(20, 84, 165, 48),
        QStringLiteral("This process will ensure that your prints adhere to the bed."));
    designTopText(m_Label4, QRect(20, 144, 165, 20), QStringLiteral("Check Bed Level"), false);
    setBold(m_Label4);
    designTopText(m_Label5, QRect(20, 176, 165, 57),
        QStringLiteral("In this process we'll check that your bed is aligned with the nozzle (\"level\")."));

    m_Canvas1->setGeometry(197, 52, 300, 339);
    m_Canvas1->setFocusPolicy(Qt::NoFocus);

    connect(m_Canvas1, &scaleableCanvas::Paint, this, &OneScreenIntro::Canvas1_Paint);
}

void OneScreenIntro::Canvas1_Paint(QPainter& g)
{
    // The whole picture, stretched to the canvas whatever its proportions.
    drawWholePicture(g, *m_Canvas1, QStringLiteral("check_layout.png"));
}
