#pragma once

// The one-screen levelling procedure's engine.
namespace Globals {

// Back to the procedure's first state. While connected it also asks the
// printer for its stored settings ("M503"), whose Z offset the procedure
// starts from; inside the disconnection steps it sends nothing.
void OSProcessReset();

} // namespace Globals
