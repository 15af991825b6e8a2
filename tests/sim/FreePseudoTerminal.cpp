#include "FreePseudoTerminal.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <cerrno>
#include <pty.h>
#include <signal.h>
#include <unistd.h>

namespace {

// Whether the lock file exists and the process it names still runs. A
// program that ended with the port open leaves its lock behind; the next
// serial port to open the device takes such a stale lock over.
bool lockHolderLives(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QFileInfo::exists(path);
    bool isNumber = false;
    const qint64 pid = QString::fromLatin1(file.readLine()).trimmed().toLongLong(&isNumber);
    if (!isNumber || pid <= 0)
        return true;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// Whether some serial port holds the UUCP-style lock of this device
// ("/dev/pts/3" is locked as "LCK..pts_3").
bool hasLockFile(const char* device)
{
    QString name = QString::fromLocal8Bit(device);
    if (name.startsWith(QLatin1String("/dev/")))
        name.remove(0, 5);
    name = QLatin1String("LCK..") + name.replace(QLatin1Char('/'), QLatin1Char('_'));
    static const char* const directories[] = { "/var/lock", "/etc/locks", "/var/spool/locks",
        "/var/spool/uucp", "/tmp", "/var/tmp", "/var/lock/lockdev", "/run/lock" };
    for (const char* directory : directories) {
        if (lockHolderLives(QLatin1String(directory) + QLatin1Char('/') + name))
            return true;
    }
    return false;
}

} // namespace

bool FreePseudoTerminal::open()
{
    char name[128] = {};
    QList<int> held;
    for (int attempt = 0; attempt < 32; ++attempt) {
        if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
            master = slave = -1;
            break;
        }
        if (!hasLockFile(name))
            break;
        held << master << slave;
        master = slave = -1;
    }
    for (int fd : std::as_const(held))
        ::close(fd);
    if (master < 0)
        return false;
    path = QString::fromLocal8Bit(name);
    return true;
}
