#pragma once

#include "platform/Pictures.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

// The one check that a canvas draws a part of a picture stretched over
// itself. A test picture stands in for the real one under its file name: the
// part to draw is cut in four coloured quarters, everything around it is red.
// The quarters hold no red, so any red on the canvas is picture drawn from
// outside that part, and where the quarters meet on the canvas shows that
// the part was stretched as a whole; a canvas that draws another picture, or
// none, leaves pixels uncovered or of the wrong colour.
namespace picturecheck {

inline const QColor band(255, 0, 0);
inline const QColor topLeft(0, 0, 255);
inline const QColor topRight(0, 255, 0);
inline const QColor bottomLeft(0, 255, 255);
inline const QColor bottomRight(0, 0, 0);

// A picture `margin` pixels larger than `part` on the right and below.
inline QPixmap quarteredPicture(const QRect& part, int margin = 30)
{
    QImage image(part.right() + 1 + margin, part.bottom() + 1 + margin, QImage::Format_RGB32);
    image.fill(band);
    QPainter p(&image);
    const int halfWidth = part.width() / 2;
    const int halfHeight = part.height() / 2;
    p.fillRect(QRect(part.left(), part.top(), halfWidth, halfHeight), topLeft);
    p.fillRect(QRect(part.left() + halfWidth, part.top(), part.width() - halfWidth, halfHeight), topRight);
    p.fillRect(
        QRect(part.left(), part.top() + halfHeight, halfWidth, part.height() - halfHeight), bottomLeft);
    p.fillRect(QRect(part.left() + halfWidth, part.top() + halfHeight, part.width() - halfWidth,
                   part.height() - halfHeight),
        bottomRight);
    return QPixmap::fromImage(image);
}

// What the canvas paints now, on a transparent ground.
inline QImage painted(QWidget& canvas)
{
    QImage image(canvas.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    canvas.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Empty when the image shows exactly the quartered part of a picture made
// by quarteredPicture() for a part of size `part` (even sizes keep the
// quarters equal), stretched over the whole image; else what is wrong. Every
// pixel has its quarter's colour, but for those next to the lines where the
// quarters meet, which a smooth stretch blends.
inline QString checkQuarters(const QImage& image, const QSize& part)
{
    const int w = image.width();
    const int h = image.height();
    if (w == 0 || h == 0)
        return QStringLiteral("nothing painted");
    const double midX = w * double(part.width() / 2) / part.width();
    const double midY = h * double(part.height() / 2) / part.height();
    // A smooth stretch blends the two picture pixels at a line into the
    // image pixels whose centres lie less than half a picture pixel from it.
    const double blendX = 0.5 * w / part.width();
    const double blendY = 0.5 * h / part.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) != 255)
                return QStringLiteral("not covered at %1,%2").arg(x).arg(y);
            if (qRed(pixel) != 0)
                return QStringLiteral("outside the part at %1,%2").arg(x).arg(y);
            const double dx = x + 0.5 - midX;
            const double dy = y + 0.5 - midY;
            if (qAbs(dx) < blendX || qAbs(dy) < blendY)
                continue;
            const QColor& quarter
                = dy < 0 ? (dx < 0 ? topLeft : topRight) : (dx < 0 ? bottomLeft : bottomRight);
            if (pixel != quarter.rgb())
                return QStringLiteral("%1 at %2,%3 where %4 belongs")
                    .arg(QColor(pixel).name())
                    .arg(x)
                    .arg(y)
                    .arg(quarter.name());
        }
    }
    return QString();
}

// Nothing at all painted.
inline bool isEmpty(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

// The canvas paints nothing at all.
inline bool paintsNothing(QWidget& canvas)
{
    return isEmpty(painted(canvas));
}

// Puts a test picture in place of resources for one test: of one, or of
// several at once (a null pixmap in place of each of a page's pictures, so
// that a canvas drawing the wrong one shows).
class PictureOverride {
public:
    PictureOverride(const QString& fileName, const QPixmap& pixmap)
        : PictureOverride(QStringList { fileName }, pixmap)
    {
    }
    PictureOverride(const QStringList& fileNames, const QPixmap& pixmap)
        : m_fileNames(fileNames)
    {
        for (const QString& fileName : fileNames)
            platform::setPictureOverride(fileName, pixmap);
    }
    ~PictureOverride()
    {
        for (const QString& fileName : m_fileNames)
            platform::setPictureOverride(fileName, std::nullopt);
    }
    PictureOverride(const PictureOverride&) = delete;
    PictureOverride& operator=(const PictureOverride&) = delete;

private:
    QStringList m_fileNames;
};

} // namespace picturecheck
