#include "pages/print/PrintState.h"

namespace Globals {

QString SDFilePrinting;

void resetPrintState()
{
    SDFilePrinting.clear();
}

} // namespace Globals
