#pragma once

#include <QFile>
#include <QImage>
#include <QPixmap>

// What the picture loading tests look at: whether Qt has loaded an image
// format plugin into this process, and a picture's pixels in one format, so
// that two pictures compare pixel by pixel.
namespace imageformats {

inline bool pluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/imageformats/");
}

inline QImage argb(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace imageformats
