#pragma once

#include <QByteArray>

class SerialPort;

// Takes the complete reply lines of one data event out of the port's
// receive buffer, exactly as the printer's bytes arrived: the first line
// without its line feed, then that line feed as a one-byte line, then every
// further line with its own line feed. Bytes after the last line feed stay
// in the buffer for a later event. The buffer is looked at afresh before
// each line, so bytes that arrive while a line is handled are taken in the
// same event.
//
// A line holds at most maxLineLength bytes: a longer run without a line
// feed (a wrong baud rate, electrical noise) is handed over in pieces of
// that size instead of piling up in the buffer.
class ReplyLineCutter {
public:
    static constexpr qsizetype maxLineLength = 64 * 1024;

    explicit ReplyLineCutter(SerialPort& port);

    // The next line of this event; false when no complete line waits.
    bool next(QByteArray& line);

private:
    SerialPort& m_port;
    bool m_firstLine = true;
};
