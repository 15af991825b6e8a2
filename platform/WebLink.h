#pragma once

#include <QUrl>
#include <functional>

namespace platform {

// Opens a web address in the user's browser.
void openUrl(const QUrl& url);

using OpenUrlOverride = std::function<void(const QUrl& url)>;
void setOpenUrlOverride(OpenUrlOverride handler);

} // namespace platform
