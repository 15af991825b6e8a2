#pragma once

#include "support/PictureCheck.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

namespace picturecheck {

// A quartered test picture in place of resources under one file name for
// one test, and the check that a canvas draws its part stretched.
class QuarteredPicture {
public:
    QuarteredPicture(const QString& fileName, const QRect& part, int margin = 30)
        : m_part(part)
        , m_override(fileName, quarteredPicture(part, margin))
    {
    }

    // checkQuarters() of an image.
    QString check(const QImage& image) const { return checkQuarters(image, m_part.size()); }
    // checkQuarters() of what the canvas paints now.
    QString checkPainted(QWidget& canvas) const { return check(painted(canvas)); }
    // checkQuarters() of what the canvas paints once resized to `size`.
    QString checkAt(QWidget& canvas, const QSize& size) const
    {
        canvas.resize(size);
        return checkPainted(canvas);
    }

private:
    QRect m_part;
    PictureOverride m_override;
};

} // namespace picturecheck
