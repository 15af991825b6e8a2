/*
 * Plays the printer's end of a serial line on a pseudo-terminal, driven by timers and socket
 * notifiers in the caller's event loop. Bytes read from the master are recorded, cut into lines
 * and given to the firmware model, whose replies become timed chunks in a queue. pump() moves due
 * chunks into an output buffer, and flushOut() writes as much of it as the device takes. Polling
 * the exclusive lock shows when an application opens or closes the port, which sends the banner or
 * drops undelivered output.
 */
#include "SimulatedPrinter.h"

#include "FirmwareModel.h"
#include "FreePseudoTerminal.h"

#include <QPointer>
#include <QQueue>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// How often the simulator looks whether an application has opened or closed
// the port. Short enough that "start" follows an open at once.
constexpr int kWatchIntervalMs = 10;
// The pause between the two halves of a split line: long enough for the
// reader to see the first half on its own.
constexpr int kSplitDelayMs = 20;

} // namespace

struct SimulatedPrinter::Impl {
    struct Chunk {
        QByteArray bytes;
        int delayMs = 0; // pause before these bytes go out
    };

    explicit Impl(SimulatedPrinter* owner)
        : q(owner)
    {
    }
    // Runs before the QObject base deletes its children, so the notifiers, which are children of
    // q, are deleted once, here.
    ~Impl() { closeDevice(); }

    void openDevice();
    void closeDevice();
    bool exclusiveLock() const;
    void watchOpen();
    void portOpened();
    void portClosed();
    void readAvailable();
    void handleLine(const QByteArray& line);

    void send(const QList<FirmwareModel::Reply>& replies);
    void enqueue(const QByteArray& bytes, int delayMs = 0);
    void pump();
    void flushOut();

    SimulatedPrinter* q;
    int master = -1;
    int slave = -1;
    QString path;
    QSocketNotifier* readNotifier = nullptr;
    QSocketNotifier* writeNotifier = nullptr;
    QTimer openWatch;
    QTimer delayTimer;

    bool portOpen = false;
    // Set once the lock has been seen during this open. A port noticed only by its first byte may
    // not hold the lock, so a missing lock then does not count as a close.
    bool sawExclusive = false;
    bool startOnOpen = true;
    bool silent = false;
    QByteArray lineEnd = "\n";
    Chunking chunking = Chunking::Whole;

    QByteArray received;
    QStringList receivedLines;
    // The input after the last line feed. clearReceived() leaves it alone, so a line that arrives
    // in two parts still completes.
    QByteArray partialLine;

    QQueue<Chunk> queue;
    bool delaying = false;
    // Bytes the queue has released but the device has not yet taken. sendLineNow() appends here,
    // which puts its line ahead of everything still queued.
    QByteArray out;

    FirmwareModel firmware;
};

void SimulatedPrinter::Impl::openDevice()
{
    FreePseudoTerminal terminal;
    if (!terminal.open())
        return;
    master = terminal.master;
    slave = terminal.slave;
    // Raw at once: a cooked slave would echo our replies back to us before
    // the application has set the port up.
    termios tio {};
    ::tcgetattr(slave, &tio);
    ::cfmakeraw(&tio);
    ::cfsetspeed(&tio, B115200);
    ::tcsetattr(slave, TCSANOW, &tio);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);
    path = terminal.path;

    readNotifier = new QSocketNotifier(master, QSocketNotifier::Read, q);
    QObject::connect(readNotifier, &QSocketNotifier::activated, q, [this] { readAvailable(); });
    writeNotifier = new QSocketNotifier(master, QSocketNotifier::Write, q);
    // A writable device would fire this notifier over and over, so it is on only while out holds
    // unwritten bytes; flushOut() switches it.
    writeNotifier->setEnabled(false);
    QObject::connect(writeNotifier, &QSocketNotifier::activated, q, [this] { flushOut(); });

    openWatch.setInterval(kWatchIntervalMs);
    QObject::connect(&openWatch, &QTimer::timeout, q, [this] { watchOpen(); });
    openWatch.start();

    delayTimer.setSingleShot(true);
    delayTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&delayTimer, &QTimer::timeout, q, [this] {
        delaying = false;
        pump();
    });
}

void SimulatedPrinter::Impl::closeDevice()
{
    // Timers and notifiers go before the descriptors close, so none of them acts on a closed or
    // reused descriptor number. A second call, as from the destructor after hangUp(), finds null
    // pointers and -1 and closes nothing.
    openWatch.stop();
    delayTimer.stop();
    delete readNotifier;
    readNotifier = nullptr;
    delete writeNotifier;
    writeNotifier = nullptr;
    if (master >= 0)
        ::close(master);
    if (slave >= 0)
        ::close(slave);
    master = slave = -1;
    queue.clear();
    out.clear();
    delaying = false;
    portOpen = false;
}

bool SimulatedPrinter::Impl::exclusiveLock() const
{
    int locked = 0;
#ifdef TIOCGEXCL
    // The lock belongs to the terminal, not to one descriptor, so our own slave descriptor can ask
    // for it. Where the request does not exist or fails, the answer is no, and an open then shows
    // only by its first byte.
    if (::ioctl(slave, TIOCGEXCL, &locked) != 0)
        locked = 0;
#endif
    return locked != 0;
}

// A serial port takes the exclusive lock when it opens the device and drops
// it when it closes; our own slave descriptor never takes it. That tells an
// open apart from our descriptor, which stays open so the master never sees
// the slave side vanish.
void SimulatedPrinter::Impl::watchOpen()
{
    const bool locked = exclusiveLock();
    if (locked) {
        sawExclusive = true;
        if (!portOpen)
            portOpened();
    } else if (portOpen && sawExclusive) {
        portClosed();
    }
}

void SimulatedPrinter::Impl::portOpened()
{
    portOpen = true;
    if (startOnOpen && !silent)
        send(firmware.boot());
    emit q->portOpened();
}

void SimulatedPrinter::Impl::portClosed()
{
    portOpen = false;
    sawExclusive = false;
    // Like a board that resets when its port closes: what it had not yet
    // delivered is gone, and a later open reads only fresh replies.
    queue.clear();
    out.clear();
    delaying = false;
    delayTimer.stop();
    if (writeNotifier)
        writeNotifier->setEnabled(false);
    ::tcflush(slave, TCIFLUSH);
    emit q->portClosed();
}

void SimulatedPrinter::Impl::readAvailable()
{
    char buffer[4096];
    QByteArray data;
    for (;;) {
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n > 0) {
            data.append(buffer, static_cast<int>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    if (data.isEmpty())
        return;
    received += data;
    // A received byte proves an open port too, and may come before the next lock poll. The banner
    // then goes out ahead of the answer to that first line.
    if (!portOpen)
        portOpened();

    QPointer<SimulatedPrinter> alive(q);
    partialLine += data;
    int end;
    while ((end = partialLine.indexOf('\n')) >= 0) {
        const QByteArray line = partialLine.left(end);
        partialLine.remove(0, end + 1);
        handleLine(line);
        // A slot on lineReceived may have deleted the simulator, and this Impl with it, or hung
        // up. alive is tested first because master is a member of Impl.
        if (!alive || master < 0)
            return;
    }
}

void SimulatedPrinter::Impl::handleLine(const QByteArray& line)
{
    receivedLines.append(QString::fromLatin1(line));
    // The model gets the line even when silent, so its state changes without an answer. Replies
    // are queued before the signal, so what a slot sends through the queue follows them.
    const QList<FirmwareModel::Reply> replies = firmware.handle(line);
    if (!silent)
        send(replies);
    emit q->lineReceived(line);
}

void SimulatedPrinter::Impl::send(const QList<FirmwareModel::Reply>& replies)
{
    QByteArray batch;
    for (const FirmwareModel::Reply& reply : replies) {
        const QByteArray bytes = reply.line + lineEnd;
        switch (chunking) {
        case Chunking::Whole:
            enqueue(bytes, reply.delayMs);
            break;
        case Chunking::SplitLines: {
            // The first half gets at least one byte. "ok\n" has 3 bytes and leaves as "o" and, 20
            // ms later, "k\n".
            const int half = qMax(1, static_cast<int>(bytes.size()) / 2);
            enqueue(bytes.left(half), reply.delayMs);
            enqueue(bytes.mid(half), kSplitDelayMs);
            break;
        }
        case Chunking::Batched:
            // A delayed reply must not hold back the lines before it, so those leave first as
            // their own chunk. With delays of 0, 100 and 0 the first line goes at once, an empty
            // chunk waits 100 ms, and the last two lines leave together.
            if (reply.delayMs > 0 && !batch.isEmpty()) {
                enqueue(batch);
                batch.clear();
            }
            if (batch.isEmpty() && reply.delayMs > 0)
                enqueue({}, reply.delayMs);
            batch += bytes;
            break;
        }
    }
    if (!batch.isEmpty())
        enqueue(batch);
}

void SimulatedPrinter::Impl::enqueue(const QByteArray& bytes, int delayMs)
{
    if (master < 0)
        return;
    queue.enqueue({ bytes, delayMs });
    pump();
}

// Writes the queued chunks in order; a chunk with a delay holds back itself
// and everything behind it, as a busy firmware answers nothing meanwhile.
void SimulatedPrinter::Impl::pump()
{
    while (!delaying && !queue.isEmpty()) {
        Chunk& chunk = queue.head();
        if (chunk.delayMs > 0) {
            delaying = true;
            delayTimer.start(chunk.delayMs);
            // The chunk stays at the head with its delay spent, so the pump() after the timeout
            // sends it instead of waiting again.
            chunk.delayMs = 0;
            return;
        }
        out += queue.dequeue().bytes;
        flushOut();
    }
}

void SimulatedPrinter::Impl::flushOut()
{
    while (!out.isEmpty() && master >= 0) {
        const ssize_t n = ::write(master, out.constData(), static_cast<size_t>(out.size()));
        // The device may take only part of the buffer. When it is full the rest stays in out until
        // the write notifier calls again.
        if (n > 0) {
            out.remove(0, static_cast<int>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    if (writeNotifier)
        writeNotifier->setEnabled(!out.isEmpty());
}

SimulatedPrinter::SimulatedPrinter(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Impl>(this))
{
    d->openDevice();
}

SimulatedPrinter::~SimulatedPrinter() = default;

QString SimulatedPrinter::path() const
{
    return d->path;
}
bool SimulatedPrinter::isValid() const
{
    return d->master >= 0;
}
bool SimulatedPrinter::isPortOpen() const
{
    return d->portOpen;
}
QByteArray SimulatedPrinter::received() const
{
    return d->received;
}
QStringList SimulatedPrinter::receivedLines() const
{
    return d->receivedLines;
}

void SimulatedPrinter::clearReceived()
{
    d->received.clear();
    d->receivedLines.clear();
}

void SimulatedPrinter::sendRaw(const QByteArray& bytes)
{
    d->enqueue(bytes);
}
void SimulatedPrinter::sendLine(const QString& line)
{
    // Goes through send(), so the line end, the chunking and any delay ahead of it apply. The
    // silent flag does not: only handleLine() and portOpened() test it.
    d->send({ { line.toLatin1() } });
}
void SimulatedPrinter::sendLineNow(const QString& line)
{
    if (d->master < 0)
        return;
    d->out += line.toLatin1() + d->lineEnd;
    d->flushOut();
}
void SimulatedPrinter::sendStart()
{
    // Sends the banner whatever setStartOnOpen() and setSilent() say.
    d->send(d->firmware.boot());
}
void SimulatedPrinter::setStartOnOpen(bool on)
{
    // Read at the moment the open is noticed, so it has to be set before the application opens the
    // port.
    d->startOnOpen = on;
}
void SimulatedPrinter::setSilent(bool on)
{
    d->silent = on;
}
void SimulatedPrinter::setOmitOk(bool on)
{
    d->firmware.omitOk = on;
}
void SimulatedPrinter::setChunking(Chunking chunking)
{
    d->chunking = chunking;
}
void SimulatedPrinter::setLineEnd(const QByteArray& end)
{
    d->lineEnd = end;
}

void SimulatedPrinter::sendJunk(int bytes)
{
    // No letters, so no piece of junk reads as a marker the host looks for.
    static const char pattern[] = { '~', '#', '\xff', '\x80', '\x01', '%' };
    // The pattern repeats until the count is reached: 8 bytes are its six and then the first two
    // again.
    QByteArray junk;
    for (int i = 0; i < bytes; ++i)
        junk += pattern[i % static_cast<int>(sizeof pattern)];
    d->enqueue(junk);
}

void SimulatedPrinter::hangUp()
{
    // What was received stays readable, but nothing can be sent any more: enqueue() and
    // sendLineNow() drop their bytes once master is -1.
    d->closeDevice();
}

void SimulatedPrinter::setSilentTo(const QByteArray& code, bool on)
{
    if (on)
        d->firmware.silentTo.insert(code);
    else
        d->firmware.silentTo.remove(code);
}

void SimulatedPrinter::setReplyDelay(const QByteArray& code, int milliseconds)
{
    d->firmware.replyDelays.insert(code, milliseconds);
}

void SimulatedPrinter::setTemperatures(double hotend, double hotendTarget, double bed, double bedTarget)
{
    d->firmware.hotend = hotend;
    d->firmware.hotendTarget = hotendTarget;
    d->firmware.bed = bed;
    d->firmware.bedTarget = bedTarget;
}

void SimulatedPrinter::setSecondExtruder(bool present, double temp, double target)
{
    d->firmware.secondExtruder = present;
    d->firmware.t1 = temp;
    d->firmware.t1Target = target;
}

void SimulatedPrinter::setHeatingStep(double degreesPerReport)
{
    d->firmware.heatingStep = degreesPerReport;
}
void SimulatedPrinter::setWaitForm(bool on)
{
    d->firmware.waitForm = on;
}
double SimulatedPrinter::hotendTarget() const
{
    return d->firmware.hotendTarget;
}
double SimulatedPrinter::bedTarget() const
{
    return d->firmware.bedTarget;
}
void SimulatedPrinter::setHomingDelay(int milliseconds)
{
    d->firmware.homingDelayMs = milliseconds;
}
void SimulatedPrinter::setHeatUpOnPrint(int seconds, bool halts)
{
    d->firmware.heatUpSeconds = seconds;
    d->firmware.heatUpHalts = halts;
}
void SimulatedPrinter::setZOffset(double z)
{
    d->firmware.offsetZ = z;
}
double SimulatedPrinter::zOffset() const
{
    return d->firmware.offsetZ;
}
void SimulatedPrinter::setReportsOffset(bool on)
{
    d->firmware.reportsOffset = on;
}
double SimulatedPrinter::position(char axis) const
{
    return d->firmware.position(axis);
}
void SimulatedPrinter::setPosition(char axis, double value)
{
    d->firmware.setPosition(axis, value);
}
void SimulatedPrinter::setSdFiles(const QList<QPair<QString, int>>& files)
{
    d->firmware.setSdFiles(files);
}
QStringList SimulatedPrinter::sdFileNames() const
{
    return d->firmware.sdFileNames();
}
void SimulatedPrinter::setPrintStep(int bytes)
{
    d->firmware.printStep = bytes;
}
bool SimulatedPrinter::isPrinting() const
{
    return d->firmware.isPrinting();
}
QHash<QString, QStringList> SimulatedPrinter::writtenFiles() const
{
    return d->firmware.writtenFiles();
}
