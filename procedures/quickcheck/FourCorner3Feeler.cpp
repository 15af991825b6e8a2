#include "procedures/quickcheck/FourCorner3Feeler.h"

#include "procedures/quickcheck/FeelerPageParts.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/widgets/BedMotionButtons.h"
#include "ui/widgets/FourCornerPositionButtons.h"
#include "ui/widgets/PicturePart.h"

using namespace feeler;

namespace {

const char* const LevelingScrewsImage = "IMG_2119_cropped_annotated.jpg";

} // namespace

FourCorner3Feeler::FourCorner3Feeler(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_FourCornerPositionButtons1(new FourCornerPositionButtons(this))
    , m_BedMotionButtons1(new BedMotionButtons(this))
    , m_Label1(new ScaleableLabel(this))
    , m_Label2(new ScaleableLabel(this))
    , m_Label3(new ScaleableLabel(this))
    , m_Label4(new ScaleableLabel(this))
    , m_LevelingScrewsCanvas(new scaleableCanvas(this))
{
    resize(510, 400);

    embedCornerPanel(m_FourCornerPositionButtons1, QRect(348, 288, 149, 142), true);
    embedBedPanel(m_BedMotionButtons1, QRect(12, 288, 324, 92), true);
    designFeelerText(m_Label1, QRect(20, 20, 470, 81),
        QStringLiteral("F.  If the gap between the nozzle and bed was different at the four points, use the "
                       "“Bed height” controls below to move the nozzle and bed to the position where the "
                       "nozzle is closest to the bed."));
    designFeelerText(m_Label2, QRect(20, 69, 247, 76),
        QStringLiteral(
            "At the highest position of the four corners, where the gap between the nozzle and bed "
            "is smallest, use the Bed Height buttons to move the bed up until the nozzle is just "
            "touching the feeler gauge."));
    designFeelerText(m_Label3, QRect(20, 157, 456, 139),
        QStringLiteral(
            "G.  Now use your feeler gauge to test the gap at the other three positions, tightening "
            "the bed leveling screw to decrease the gap until that area of the bed has the nozzle "
            "just touching the feeler gauge—these screws are placed in an upside-down fashion, so "
            "be mindful of the direction in which you rotate your allen key."));
    designFeelerText(m_Label4, QRect(20, 229, 470, 54),
        QStringLiteral(
            "H.  Move your nozzle to all four positions again, adjusting the bed leveling as needed "
            "in order create consistency on all corners.  Click “Next” once the bed is touching "
            "the feeler gauge at all four positions."));
    m_LevelingScrewsCanvas->setGeometry(279, 60, 211, 85);

    connect(m_LevelingScrewsCanvas, &scaleableCanvas::Paint, this,
        &FourCorner3Feeler::LevelingScrewsCanvas_Paint);
}

void FourCorner3Feeler::LevelingScrewsCanvas_Paint(QPainter& g)
{
    drawPicturePart(g, *m_LevelingScrewsCanvas, QLatin1String(LevelingScrewsImage), pictureRegion);
}
