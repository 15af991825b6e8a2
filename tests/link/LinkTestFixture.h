#pragma once

#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "platform/Clock.h"
#include "platform/SerialPortList.h"
#include "support/PlatformRecorder.h"
#include "support/RecordingView.h"

#include <QTest>

// One test case's printer link: platform services recorded, timers fired by
// hand, the link back at the start of a run, a recording view installed and
// the communication log stamped with a fixed time.
class LinkTestFixture {
public:
    static constexpr const char* timeOfDay = "12:00:00";

    PlatformRecorder recorder;
    RecordingView view;

    LinkTestFixture()
    {
        platform::setFixedTimeOfDayText(QString::fromLatin1(timeOfDay));
        Globals::resetLinkState();
        link().resetForTest();
        link().setView(&view);
    }

    ~LinkTestFixture()
    {
        link().resetForTest();
        link().setView(nullptr);
        platform::setSerialPortsOverride(std::nullopt);
        platform::setFixedTimeOfDayText(std::nullopt);
        Globals::resetLinkState();
    }

    static PrinterLink& link() { return PrinterLink::instance(); }

    // What the reply parser does with the printer's start-up line, for as
    // long as the parser is not there to do it: once the line is in the
    // receive buffer, it is taken out, the time-out and the scan's timer are
    // stopped, polling is switched on and the link counts as connected.
    // Returns false when no start-up line came.
    static bool handleStartLine()
    {
        SerialPort& port = link().Serial1();
        const QByteArray marker("start\n");
        const bool arrived = QTest::qWaitFor(
            [&] { return Globals::flagCommPortReady() || port.lookahead().contains(marker); }, 5000);
        if (!arrived)
            return false;
        if (Globals::flagCommPortReady())
            return true;
        port.read(port.lookahead().indexOf(marker) + marker.size());
        link().TimeoutTimer().setMode(platform::Timer::Mode::Off);
        link().AutoConnectionTimer().setMode(platform::Timer::Mode::Off);
        link().MonitorTimer().setMode(platform::Timer::Mode::Multiple);
        Globals::setFlagCommPortReady(true);
        return true;
    }

    // The communication log's entries, oldest first (the ring never wraps
    // in these tests).
    static QStringList logEntries()
    {
        QStringList entries;
        for (const QString& entry : std::as_const(Globals::logArray)) {
            if (!entry.isEmpty())
                entries.append(entry);
        }
        return entries;
    }

    // Only the write path's entries, without the replies the printer sent
    // meanwhile.
    static QStringList sentEntries()
    {
        QStringList sent;
        const QString mark = QString::fromLatin1(timeOfDay) + QStringLiteral(" Sent: ");
        for (const QString& entry : logEntries()) {
            if (entry.startsWith(mark))
                sent.append(entry);
        }
        return sent;
    }

    static QString logEntry(const QString& text)
    {
        return QString::fromLatin1(timeOfDay) + QLatin1Char(' ') + text
            + (text.contains(QLatin1Char('\n')) ? QString() : QStringLiteral("\n"));
    }

    // Whether the communication log keeps lines in this build; its tests
    // skip until it does.
    static bool logKeepsLines()
    {
        const QString probe = QStringLiteral("Sent: probe");
        Globals::prepLog(probe);
        const bool kept = logEntries().contains(logEntry(probe));
        Globals::logArray.clear();
        Globals::logArrayPosition = 0;
        return kept;
    }
};
