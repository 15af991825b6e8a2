#include "procedures/quickcheck/FourCorner3FeelerVask.h"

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

FourCorner3FeelerVask::FourCorner3FeelerVask(QWidget* parent)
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

    embedCornerPanel(m_FourCornerPositionButtons1, QRect(348, 256, 149, 142), true);
    embedBedPanel(m_BedMotionButtons1, QRect(12, 256, 324, 92), true);
    designFeelerText(m_Label1, QRect(20, 20, 470, 81),
        QStringLiteral(
            "F.  Use the buttons below to move the nozzle and bed to the position where the nozzle "
            "is closest to the bed."));
    designFeelerText(m_Label2, QRect(20, 60, 233, 62),
        QStringLiteral("At the highest position of the four corners, use the Bed Height buttons to move the "
                       "bed up until the nozzle is again just touching the feeler gauge."));
    designFeelerText(m_Label3, QRect(20, 127, 233, 78),
        QStringLiteral("G.  Now move to the other three positions, and tighten the bed leveling screw in the "
                       "corresponding corner, until that area of the bed has the nozzle just touching the "
                       "feeler gauge."));
    designFeelerText(m_Label4, QRect(20, 217, 470, 40),
        QStringLiteral(
            "H.  Move to all four positions again, refining the bed leveling as needed.  Click Next "
            "once the bed is touching the feeler gauge at all four positions."));
    m_LevelingScrewsCanvas->setGeometry(265, 60, 225, 104);

    connect(m_LevelingScrewsCanvas, &scaleableCanvas::Paint, this,
        &FourCorner3FeelerVask::LevelingScrewsCanvas_Paint);
}

void FourCorner3FeelerVask::LevelingScrewsCanvas_Paint(QPainter& g)
{
    drawPicturePart(g, *m_LevelingScrewsCanvas, QLatin1String(LevelingScrewsImage), pictureRegion);
}
