#pragma once

#include "link/Globals.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

// The printer's serial port (the main window's Serial1): 115200 8N1, no flow
// control. Received bytes are kept in a buffer of our own, so the reply
// parser can look ahead and read exactly as many bytes as a line holds, and
// tests can hand bytes to the parser without a device.
class SerialPort : public QObject {
    Q_OBJECT
public:
    explicit SerialPort(QObject* parent = nullptr);

    // Chooses the port: the name as listed and the device path to open.
    void setPort(const QString& name, const QString& systemLocation);
    QString portName() const { return m_name; }
    QString systemLocation() const { return m_location; }

    void setBaudRate(int baud);
    int baudRate() const { return m_baud; }

    // DTR is remembered while the port is closed and applied when it opens.
    // A device that can't switch DTR (a pseudo-terminal) is not an error.
    void setDTR(bool raised);
    bool dtr() const { return m_dtr; }

    bool open();
    // Closes the port and forgets what it had received and not yet read: a
    // closed port says nothing more.
    void close();
    bool isOpen() const;

    // Hands the bytes to the port; then waitUntilSent() waits (bounded)
    // until they have left. Each returns false, and sets the write-error
    // flag, when the write fails or does not finish.
    bool write(const QByteArray& bytes);
    bool waitUntilSent();
    bool writeError() const { return m_writeError; }
    // The platform's last error code (QSerialPort::SerialPortError).
    int lastErrorCode() const { return m_lastError; }

    // The lines (line feeds) written since the port opened, and the
    // printer's acknowledgements ("ok") counted since then. The printer
    // answers its lines in order, one "ok" each, so the line written as
    // number N has been answered once N acknowledgements have come.
    qint64 linesWritten() const { return m_linesWritten; }
    qint64 linesAcknowledged() const { return m_linesAcknowledged; }
    void noteAcknowledgement();

    // The receive buffer.
    QByteArray lookahead() const { return m_buffer; }
    QByteArray read(qsizetype count);
    qsizetype bytesAvailable() const { return m_buffer.size(); }
    // Whether the bytes read last ended with a carriage return that closed
    // a line and was the last byte received (kept for the reply line
    // cutter, which decides it; forgotten when the port opens or closes).
    bool endedAtCarriageReturn() const { return m_endedAtCarriageReturn; }
    void setEndedAtCarriageReturn(bool ended) { m_endedAtCarriageReturn = ended; }

    // Bytes as if the printer had sent them; raises dataAvailable at once.
    void receiveForTest(const QByteArray& bytes);

    static constexpr int writeWaitMilliseconds = 3000;

signals:
    // Bytes have arrived. Raised from the event loop for bytes from the
    // device (receiveForTest raises it at once), never inside the port's own
    // ready-read handling nor inside a write's wait: Qt does not announce
    // ready-read again while its handler runs, so a message box opened by a
    // reply (its nested event loop) would otherwise leave every byte that
    // arrives under it unread until some later byte comes.
    void dataAvailable();
    // The device went away while the port was open (a pulled USB cable).
    // Raised from the event loop, never inside a write or a read, and only
    // while the port that lost it is still open.
    void deviceLost();

private:
    void readFromDevice();
    void announceData();
    void onError(QSerialPort::SerialPortError error);

    QSerialPort m_port;
    QString m_name;
    QString m_location;
    QByteArray m_buffer;
    int m_baud = Globals::PrinterBaudRate;
    bool m_dtr = false;
    bool m_writeError = false;
    int m_lastError = 0;
    bool m_announcePending = false;
    bool m_endedAtCarriageReturn = false;
    bool m_deviceLost = false;
    qint64 m_linesWritten = 0;
    qint64 m_linesAcknowledged = 0;
};
