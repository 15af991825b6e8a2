#include "link/Globals.h"
#include "link/PrinterLink.h"

namespace Globals {

void Serial1_DataAvailable() {}

} // namespace Globals
