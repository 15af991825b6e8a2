#include "ui/widgets/PicturePart.h"

#include "platform/DrawnPictures.h"
#include "platform/Pictures.h"

#include <QPainter>
#include <QWidget>

void drawPicturePart(QPainter& g, const QWidget& canvas, const QString& fileName, const QRect& source)
{
    // The canvas is read at every paint: the scaling pass resizes it. A
    // drawing kept at its size holds the pixels the stretch would make, on a
    // screen of one device pixel per pixel.
    if (g.device()->devicePixelRatio() == 1) {
        const QPixmap& drawn = platform::drawnPicture(fileName, source, canvas.size());
        if (!drawn.isNull()) {
            g.drawPixmap(0, 0, drawn);
            return;
        }
    }
    const QPixmap& picture = platform::picture(fileName);
    if (picture.isNull())
        return;
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawPixmap(QRectF(0, 0, canvas.width(), canvas.height()), picture, QRectF(source));
}

void drawWholePicture(QPainter& g, const QWidget& canvas, const QString& fileName)
{
    drawPicturePart(g, canvas, fileName, platform::picture(fileName).rect());
}
