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
    SerialPort& port = link.Serial1();
    ReplyLineCutter cutter(port);
    ReplyDispatcher dispatcher(link);
    QByteArray line;
    while (cutter.next(line)) {
        const bool wasOpen = port.isOpen();
        dispatcher.dispatch(line);
        // The link was lost under a box the line raised: what the printer
        // had sent before is gone with the port, and nothing more is read.
        if (wasOpen && !port.isOpen())
            break;
    }
}

} // namespace Globals
