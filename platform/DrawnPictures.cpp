#include "platform/DrawnPictures.h"

#include "platform/Pictures.h"

#include <QFile>
#include <QSet>

namespace platform {

const QPixmap& drawnPicture(const QString& fileName, const QRect& source, const QSize& size)
{
    static const QPixmap none;
    if (hasPictureOverride(fileName))
        return none;
    // As with the pictures, a drawing found is remembered and one not found
    // is looked for again next time: its resource may not be there yet.
    static QSet<QString> found;
    const QString name = drawnPictureName(fileName, source, size);
    if (!found.contains(name)) {
        if (!QFile::exists(QStringLiteral(":/") + name))
            return none;
        found.insert(name);
    }
    return picture(name);
}

} // namespace platform
