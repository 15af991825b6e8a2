#pragma once

#include "support/PlatformRecorder.h"
#include "support/RecordingView.h"
#include "link/Globals.h"
#include "link/PrinterLink.h"

#include <QStringList>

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
