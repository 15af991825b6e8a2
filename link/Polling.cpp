#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "platform/DebugLog.h"

namespace Globals {

namespace {

struct PollQuery {
    int number; // the value kept in lastUpdateSent
    const char* command;
    const bool* monitored;
};

// The rotation: position, temperatures, SD progress, and round again.
const PollQuery pollQueries[] = {
    { 1, "M114", &MonitorPosition },
    { 2, "M105", &MonitorTemperature },
    { 3, "M27", &MonitorSD },
};

} // namespace

void MonitorTimer_Action()
{
    platform::Timer& timer = PrinterLink::instance().MonitorTimer();
    platform::debugLog(QStringLiteral("MonitorTimer Fired"));

    if (SDFileWriteOpen) {
        // A query sent now would be stored in the file the printer is
        // writing: the timer runs on as it is and asks on a later tick.
    } else if (lastUpdateSent == 0) {
        // The first tick after connecting gives the printer time to finish
        // its boot chatter; from here on the queries follow at 650 ms.
        timer.setPeriod(PollPeriodMilliseconds);
        lastUpdateSent = 3;
    } else if (lastUpdateSent >= 1 && lastUpdateSent <= 3) {
        // The query after the last one whose monitor is on, the last one
        // itself when the other two are off.
        for (int step = 1; step <= 3; ++step) {
            const PollQuery& query = pollQueries[(lastUpdateSent - 1 + step) % 3];
            if (!*query.monitored)
                continue;
            serialWrite(QLatin1String(query.command) + QLatin1Char('\n'), ReplyTimeoutSeconds);
            lastUpdateSent = query.number;
            // One query at a time: the printer's "ok" switches the timer on
            // again.
            timer.setMode(platform::Timer::Mode::Off);
            return;
        }
    }

    platform::debugLog(QStringLiteral("MonitorTimer Fired"));
}

} // namespace Globals
