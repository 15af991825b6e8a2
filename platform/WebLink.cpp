/*
 * Hands a URL to the override if one is set, otherwise to the desktop through QDesktopServices.
 */
#include "platform/WebLink.h"

#include <QDesktopServices>

namespace platform {

namespace {
OpenUrlOverride& urlOverride()
{
    static OpenUrlOverride handler;
    return handler;
}
} // namespace

void openUrl(const QUrl& url)
{
    if (urlOverride()) {
        urlOverride()(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

void setOpenUrlOverride(OpenUrlOverride handler)
{
    // An empty handler tests false in openUrl(), which restores the desktop route.
    urlOverride() = std::move(handler);
}

} // namespace platform
