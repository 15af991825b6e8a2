#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <optional>

namespace platform {

// A picture of the application's resources, by file name ("ArrowUp.png"),
// loaded on first use and kept. A missing picture is a null pixmap, which
// draws nothing; it is not kept, so a later request tries it again.
const QPixmap& picture(const QString& fileName);

// The picture as an icon, the same as QIcon(picture(fileName)), loaded when
// the icon is first drawn or measured rather than now.
QIcon pictureIcon(const QString& fileName);

// Tests put a picture of their own in place of one of that name (a null
// pixmap stands for a missing one); std::nullopt gives the resource back.
void setPictureOverride(const QString& fileName, std::optional<QPixmap> pixmap);

// Whether a test picture stands in for the one of that name.
bool hasPictureOverride(const QString& fileName);

} // namespace platform
