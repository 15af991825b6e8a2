#include "procedures/onescreen/OSProcess.h"

#include "link/Globals.h"
#include "ui/shell/Shell.h"

namespace Globals {

void OSProcessReset()
{
    Shell::instance().setNextEnabled(true);
    if (flagCommPortReady())
        serialWrite(QStringLiteral("M503\n"), 45);
}

} // namespace Globals
