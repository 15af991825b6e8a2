/*
 * Hands each diagnostic line to the override if one is set, otherwise to Qt's debug output.
 */
#include "platform/DebugLog.h"

#include <QDebug>

namespace platform {

namespace {
DebugLogOverride& debugOverride()
{
    static DebugLogOverride handler;
    return handler;
}
} // namespace

void debugLog(const QString& line)
{
    if (debugOverride()) {
        debugOverride()(line);
        return;
    }
    // Without noquote() Qt would print the QString in quotation marks.
    qDebug().noquote() << line;
}

void setDebugLogOverride(DebugLogOverride handler)
{
    debugOverride() = std::move(handler);
}

} // namespace platform
