/*
 * A drawing area that leaves its content to others: painting and mouse presses go out as signals,
 * and rescaling works from the compiled design geometry, so repeated rescales add up no rounding
 * error.
 */
#include "ui/kit/scaleableCanvas.h"

#include "platform/Numbers.h"
#include "ui/kit/scaleableWindow.h"

#include <QMouseEvent>
#include <QPainter>

scaleableCanvas::scaleableCanvas(QWidget* parent)
    : Scaleable(parent, kit::Registry::Canvases)
{
}

void scaleableCanvas::scale(scaleableWindow& window)
{
    const double W = window.Width();
    const double H = window.Height();
    const double Wo = window.compiledWidth;
    const double Ho = window.compiledHeight;
    const int left = platform::toInt32((compiledLeft / Wo) * W);
    const int top = platform::toInt32((compiledTop / Ho) * H);
    int width;
    int height;
    if (Wo / Ho == W / H) {
        width = platform::toInt32((compiledWidth / Wo) * W);
        height = platform::toInt32((compiledHeight / Ho) * H);
    } else {
        // The smaller factor keeps the design's aspect ratio inside both axes.
        const double fy = H / Ho;
        const double fx = W / Wo;
        // For a 400 by 300 design in an 800 by 450 window, fx is 2 and fy 1.5: a 100 by 100 canvas
        // becomes 150 by 150, while a left of 10 still becomes 20.
        const double factor = fy < fx ? fy : fx;
        width = platform::toInt32(factor * compiledWidth);
        height = platform::toInt32(factor * compiledHeight);
    }
    setGeometry(left, top, width, height);
}

void scaleableCanvas::paintEvent(QPaintEvent*)
{
    // The painter lives only for this call, so slots must draw at once and not keep it.
    QPainter g(this);
    emit Paint(g);
}

void scaleableCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit MouseDown(at.x(), at.y());
    QWidget::mousePressEvent(event);
}
