#include "link/ReplyLineCutter.h"

#include "link/SerialPort.h"

ReplyLineCutter::ReplyLineCutter(SerialPort& port)
    : m_port(port)
{
}

bool ReplyLineCutter::next(QByteArray& line)
{
    // The look-ahead copy must be gone before read() changes the buffer,
    // or every line would copy the whole buffer.
    const qsizetype lineFeed = m_port.lookahead().indexOf('\n');
    const bool firstLine = m_firstLine;
    qsizetype count;
    if (lineFeed >= 0 && lineFeed < maxLineLength)
        count = firstLine ? lineFeed : lineFeed + 1;
    else if (m_port.bytesAvailable() >= maxLineLength)
        count = maxLineLength;
    else
        return false;
    line = m_port.read(count);
    m_firstLine = false;
    return true;
}
