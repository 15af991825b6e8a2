#include "link/SerialPort.h"

SerialPort::SerialPort(QObject* parent)
    : QObject(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &SerialPort::readFromDevice);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialPort::onError);
}

void SerialPort::setPort(const QString& name, const QString& systemLocation)
{
    m_name = name;
    m_location = systemLocation;
    if (!m_port.isOpen())
        m_port.setPortName(systemLocation);
}

void SerialPort::setBaudRate(int baud)
{
    m_baud = baud;
    m_port.setBaudRate(baud);
}

void SerialPort::setDTR(bool raised)
{
    m_dtr = raised;
    if (m_port.isOpen()) {
        m_port.setDataTerminalReady(raised);
        // A pseudo-terminal refuses the modem-control request; that says
        // nothing about the link, so the error is forgotten.
        if (m_port.error() != QSerialPort::NoError)
            m_port.clearError();
    }
}

bool SerialPort::open()
{
    if (m_port.isOpen())
        m_port.close();
    m_buffer.clear();
    m_endedAtCarriageReturn = false;
    m_writeError = false;
    m_deviceLost = false;
    m_linesWritten = 0;
    m_linesAcknowledged = 0;
    m_port.setPortName(m_location);
    m_port.setBaudRate(m_baud);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_lastError = m_port.error();
        m_port.clearError();
        return false;
    }
    setDTR(m_dtr);
    m_port.clearError();
    return true;
}

void SerialPort::close()
{
    m_deviceLost = false;
    m_endedAtCarriageReturn = false;
    m_buffer.clear();
    if (m_port.isOpen())
        m_port.close();
    m_port.clearError();
}

bool SerialPort::isOpen() const
{
    return m_port.isOpen();
}

bool SerialPort::write(const QByteArray& bytes)
{
    m_writeError = false;
    if (!m_port.isOpen() || m_port.write(bytes) != bytes.size()) {
        m_writeError = true;
        m_lastError = m_port.isOpen() ? m_port.error() : QSerialPort::NotOpenError;
        return false;
    }
    m_linesWritten += bytes.count('\n');
    return true;
}

void SerialPort::noteAcknowledgement()
{
    // An "ok" that answers no line of ours (a firmware's greeting) must not
    // stand for one still to come.
    if (m_linesAcknowledged < m_linesWritten)
        ++m_linesAcknowledged;
}

bool SerialPort::waitUntilSent()
{
    if (m_writeError)
        return false;
    // waitForBytesWritten may also deliver received bytes (readyRead); they
    // land in our buffer and are announced from the event loop, never in the
    // middle of a write.
    bool finished = true;
    while (m_port.bytesToWrite() > 0) {
        if (!m_port.waitForBytesWritten(writeWaitMilliseconds)) {
            m_writeError = true;
            m_lastError = m_port.error() != QSerialPort::NoError ? m_port.error() : QSerialPort::TimeoutError;
            finished = false;
            break;
        }
    }
    return finished;
}

QByteArray SerialPort::read(qsizetype count)
{
    const QByteArray bytes = m_buffer.left(count);
    m_buffer.remove(0, bytes.size());
    return bytes;
}

void SerialPort::receiveForTest(const QByteArray& bytes)
{
    m_buffer.append(bytes);
    emit dataAvailable();
}

void SerialPort::readFromDevice()
{
    const QByteArray bytes = m_port.readAll();
    if (bytes.isEmpty())
        return;
    m_buffer.append(bytes);
    // One announcement waits at a time: the reply parser takes every line
    // the buffer holds when it runs.
    if (m_announcePending)
        return;
    m_announcePending = true;
    QMetaObject::invokeMethod(this, &SerialPort::announceData, Qt::QueuedConnection);
}

void SerialPort::announceData()
{
    m_announcePending = false;
    emit dataAvailable();
}

void SerialPort::onError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::NoError)
        return;
    m_lastError = error;
    // A vanished device (a pulled USB cable) hangs the line up: Qt reports
    // a resource error, or a read error for every read that finds the line
    // at its end, and keeps the port open. Announced later: the error may
    // come from inside a write's wait.
    const bool gone = error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
    if (gone && m_port.isOpen() && !m_deviceLost) {
        m_deviceLost = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_deviceLost && m_port.isOpen())
                    emit deviceLost();
            },
            Qt::QueuedConnection);
    }
}
