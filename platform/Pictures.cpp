#include "platform/Pictures.h"

#include <QHash>

namespace platform {

const QPixmap& picture(const QString& fileName)
{
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(fileName);
    if (it == cache.end())
        it = cache.insert(fileName, QPixmap(QStringLiteral(":/") + fileName));
    return it.value();
}

} // namespace platform
