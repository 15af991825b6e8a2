/*
 * Builds the taper-gauge third page: four texts, a screw picture and the two panels, enabled from
 * construction. It holds no levelling state and sends no lines itself, so the user can repeat the
 * steps in any order.
 */
#include "procedures/quickcheck/FourCorner3FeelerVask.h"

#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/LevelingPictures.h"
#include "ui/widgets/PicturePart.h"

FourCorner3FeelerVask::FourCorner3FeelerVask(QWidget* parent)
    : FourCornerFeelerPage(parent)
{
    // Placed at y 256, against 288 on the feeler-gauge page, since the shorter texts end sooner:
    // Label4 stops at 257.
    addPanels(QRect(348, 256, 149, 142), QRect(12, 256, 324, 92), true);
    m_Label1 = designText(new ScaleableLabel(this), QRect(20, 20, 470, 81),
        QStringLiteral(
            "F.  Use the buttons below to move the nozzle and bed to the position where the nozzle "
            "is closest to the bed."));
    m_Label2 = designText(new ScaleableLabel(this), QRect(20, 60, 233, 62),
        QStringLiteral("At the highest position of the four corners, use the Bed Height buttons to move the "
                       "bed up until the nozzle is again just touching the feeler gauge."));
    m_Label3 = designText(new ScaleableLabel(this), QRect(20, 127, 233, 78),
        QStringLiteral("G.  Now move to the other three positions, and tighten the bed leveling screw in the "
                       "corresponding corner, until that area of the bed has the nozzle just touching the "
                       "feeler gauge."));
    m_Label4 = designText(new ScaleableLabel(this), QRect(20, 217, 470, 40),
        QStringLiteral(
            "H.  Move to all four positions again, refining the bed leveling as needed.  Click Next "
            "once the bed is touching the feeler gauge at all four positions."));
    m_LevelingScrewsCanvas = new scaleableCanvas(this);
    // Label2 and Label3 end at x 253, which leaves 12 units before the canvas at 265. A wider text
    // here would run under the picture.
    m_LevelingScrewsCanvas->setGeometry(265, 60, 225, 104);

    // The connection follows the canvas's creation because both the sender and the slot use that
    // pointer.
    connect(m_LevelingScrewsCanvas, &scaleableCanvas::Paint, this,
        &FourCorner3FeelerVask::LevelingScrewsCanvas_Paint);
}

void FourCorner3FeelerVask::LevelingScrewsCanvas_Paint(QPainter& g)
{
    drawPicturePart(g, *m_LevelingScrewsCanvas, LevelingScrewsImage, levelingPictureRegion);
}
