/*
 * Lists serial ports by merging Qt's port information with device nodes matched by name in /dev,
 * unless an override list is set, which then replaces both sources.
 */
#include "platform/SerialPortList.h"

#include <QDir>
#include <QSerialPortInfo>
#include <algorithm>

namespace platform {

namespace {
std::optional<QList<SerialPortEntry>>& portsOverride()
{
    static std::optional<QList<SerialPortEntry>> ports;
    return ports;
}
} // namespace

QList<SerialPortEntry> serialPorts()
{
    // The test is on the optional, not on the list, so an override holding an empty list yields no
    // ports.
    if (portsOverride())
        return *portsOverride();

    QList<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.append({ info.portName(), info.systemLocation() });
    return withUnlistedDevices(std::move(ports), QStringLiteral("/dev"));
}

QList<SerialPortEntry> withUnlistedDevices(QList<SerialPortEntry> listed, const QString& deviceFolder)
{
    // Qt lists only the devices the system's device database knows; a USB
    // serial device that it has not described yet is still a device node.
    const QDir dev(deviceFolder);
    // QDir::System is needed because device nodes are not regular files, and QDir::Files alone
    // would leave them out.
    const QStringList extra = dev.entryList({ QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*") },
        QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : extra) {
        const QString location = dev.filePath(name);
        // With ttyUSB0 listed, a ttyUSB0 node is skipped and a ttyACM0 node is appended.
        const bool known = std::any_of(listed.cbegin(), listed.cend(),
            [&](const SerialPortEntry& p) { return p.systemLocation == location || p.name == name; });
        if (!known)
            listed.append({ name, location });
    }
    return listed;
}

void setSerialPortsOverride(std::optional<QList<SerialPortEntry>> ports)
{
    portsOverride() = std::move(ports);
}

} // namespace platform
