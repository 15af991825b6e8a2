#include "link/Globals.h"
#include "link/PrinterLink.h"

namespace Globals {

bool flagCommPortReady()
{
    return mflagCommPortReady;
}

void setFlagCommPortReady(bool ready)
{
    mflagCommPortReady = ready;
}

void autoConnect() {}
void attemptConnection() {}
void TimeoutTimer_Action() {}
void AutoConnectionTimer_Action() {}

bool Disconnect_Action()
{
    return true;
}

} // namespace Globals
