#include "platform/Pictures.h"

#include "platform/DeferredIconEngine.h"

#include <QFileInfo>
#include <QImageReader>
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
// The picture file read as the format its name gives. Left to find the format
// itself, an image reader first asks every image format plugin whether it
// reads that format, and so loads them all; named, it takes the one reader of
// that format. A file that does not read so is read the general way.
QPixmap loadPicture(const QString& path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        return QPixmap(path);
    return QPixmap::fromImage(std::move(image));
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
        QPixmap loaded = loadPicture(QStringLiteral(":/") + fileName);
        if (loaded.isNull()) {
            static const QPixmap missing;
            return missing;
        }
        it = cache.emplace(fileName, std::move(loaded)).first;
    }
    return it->second;
}

QIcon pictureIcon(const QString& fileName)
{
    return QIcon(new DeferredIconEngine([fileName] { return QIcon(picture(fileName)); }));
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
