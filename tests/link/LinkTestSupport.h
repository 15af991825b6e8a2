#pragma once

#include "support/PlatformRecorder.h"
#include "support/RecordingView.h"
#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "sim/SimulatedPrinter.h"

#include <QStringList>
#include <QTest>

#include <memory>

// One clean printer link per test case: start values, timers in manual
// firing, the port's receive buffer empty, a recording view installed.
struct LinkFixture {
    std::unique_ptr<PlatformRecorder> platform;
    std::unique_ptr<RecordingView> view;

    void setUp()
    {
        platform = std::make_unique<PlatformRecorder>();
        view = std::make_unique<RecordingView>();
        Globals::resetLinkState();
        PrinterLink& link = PrinterLink::instance();
        link.resetForTest();
        link.Serial1().read(link.Serial1().bytesAvailable());
        link.setView(view.get());
    }

    void tearDown()
    {
        PrinterLink& link = PrinterLink::instance();
        link.resetForTest();
        link.Serial1().read(link.Serial1().bytesAvailable());
        link.setView(nullptr);
        view.reset();
        platform.reset();
    }

    static PrinterLink& link() { return PrinterLink::instance(); }
    static void receive(const QByteArray& bytes) { link().Serial1().receiveForTest(bytes); }
};

// The communication log's received lines, each from "Received: " on (the
// time stamp in front is left out).
inline QStringList receivedLog()
{
    QStringList lines;
    for (const QString& entry : Globals::logArray) {
        const qsizetype at = entry.indexOf(QLatin1String("Received: "));
        if (at >= 0)
            lines.append(entry.mid(at));
    }
    return lines;
}

// Opens the link's port on the simulator and waits until its boot banner
// has been handled (the printer counts as connected from its "start").
inline bool connectTo(SimulatedPrinter& sim)
{
    SerialPort& port = PrinterLink::instance().Serial1();
    port.setPort(QStringLiteral("sim"), sim.path());
    if (!sim.isValid() || !port.open())
        return false;
    return QTest::qWaitFor(
        [] { return Globals::flagCommPortReady() && receivedLog().contains(QStringLiteral("Received: echo:SD card ok\n")); },
        5000);
}
