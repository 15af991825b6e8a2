#pragma once

#include "support/PictureCheck.h"
#include "support/QuarteredPicture.h"

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

// The status indicator's two icons replaced for one test: the one that
// should show by a test picture whose top-left 40 x 40 (the part an icon
// draws) is quartered, the other by nothing, so that drawing the wrong one
// shows too.
class StatusIcons {
public:
    explicit StatusIcons(const QString& shown)
        : m_none({ QStringLiteral("Status-Icon-OK.png"), QStringLiteral("Status-Icon-Warn.png") }, QPixmap())
        , m_shown(shown, QRect(0, 0, 40, 40))
    {
    }

    // Whether an image shows the icon that should show, stretched.
    QString check(const QImage& image) const { return m_shown.check(image); }
    QString checkPainted(QWidget& canvas) const { return m_shown.checkPainted(canvas); }

private:
    picturecheck::PictureOverride m_none;
    picturecheck::QuarteredPicture m_shown;
};
