#pragma once

#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "platform/Clock.h"
#include "platform/SerialPortList.h"
#include "sim/SimulatedPrinter.h"
#include "support/PlatformRecorder.h"
#include "support/RecordingView.h"

#include <QStringList>
#include <QTest>
#include <memory>
#include <vector>

// One test case's printer link: platform services recorded, timers fired by
// hand, the link back at the start of a run with an empty receive buffer, a
// recording view installed and the communication log stamped with a fixed
// time. Construct one per test case and destroy it in cleanup().
class LinkFixture {
public:
    static constexpr const char* timeOfDay = "12:00:00";

    PlatformRecorder recorder;
    RecordingView view;

    LinkFixture()
    {
        platform::setFixedTimeOfDayText(QString::fromLatin1(timeOfDay));
        Globals::resetLinkState();
        link().resetForTest();
        link().setView(&view);
    }

    ~LinkFixture()
    {
        link().resetForTest();
        link().setView(nullptr);
        platform::setSerialPortsOverride(std::nullopt);
        platform::setFixedTimeOfDayText(std::nullopt);
        Globals::resetLinkState();
    }

    LinkFixture(const LinkFixture&) = delete;
    LinkFixture& operator=(const LinkFixture&) = delete;

    static PrinterLink& link() { return PrinterLink::instance(); }
    static void receive(const QByteArray& bytes) { link().Serial1().receiveForTest(bytes); }
};

// Simulated printers for a test case that needs several ports, each on a
// pseudo-terminal of its own, alive until the test case ends.
class SimulatedPrinters {
public:
    // An answering printer says "start" as its port opens and answers every
    // line; one that does not answer never says anything.
    SimulatedPrinter& add(bool answers)
    {
        m_printers.push_back(std::make_unique<SimulatedPrinter>());
        SimulatedPrinter& sim = *m_printers.back();
        if (!answers) {
            sim.setStartOnOpen(false);
            sim.setSilent(true);
        }
        return sim;
    }

    // The one added last.
    SimulatedPrinter& last() { return *m_printers.back(); }
    void clear() { m_printers.clear(); }

private:
    std::vector<std::unique_ptr<SimulatedPrinter>> m_printers;
};

// The communication log's entries, oldest first (the ring never wraps in
// these tests).
inline QStringList logEntries()
{
    QStringList entries;
    for (const QString& entry : std::as_const(Globals::logArray)) {
        if (!entry.isEmpty())
            entries.append(entry);
    }
    return entries;
}

// A log entry as the fixture's clock stamps it.
inline QString logEntry(const QString& text)
{
    return QString::fromLatin1(LinkFixture::timeOfDay) + QLatin1Char(' ') + text
        + (text.contains(QLatin1Char('\n')) ? QString() : QStringLiteral("\n"));
}

// Only the write path's entries, without the replies the printer sent
// meanwhile.
inline QStringList sentEntries()
{
    QStringList sent;
    const QString mark = QString::fromLatin1(LinkFixture::timeOfDay) + QStringLiteral(" Sent: ");
    for (const QString& entry : logEntries()) {
        if (entry.startsWith(mark))
            sent.append(entry);
    }
    return sent;
}

// The communication log's received lines, each from "Received: " on (the
// time stamp in front is left out).
inline QStringList receivedLog()
{
    QStringList lines;
    for (const QString& entry : std::as_const(Globals::logArray)) {
        const qsizetype at = entry.indexOf(QLatin1String("Received: "));
        if (at >= 0)
            lines.append(entry.mid(at));
    }
    return lines;
}

// Waits until the printer's "start" has connected the link and the rest of
// its boot banner has been handled too, so that nothing of it arrives later.
// False when no banner came.
inline bool awaitStart()
{
    return QTest::qWaitFor(
        [] {
            if (!Globals::flagCommPortReady())
                return false;
            const QStringList lines = receivedLog();
            const qsizetype start = lines.lastIndexOf(QStringLiteral("Received: start\n"));
            return start >= 0 && lines.indexOf(QStringLiteral("Received: echo:SD card ok\n"), start) > start;
        },
        5000);
}

// Opens the link's port on the simulator and waits for its boot banner.
inline bool connectTo(SimulatedPrinter& sim)
{
    SerialPort& port = LinkFixture::link().Serial1();
    port.setPort(QStringLiteral("sim"), sim.path());
    if (!sim.isValid() || !port.open())
        return false;
    return awaitStart();
}

// Waits until the printer has received as many bytes as expected, then a
// little longer, and tells whether it received exactly those: anything sent
// by mistake would arrive together with them.
inline bool awaitReceived(SimulatedPrinter& sim, const QByteArray& bytes)
{
    if (!QTest::qWaitFor([&] { return sim.received().size() >= bytes.size(); }, 5000))
        return false;
    QTest::qWait(20);
    return sim.received() == bytes;
}

// Writes a marker straight to the link's port and tells whether it is all the
// printer got since its last clearReceived(): the bytes keep their order, so
// anything written before would arrive ahead of the marker.
inline bool onlyMarkerArrives(SimulatedPrinter& sim)
{
    SerialPort& port = LinkFixture::link().Serial1();
    if (!port.isOpen() || !port.write("M400\n") || !port.waitUntilSent())
        return false;
    return awaitReceived(sim, "M400\n");
}

// The status poll's queries among the lines the printer received, in order.
inline QStringList pollQueries(const QStringList& lines)
{
    QStringList queries;
    for (const QString& line : lines) {
        if (line == QLatin1String("M114") || line == QLatin1String("M105") || line == QLatin1String("M27"))
            queries.append(line);
    }
    return queries;
}

// When the extruder opens the way to printing: a target above 98 °C, the
// extruder above four fifths of it, and no print running.
inline void addTemperatureGateRows()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("printing");
    QTest::addColumn<bool>("opens");
    QTest::newRow("220 at 176") << 220 << 176 << false << false;
    QTest::newRow("220 at 177") << 220 << 177 << false << true;
    QTest::newRow("98 at 500") << 98 << 500 << false << false;
    QTest::newRow("99 at 80") << 99 << 80 << false << true;
    QTest::newRow("99 at 79") << 99 << 79 << false << false;
    QTest::newRow("220 at 200 while printing") << 220 << 200 << true << false;
}
