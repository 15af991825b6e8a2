#include "platform/Pictures.h"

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

    // Only pictures that loaded are kept: one that failed (its resource not
    // there yet) is tried again at the next request. Node-based as well.
    static std::map<QString, QPixmap> cache;
    auto it = cache.find(fileName);
    if (it == cache.end()) {
        QPixmap loaded(QStringLiteral(":/") + fileName);
        if (loaded.isNull()) {
            static const QPixmap missing;
            return missing;
        }
        it = cache.emplace(fileName, std::move(loaded)).first;
    }
    return it->second;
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
