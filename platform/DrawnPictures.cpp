#include "platform/DrawnPictures.h"

#include "platform/Pictures.h"

#include <QFile>
#include <QHash>

namespace platform {

const QPixmap& drawnPicture(const QString& fileName, const QRect& source, const QSize& size)
{
    static const QPixmap none;
    if (hasPictureOverride(fileName))
        return none;
    // Most parts and sizes have none kept: whether one is, is looked up once.
    static QHash<QString, bool> kept;
    const QString name = drawnPictureName(fileName, source, size);
    auto it = kept.find(name);
    if (it == kept.end())
        it = kept.insert(name, QFile::exists(QStringLiteral(":/") + name));
    return it.value() ? picture(name) : none;
}

} // namespace platform
