#include "link/ReplyLineCutter.h"

#include "link/SerialPort.h"

#include <algorithm>

ReplyLineCutter::ReplyLineCutter(SerialPort& port)
    : m_port(port)
{
}

namespace {

// The index of the byte that ends the first line: its line feed, or a
// carriage return that is not the first half of a CRLF; -1 when no line
// has ended within the first `limit` bytes. Only the line's own bytes are
// looked at, so cutting a long pile costs its length once.
qsizetype lineEnd(const QByteArray& bytes, qsizetype limit)
{
    const char* const begin = bytes.constData();
    const char* const end = begin + std::min(bytes.size(), limit);
    const char* const at = std::find_if(begin, end, [](char c) { return c == '\n' || c == '\r'; });
    if (at == end)
        return -1;
    const qsizetype index = at - begin;
    if (*at == '\r' && index + 1 < bytes.size() && bytes.at(index + 1) == '\n')
        return index + 1;
    return index;
}

} // namespace

bool ReplyLineCutter::next(QByteArray& line)
{
    if (m_port.endedAtCarriageReturn() && m_port.bytesAvailable() > 0) {
        m_port.setEndedAtCarriageReturn(false);
        if (m_port.lookahead().startsWith('\n')) {
            m_port.read(1);
            m_firstLine = false;
        }
    }

    // The look-ahead copy must be gone before read() changes the buffer,
    // or every line would copy the whole buffer.
    const qsizetype end = lineEnd(m_port.lookahead(), maxLineLength);
    const bool firstLine = m_firstLine;
    qsizetype count;
    if (end >= 0 && end < maxLineLength)
        count = firstLine ? end : end + 1;
    else if (m_port.bytesAvailable() >= maxLineLength)
        count = maxLineLength;
    else
        return false;
    line = m_port.read(count);
    m_firstLine = false;
    // Only a line end can be a carriage return with nothing after it.
    if (line.endsWith('\r') && m_port.bytesAvailable() == 0 && count == end + 1)
        m_port.setEndedAtCarriageReturn(true);
    return true;
}
