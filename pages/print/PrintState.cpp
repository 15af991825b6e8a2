#include "pages/print/PrintState.h"

namespace Globals {

namespace {

// The start value of every value resetPrintState() puts back, written once.
struct PrintValues {
    QString SDFilePrinting;
};

PrintValues values;

} // namespace

QString& SDFilePrinting = values.SDFilePrinting;

void resetPrintState()
{
    values = {};
}

} // namespace Globals
