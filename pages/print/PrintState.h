#pragma once

#include <QString>

// The Print tab's shared value, beside the printer link's values in the same
// namespace.
namespace Globals {

// The lower-cased name of the SD file last selected on the printer with
// "Prepare Print >"; a cold pause writes it into the resume file. Nothing
// clears it when a print ends or is cancelled.
extern QString& SDFilePrinting;

// Every value above back to its start value (tests run many cases in one
// program).
void resetPrintState();

} // namespace Globals
