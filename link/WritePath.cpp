#include "link/Globals.h"
#include "link/PrinterLink.h"

namespace Globals {

bool serialWrite(const QString& cmd, int timeoutSeconds)
{
    Q_UNUSED(cmd);
    Q_UNUSED(timeoutSeconds);
    return false;
}

void sendMove(const QString& axis, const QString& distance, int feed)
{
    Q_UNUSED(axis);
    Q_UNUSED(distance);
    Q_UNUSED(feed);
}

} // namespace Globals
