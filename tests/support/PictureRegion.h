#pragma once

#include "platform/Pictures.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

// Whether two pictures of one size agree at every sampled point within a
// small tolerance (a scaled drawing filters the pixels a little).
inline bool picturesLookAlike(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 2; y < a.height() - 2; y += 7) {
        for (int x = 2; x < a.width() - 2; x += 7) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (qAbs(p.red() - q.red()) > 40 || qAbs(p.green() - q.green()) > 40
                || qAbs(p.blue() - q.blue()) > 40)
                return false;
        }
    }
    return true;
}

// What a widget shows now, as an image of its size.
inline QImage shownImage(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A region of a resource picture stretched to a size, as a canvas that
// draws it should show it.
inline QImage stretchedRegion(const QString& picture, const QRect& region, const QSize& size)
{
    return platform::picture(picture)
        .toImage()
        .copy(region)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}
