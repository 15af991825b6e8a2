/*
 * Builds the third page, which explains the screw adjustment while the embedded panels do the
 * moving. The page keeps no record of which corner is highest or which step the user has reached;
 * the texts alone carry the order. The screw picture is drawn each time the canvas emits Paint.
 */
#include "procedures/quickcheck/FourCorner3Feeler.h"

#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/LevelingPictures.h"
#include "ui/widgets/PicturePart.h"

FourCorner3Feeler::FourCorner3Feeler(QWidget* parent)
    : FourCornerFeelerPage(parent)
{
    addPanels(QRect(348, 288, 149, 142), QRect(12, 288, 324, 92), true);
    // The rectangle runs to y 101, past the top of the canvas at 60 and of Label2 at 69. Both are
    // created later and so stack above it, which keeps the picture from being covered by this
    // label.
    m_Label1 = designText(new ScaleableLabel(this), QRect(20, 20, 470, 81),
        QStringLiteral("F.  If the gap between the nozzle and bed was different at the four points, use the "
                       "“Bed height” controls below to move the nozzle and bed to the position where the "
                       "nozzle is closest to the bed."));
    m_Label2 = designText(new ScaleableLabel(this), QRect(20, 69, 247, 76),
        QStringLiteral(
            "At the highest position of the four corners, where the gap between the nozzle and bed "
            "is smallest, use the Bed Height buttons to move the bed up until the nozzle is just "
            "touching the feeler gauge."));
    m_Label3 = designText(new ScaleableLabel(this), QRect(20, 157, 456, 139),
        QStringLiteral(
            "G.  Now use your feeler gauge to test the gap at the other three positions, tightening "
            "the bed leveling screw to decrease the gap until that area of the bed has the nozzle "
            "just touching the feeler gauge—these screws are placed in an upside-down fashion, so "
            "be mindful of the direction in which you rotate your allen key."));
    // Begins at y 229, inside Label3's rectangle, which runs to 296. The creation order puts this
    // label on top.
    m_Label4 = designText(new ScaleableLabel(this), QRect(20, 229, 470, 54),
        QStringLiteral(
            "H.  Move your nozzle to all four positions again, adjusting the bed leveling as needed "
            "in order create consistency on all corners.  Click “Next” once the bed is touching "
            "the feeler gauge at all four positions."));
    m_LevelingScrewsCanvas = new scaleableCanvas(this);
    m_LevelingScrewsCanvas->setGeometry(279, 60, 211, 85);

    connect(m_LevelingScrewsCanvas, &scaleableCanvas::Paint, this,
        &FourCorner3Feeler::LevelingScrewsCanvas_Paint);
}

void FourCorner3Feeler::LevelingScrewsCanvas_Paint(QPainter& g)
{
    // Uses the same region constant as the second page's picture, so adjusting the region for one
    // picture also affects the other.
    drawPicturePart(g, *m_LevelingScrewsCanvas, LevelingScrewsImage, levelingPictureRegion);
}
