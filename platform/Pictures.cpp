#include "platform/Pictures.h"

#include <QHash>
#include <map>

namespace platform {

namespace {
// Node-based, so that a reference handed out stays valid while others are
// added.
std::map<QString, QPixmap>& overrides()
{
    static std::map<QString, QPixmap> pictures;
    return pictures;
}
} // namespace

const QPixmap& picture(const QString& fileName)
{
    const auto replaced = overrides().find(fileName);
    if (replaced != overrides().end())
        return replaced->second;

    static QHash<QString, QPixmap> cache;
    auto it = cache.find(fileName);
    if (it == cache.end())
        it = cache.insert(fileName, QPixmap(QStringLiteral(":/") + fileName));
    return it.value();
}

void setPictureOverride(const QString& fileName, std::optional<QPixmap> pixmap)
{
    if (pixmap)
        overrides()[fileName] = *pixmap;
    else
        overrides().erase(fileName);
}

bool hasPictureOverride(const QString& fileName)
{
    return overrides().count(fileName) != 0;
}

} // namespace platform
