#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace platform {

// One entry of the system's serial port list: the name shown to the user and
// tested by the automatic scan, and the device path that is opened.
struct SerialPortEntry {
    QString name;
    QString systemLocation;
    bool operator==(const SerialPortEntry& other) const
    {
        return name == other.name && systemLocation == other.systemLocation;
    }
};

// The ports Qt knows, plus any /dev/ttyUSB* and /dev/ttyACM* device it
// missed, in a stable order. Read afresh on every call.
QList<SerialPortEntry> serialPorts();

// The listed ports, followed by every ttyUSB* and ttyACM* device of the
// folder that the list lacks (by device path or by name), in name order.
QList<SerialPortEntry> withUnlistedDevices(QList<SerialPortEntry> listed, const QString& deviceFolder);

// Tests replace the list (for instance with a pseudo-terminal listed under a
// name that contains "USB"); std::nullopt restores the system's list.
void setSerialPortsOverride(std::optional<QList<SerialPortEntry>> ports);

} // namespace platform
