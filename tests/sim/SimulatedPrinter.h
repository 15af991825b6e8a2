#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

// A simulated printer firmware in the style of the common RepRap-family
// firmware, behind a real pseudo-terminal. The application opens path() with
// a real QSerialPort; the simulator records every byte it receives and
// answers from the Qt event loop of the test (no thread of its own), so a
// test drives it with QTRY_* / QTest::qWait or by pumping events.
class SimulatedPrinter : public QObject {
    Q_OBJECT
public:
    // How replies leave the simulator.
    enum class Chunking {
        Whole, // each reply line in one write
        SplitLines, // every line split into two writes, a few ms apart
        Batched, // all lines of one answer in one write
    };

    explicit SimulatedPrinter(QObject* parent = nullptr);
    ~SimulatedPrinter() override;

    // The slave side to open ("/dev/pts/N"); valid after construction.
    QString path() const;
    bool isValid() const;
    // Whether an application has the port open (seen by the exclusive lock a
    // serial port takes on open, or by the first byte received).
    bool isPortOpen() const;

    // Everything received, exactly, and the complete lines of it (each
    // without its line feed, carriage returns kept).
    QByteArray received() const;
    QStringList receivedLines() const;
    void clearReceived();

    // Sends bytes or a line (a line feed is added, or the line end of the
    // CRLF or CR mode).
    void sendRaw(const QByteArray& bytes);
    void sendLine(const QString& line);
    // Sends a line at once, ahead of replies that a delay holds back: what a
    // busy firmware prints on its own meanwhile (busy and temperature lines,
    // errors).
    void sendLineNow(const QString& line);
    // The boot banner: "start" (plus echo lines); sent by itself when the
    // application opens the port unless setStartOnOpen(false).
    void sendStart();
    void setStartOnOpen(bool on);

    // --- Fault modes ---
    void setSilent(bool on); // no reply at all, no banner on open
    void setOmitOk(bool on); // answers but never "ok"
    void setChunking(Chunking chunking);
    void setLineEnd(const QByteArray& end); // "\n" (the default), "\r\n" or "\r" alone
    void sendJunk(int bytes); // bytes with no line feed
    void hangUp(); // the device goes away mid-session
    // No reply at all to one command word ("M503"); the firmware still
    // carries the command out.
    void setSilentTo(const QByteArray& code, bool on = true);
    // The reply to one command word comes this many ms late, and everything
    // behind it waits, as a busy firmware answers nothing meanwhile.
    void setReplyDelay(const QByteArray& code, int milliseconds);

    // --- Printer state a test can set ---
    void setTemperatures(double hotend, double hotendTarget, double bed, double bedTarget);
    void setSecondExtruder(bool present, double temp = 0, double target = 0);
    // Moves the temperatures towards their targets by one step per M105.
    void setHeatingStep(double degreesPerReport);
    // M105 answers in the heating-wait form without "/" ("T:205.0 E:0 B:60.0").
    void setWaitForm(bool on);
    double hotendTarget() const;
    double bedTarget() const;

    void setHomingDelay(int milliseconds); // G28's "ok" comes this late
    // After "M24" the print heats for this many seconds before it goes on:
    // the firmware reports the temperatures every second and says
    // "echo:busy: processing" every two, and the replies to what it receives
    // meanwhile wait. One whose heater runs away then says so, halts, and
    // answers nothing ever again.
    void setHeatUpOnPrint(int seconds, bool halts = false);
    void setZOffset(double z); // what M503 reports as M206 Z
    double zOffset() const;
    // A firmware built without the home offset: M503 reports the other
    // settings and "ok", but no "M206" line (M206 itself is still taken).
    void setReportsOffset(bool on);
    double position(char axis) const;
    // Where the axis stands, as the next M114 reports it (two decimals) and
    // as relative moves start from.
    void setPosition(char axis, double value);

    // SD card: name -> size in bytes. Listing order is insertion order.
    void setSdFiles(const QList<QPair<QString, int>>& files);
    QStringList sdFileNames() const;
    // Bytes a running SD print advances per M27 query.
    void setPrintStep(int bytes);
    bool isPrinting() const;
    // The lines stored between M28 and M29, by file name.
    QHash<QString, QStringList> writtenFiles() const;

signals:
    // Raised after each complete line is received (without line feed).
    void lineReceived(const QByteArray& line);
    void portOpened();
    void portClosed();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
