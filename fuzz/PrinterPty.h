#pragma once

#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "platform/DebugLog.h"
#include "platform/MessageBox.h"
#include "platform/Timer.h"
#include "sim/FreePseudoTerminal.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

// A pseudo-terminal that stands in for the printer in a fuzz target: the
// link's port is opened on its slave side once, and what the link writes is
// read back from the master side, byte for byte. No event loop runs, so
// nothing answers.
class PrinterPty {
public:
    // Opens the terminal and the link's port on it; false when either fails.
    bool open()
    {
        FreePseudoTerminal terminal;
        if (!terminal.open())
            return false;
        m_master = terminal.master;
        m_slave = terminal.slave;
        m_path = terminal.path;
        termios tio {};
        ::tcgetattr(m_slave, &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(m_slave, TCSANOW, &tio);
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
        return reopenPort();
    }

    // The link's port open on the terminal again (a failed write closes it).
    bool reopenPort()
    {
        SerialPort& port = PrinterLink::instance().Serial1();
        if (port.isOpen())
            return true;
        port.setPort(QStringLiteral("usbmodem-fuzz"), m_path);
        return port.open();
    }

    // Everything the link has written since the last call. The terminal
    // hands bytes on a moment later, so a marker is written behind them and
    // read back: what comes before it is all the link wrote. At least
    // `expected` bytes are waited for before the marker counts, since the
    // link's own text may hold the marker.
    QByteArray takeWritten(qsizetype expected)
    {
        static const QByteArray marker("\x02end of what the link wrote\x03");
        SerialPort& port = PrinterLink::instance().Serial1();
        if (!reopenPort() || !port.write(marker) || !port.waitUntilSent())
            return QByteArrayLiteral("<the marker could not be written>");
        QByteArray bytes;
        while (bytes.size() < expected + marker.size() || !bytes.endsWith(marker)) {
            pollfd readable { m_master, POLLIN, 0 };
            if (::poll(&readable, 1, 2000) <= 0)
                return bytes + QByteArrayLiteral("<the marker never came>");
            char buffer[4096];
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n > 0)
                bytes.append(buffer, int(n));
            else if (n < 0 && errno != EINTR && errno != EAGAIN)
                return bytes + QByteArrayLiteral("<the terminal failed>");
        }
        return bytes.chopped(marker.size());
    }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
};

// The one printer of a fuzz target.
inline PrinterPty& printer()
{
    static PrinterPty pty;
    return pty;
}

// Starts a fuzz target whose link writes to the printer: the application
// object, timers fired by hand, the given message box, no debug log, and the
// terminal with the link's port open on it.
inline void startWithPrinter(int* argc, char*** argv, platform::MessageOverride messageBox)
{
    static QCoreApplication app(*argc, *argv);
    platform::Timer::setManualFiring(true);
    platform::setMessageOverride(std::move(messageBox));
    platform::setDebugLogOverride([](const QString&) {});
    if (!printer().open()) {
        std::fprintf(stderr, "no pseudo-terminal for the printer\n");
        std::abort();
    }
}
