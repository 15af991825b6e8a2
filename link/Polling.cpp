#include "link/Globals.h"
#include "link/PrinterLink.h"

namespace Globals {

void MonitorTimer_Action() {}

} // namespace Globals
