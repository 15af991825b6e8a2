#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

namespace platform {

// The resource name under which the part `source` of a picture, stretched
// into `size`, is kept drawn ahead of time ("drawn/Welcome-Image.png_600x552+
// 0+0_165x151.png"). resources/make-pictures.sh draws it from the picture
// file as the program would stretch it, so that drawing the kept one at
// that size puts the very same pixels on the screen without decoding the
// whole picture.
inline QString drawnPictureName(const QString& fileName, const QRect& source, const QSize& size)
{
    return QStringLiteral("drawn/%1_%2x%3+%4+%5_%6x%7.png")
        .arg(fileName)
        .arg(source.width())
        .arg(source.height())
        .arg(source.x())
        .arg(source.y())
        .arg(size.width())
        .arg(size.height());
}

// That drawing, loaded on first use and kept; a null pixmap where none is
// kept for that part and size, or where a test picture stands in for the
// picture (which is then to be stretched itself).
const QPixmap& drawnPicture(const QString& fileName, const QRect& source, const QSize& size);

} // namespace platform
