/*
 * Builds the second page from fixed texts, the two motion panels and a picture that is drawn on
 * demand. The page sends nothing to the printer itself; moves come from the embedded panels. The
 * canvas asks for its content through its Paint signal, and the slot draws the picture with the
 * painter it is handed.
 */
#include "procedures/quickcheck/FourCorner2Feeler.h"

#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/LevelingPictures.h"
#include "ui/widgets/PicturePart.h"

FourCorner2Feeler::FourCorner2Feeler(QWidget* parent)
    : FourCornerFeelerPage(parent)
{
    // Enabled from the start, because this page has no positioning button and makes no call that
    // would open the panels later. They are created first, so the labels stack above them where
    // they meet: Label3 ends at y 292, the panels begin at 288.
    addPanels(QRect(348, 288, 149, 142), QRect(12, 288, 324, 92), true);
    m_Label1 = designText(new ScaleableLabel(this), QRect(20, 58, 257, 146),
        QStringLiteral(
            "D.  If the gap between nozzle and bed appears to be consistent at all points, use the "
            "“Bed height” controls to move the bed up until the nozzle is just barely touching the "
            "feeler gauge at one position—creating only a slight amount of resistance when "
            "sliding the feeler gauge between your nozzle and bed—then move your nozzle to check "
            "the other positions.  Position 1 corresponds to front left corner of the bed."));
    m_Label2 = designText(new ScaleableLabel(this), QRect(20, 201, 470, 50),
        QStringLiteral("E.  If the nozzle is touching the feeler gauge with slight, consistent resistance at "
                       "all four positions, then your bed is already level and you’re ready you can skip "
                       "ahead to the \"Set Starting Height\" section."));
    m_Label3 = designText(new ScaleableLabel(this), QRect(20, 252, 470, 40),
        QStringLiteral("If the feeler gauge gap is not consistent on all four areas, click Next to move to "
                       "the bed level adjustment step."));
    m_BedLeveling1Canvas = new scaleableCanvas(this);
    // Starts at x 279, just right of Label1, which ends at 277; widening either one makes them
    // overlap.
    m_BedLeveling1Canvas->setGeometry(279, 65, 211, 85);
    m_ScaleableLabel1 = designText(new ScaleableLabel(this), QRect(20, 8, 470, 53),
        QStringLiteral("Your printer includes a thin strip of plastic called a \"feeler gauge” which you’ll "
                       "use to measure the spacing between the nozzle and print surface during the “Level "
                       "Platform” and “Set Starting Height” stages."));

    connect(
        m_BedLeveling1Canvas, &scaleableCanvas::Paint, this, &FourCorner2Feeler::BedLeveling1Canvas_Paint);
}

void FourCorner2Feeler::BedLeveling1Canvas_Paint(QPainter& g)
{
    // The painter belongs to the caller and is used only during this call, so it must not be kept
    // for later.
    drawPicturePart(g, *m_BedLeveling1Canvas, LevelingPosition1Image, levelingPictureRegion);
}
