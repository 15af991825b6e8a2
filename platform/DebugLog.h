#pragma once

#include <QString>
#include <functional>

namespace platform {

// The system debug log (developer diagnostics, not the communication log).
void debugLog(const QString& line);

// Tests see each line instead of the real debug output.
using DebugLogOverride = std::function<void(const QString& line)>;
void setDebugLogOverride(DebugLogOverride handler);

} // namespace platform
