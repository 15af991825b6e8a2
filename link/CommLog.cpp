#include "link/Globals.h"

namespace Globals {

void prepLog(const QString& text)
{
    Q_UNUSED(text);
}

void doLog(const QString& text)
{
    Q_UNUSED(text);
}

} // namespace Globals
