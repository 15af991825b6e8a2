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
    if (portsOverride())
        return *portsOverride();

    QList<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.append({ info.portName(), info.systemLocation() });

    const QDir dev(QStringLiteral("/dev"));
    const QStringList extra = dev.entryList({ QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*") },
        QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : extra) {
        const QString location = dev.filePath(name);
        const bool known = std::any_of(ports.cbegin(), ports.cend(),
            [&](const SerialPortEntry& p) { return p.systemLocation == location || p.name == name; });
        if (!known)
            ports.append({ name, location });
    }
    return ports;
}

void setSerialPortsOverride(std::optional<QList<SerialPortEntry>> ports)
{
    portsOverride() = std::move(ports);
}

} // namespace platform
