#include "procedures/onescreen/OSProcess.h"

#include "link/Globals.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/main/MainWindow.h"

namespace Globals {

void OSProcessReset()
{
    MainWindow::instance().NextButton()->setEnabled(true);
    if (flagCommPortReady())
        serialWrite(QStringLiteral("M503\n"), 45);
}

} // namespace Globals
