#include "procedures/onescreen/OneScreenIntro.h"

#include "platform/Pictures.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/widgets/Fonts.h"

#include <QPainter>

namespace {

void designLabel(ScaleableLabel* label, int left, int top, int width, int height, const QString& text,
    bool bold, bool multiLine)
{
    label->setGeometry(left, top, width, height);
    label->setText(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(multiLine);
    if (bold)
        setBold(label);
}

} // namespace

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
    setFocusPolicy(Qt::NoFocus);

    designLabel(m_Label1, 20, 20, 477, 20,
        QStringLiteral("Now it's time to check your hardware.  This involves two steps:"), true, true);
    designLabel(m_Label2, 20, 52, 149, 20, QStringLiteral("Check Starting Height"), true, false);
    designLabel(m_Label3, 20, 84, 165, 48,
        QStringLiteral("This process will ensure that your prints adhere to the bed."), false, true);
    designLabel(m_Label4, 20, 144, 165, 20, QStringLiteral("Check Bed Level"), true, false);
    designLabel(m_Label5, 20, 176, 165, 57,
        QStringLiteral("In this process we'll check that your bed is aligned with the nozzle (\"level\")."),
        false, true);

    m_Canvas1->setGeometry(197, 52, 300, 339);
    m_Canvas1->setFocusPolicy(Qt::NoFocus);

    connect(m_Canvas1, &scaleableCanvas::Paint, this, &OneScreenIntro::Canvas1_Paint);
}

void OneScreenIntro::Canvas1_Paint(QPainter& g)
{
    // The whole picture, stretched to the canvas whatever its proportions.
    const QPixmap& check_layout1 = platform::picture(QStringLiteral("check_layout.png"));
    if (check_layout1.isNull())
        return;
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawPixmap(QRectF(0, 0, m_Canvas1->width(), m_Canvas1->height()), check_layout1,
        QRectF(0, 0, check_layout1.width(), check_layout1.height()));
}
