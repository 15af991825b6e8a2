#pragma once

#include <QByteArray>

class SerialPort;

// Takes the complete reply lines of one data event out of the port's
// receive buffer, exactly as the printer's bytes arrived: the first line
// without its line end, then that line end as a one-byte line, then every
// further line with its own line end. A line ends at a line feed, or at a
// carriage return that no line feed follows (firmware that ends its lines
// with CR alone); in a CRLF the carriage return stays part of the line.
// Bytes after the last line end stay in the buffer for a later event. The
// buffer is looked at afresh before each line, so bytes that arrive while a
// line is handled are taken in the same event.
//
// A carriage return that is the last byte received ends its line at once:
// a printer that ends lines with CR alone may say nothing more. When a line
// feed then comes first in a later event, the two were one CRLF split
// between two reads, and the line feed is dropped.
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
