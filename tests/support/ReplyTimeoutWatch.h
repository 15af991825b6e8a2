#pragma once

#include "link/PrinterLink.h"
#include "support/PlatformRecorder.h"

#include <QTest>

// Shows whether the message boxes of a click hold the printer link's reply
// time-out. Built just before the click: the time-out then runs with a long
// period, and every box of the click stays up a while, as one a person reads
// does. A box that holds the time-out leaves it with the time it had when the
// box came up; one that does not lets it run down meanwhile, towards a
// "Connection Failed - Timeout!" that a silent printer would deserve.
class ReplyTimeoutWatch {
public:
    static constexpr int period = 45000;
    static constexpr int readingTime = 300;

    // Keeps whatever the recorder's hook already does, and reads after it.
    explicit ReplyTimeoutWatch(PlatformRecorder& recorder)
    {
        recorder.onMessage = [earlier = recorder.onMessage](const QString& text) {
            if (earlier)
                earlier(text);
            QTest::qSleep(readingTime);
        };
        timeout().setPeriod(period);
        timeout().setMode(platform::Timer::Mode::Single);
        m_before = timeout().remainingTime();
    }

    // The time the running time-out lost since the watch was built; far less
    // than one reading time when the boxes held it.
    int lostTime() const { return m_before - timeout().remainingTime(); }

    // Whether the time-out still runs and has lost less than half a
    // reading time.
    bool keptItsTime() const
    {
        return timeout().isRunning() && timeout().remainingTime() >= 0 && lostTime() < readingTime / 2;
    }

private:
    static platform::Timer& timeout() { return PrinterLink::instance().TimeoutTimer(); }

    int m_before = 0;
};
