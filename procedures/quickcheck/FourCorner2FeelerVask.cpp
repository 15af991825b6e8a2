/*
 * Builds the taper-gauge second page, with the panels usable at once and a picture beside the
 * first text. Drawing is driven by the canvas's Paint signal, so the constructor only places the
 * canvas and connects it.
 */
#include "procedures/quickcheck/FourCorner2FeelerVask.h"

#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/LevelingPictures.h"
#include "ui/widgets/PicturePart.h"

FourCorner2FeelerVask::FourCorner2FeelerVask(QWidget* parent)
    : FourCornerFeelerPage(parent)
{
    addPanels(QRect(348, 256, 149, 142), QRect(12, 256, 324, 92), true);
    m_Label1 = designText(new ScaleableLabel(this), QRect(20, 20, 240, 137),
        QStringLiteral("D.  If the nozzle is not within the same two notches at each point, you will need to "
                       "level the bed using the included feeler gauge.\r\r"
                       "E.  Use the bed height controls to move the bed up and down until the nozzle is just "
                       "touching the feeler gauge at one position, then move and check the other positions.  "
                       "Position 1 is shown at right."));
    m_BedLeveling1Canvas = new scaleableCanvas(this);
    m_BedLeveling1Canvas->setGeometry(272, 20, 225, 104);
    // The rectangle reaches y 306 while the panels start at 256, so it extends over them, and
    // being created later it stacks above them.
    m_ScaleableLabel1 = designText(new ScaleableLabel(this), QRect(20, 169, 470, 137),
        QStringLiteral("F.  Identify which position has the bed closest to the nozzle (which position "
                       "touches, while the other three do not)."));

    connect(m_BedLeveling1Canvas, &scaleableCanvas::Paint, this,
        &FourCorner2FeelerVask::BedLeveling1Canvas_Paint);
}

void FourCorner2FeelerVask::BedLeveling1Canvas_Paint(QPainter& g)
{
    // The picture and region are the same constants the feeler-gauge page uses, so a change to
    // either shows on both pages.
    drawPicturePart(g, *m_BedLeveling1Canvas, LevelingPosition1Image, levelingPictureRegion);
}
