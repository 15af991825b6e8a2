#pragma once

#include <QPixmap>
#include <QString>

namespace platform {

// A picture of the application's resources, by file name ("ArrowUp.png"),
// loaded on first use and kept. A missing picture is a null pixmap, which
// draws nothing.
const QPixmap& picture(const QString& fileName);

} // namespace platform
