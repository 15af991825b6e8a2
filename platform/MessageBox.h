#pragma once

#include <QString>
#include <functional>

namespace platform {

// The modal message box with one text: returns when the user has closed it.
void showMessage(const QString& text);

// Tests replace the box; the override is called in its place and must
// return at once. An empty function restores the real box.
using MessageOverride = std::function<void(const QString& text)>;
void setMessageOverride(MessageOverride handler);

} // namespace platform
