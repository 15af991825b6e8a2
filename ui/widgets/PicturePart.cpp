#include "ui/widgets/PicturePart.h"

#include "platform/Pictures.h"

#include <QPainter>
#include <QWidget>

void drawPicturePart(QPainter& g, const QWidget& canvas, const QString& fileName, const QRect& source)
{
    const QPixmap& picture = platform::picture(fileName);
    if (picture.isNull())
        return;
    // The canvas is read at every paint: the scaling pass resizes it.
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawPixmap(QRectF(0, 0, canvas.width(), canvas.height()), picture, QRectF(source));
}

void drawWholePicture(QPainter& g, const QWidget& canvas, const QString& fileName)
{
    drawPicturePart(g, canvas, fileName, platform::picture(fileName).rect());
}
