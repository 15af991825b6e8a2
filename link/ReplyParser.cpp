#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "link/ReplyDispatcher.h"
#include "link/ReplyLineCutter.h"

#include <QScopedValueRollback>

namespace Globals {

void Serial1_DataAvailable()
{
    // A message box raised by a line (the connection message, "open failed")
    // runs a nested event loop, which delivers further data events. They
    // must not cut into the line being handled: the outer call looks at the
    // buffer again before each line and takes their bytes, in order.
    static bool handling = false;
    if (handling)
        return;
    const QScopedValueRollback<bool> guard(handling, true);

    PrinterLink& link = PrinterLink::instance();
    ReplyLineCutter cutter(link.Serial1());
    ReplyDispatcher dispatcher(link);
    QByteArray line;
    while (cutter.next(line))
        dispatcher.dispatch(line);
}

} // namespace Globals
