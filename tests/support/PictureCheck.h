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

// Test pictures that show which part of a picture a canvas draws: the part
// to draw is cut in four coloured quarters, everything around it is red. The
// quarters hold no red, so any red on the canvas is picture drawn from
// outside that part.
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

// Empty when the canvas shows exactly the quartered part, stretched over
// the whole of it; else what is wrong.
inline QString checkQuarters(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) != 255)
                return QStringLiteral("not covered at %1,%2").arg(x).arg(y);
            if (qRed(pixel) != 0)
                return QStringLiteral("outside the part at %1,%2").arg(x).arg(y);
        }
    }
    const struct {
        QPoint at;
        QColor colour;
    } samples[] = {
        { { 0, 0 }, topLeft },
        { { w / 4, h / 4 }, topLeft },
        { { w - 1, 0 }, topRight },
        { { 3 * w / 4, h / 4 }, topRight },
        { { 0, h - 1 }, bottomLeft },
        { { w / 4, 3 * h / 4 }, bottomLeft },
        { { w - 1, h - 1 }, bottomRight },
        { { 3 * w / 4, 3 * h / 4 }, bottomRight },
    };
    for (const auto& sample : samples) {
        if (image.pixelColor(sample.at) != sample.colour)
            return QStringLiteral("%1 at %2,%3 where %4 belongs")
                .arg(image.pixelColor(sample.at).name())
                .arg(sample.at.x())
                .arg(sample.at.y())
                .arg(sample.colour.name());
    }
    return QString();
}

// checkQuarters() of what the canvas paints once resized to `size`.
inline QString checkQuartersAt(QWidget& canvas, const QSize& size)
{
    canvas.resize(size);
    return checkQuarters(painted(canvas));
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
