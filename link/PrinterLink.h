#pragma once

#include "link/LinkView.h"
#include "link/SerialPort.h"
#include "platform/Timer.h"

#include <QObject>

// The printer link's resources: the serial port, its three timers and the
// view the link reports to. The main window's members of the same names
// (Serial1, MonitorTimer, TimeoutTimer, AutoConnectionTimer) are these.
class PrinterLink : public QObject {
    Q_OBJECT
public:
    static PrinterLink& instance();

    SerialPort& Serial1() { return m_serial; }
    platform::Timer& MonitorTimer() { return m_monitorTimer; }
    platform::Timer& TimeoutTimer() { return m_timeoutTimer; }
    platform::Timer& AutoConnectionTimer() { return m_autoConnectionTimer; }

    // The installed view; a view that does nothing until one is installed.
    LinkView& view() const;
    void setView(LinkView* view);

    // A message box raised by the link. The reply time-out is held while the
    // user reads it: a person reading "Connected!" is not a silent printer.
    // Afterwards it runs on with the time it had left; a command sent
    // meanwhile (the poll goes on) gets its full time from the close of the
    // box, since its reply waits behind the box too.
    void showMessage(const QString& text);

    // Back to the start state of a run: port closed, timers at their
    // designed settings. Used by tests between cases.
    void resetForTest();

private:
    PrinterLink();

    // The port closed at the printer's speed with DTR off; each timer off at
    // its period at rest.
    void applyDesignSettings();

    SerialPort m_serial;
    platform::Timer m_monitorTimer;
    platform::Timer m_timeoutTimer;
    platform::Timer m_autoConnectionTimer;
    LinkView* m_view = nullptr;
};
