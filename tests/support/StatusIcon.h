#pragma once

#include "platform/Pictures.h"
#include "ui/kit/scaleableCanvas.h"

#include <QImage>
#include <QPainter>

// What a status canvas paints by itself, on a transparent ground.
inline QImage paintedIcon(scaleableCanvas* canvas)
{
    QImage image(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    canvas->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// A status picture's top-left 40 x 40 stretched over the given size.
inline QImage expectedIcon(const QString& picture, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter g(&image);
    g.drawPixmap(QRect(QPoint(), size), platform::picture(picture), QRect(0, 0, 40, 40));
    return image;
}
