/*
 * Checks how platform::withUnlistedDevices() completes a port list from a folder, and how
 * platform::serialPorts() gives way to an override and comes back. A temporary folder of ordinary
 * files plays the device folder. Each data row pairs the ports already listed with the list
 * expected back, and "@" becomes the folder's path on both sides before they are compared. The
 * override outlives the call that sets it, so it is cleared after each test.
 */
#include "platform/SerialPortList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using platform::SerialPortEntry;
using PortList = QList<SerialPortEntry>;

// The serial port list the connection scan walks: the ports Qt lists plus the
// USB devices of the device folder that it missed, or the list a test puts
// in its place.
class TestSerialPortList : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after a failed test too, so an early return cannot leave a fake list
    // behind.
    void cleanup() { platform::setSerialPortsOverride(std::nullopt); }

    void unlistedUsbDevicesAreAdded_data();
    void unlistedUsbDevicesAreAdded();
    void missingDeviceFolderAddsNothing();
    void nulloptRestoresTheSystemList();
};

void TestSerialPortList::unlistedUsbDevicesAreAdded_data()
{
    // Paths inside the device folder are written with "@/" in front.
    QTest::addColumn<PortList>("listed");
    QTest::addColumn<PortList>("expected");
    QTest::newRow("nothing listed: the devices in name order")
        << PortList {}
        << PortList { { "ttyACM0", "@/ttyACM0" }, { "ttyUSB0", "@/ttyUSB0" }, { "ttyUSB1", "@/ttyUSB1" } };
    // Listed ports keep their places, even ttyUSB0 before ttyS0; what is missing follows in name
    // order.
    QTest::newRow("a device Qt listed is not added again")
        << PortList { { "ttyUSB0", "@/ttyUSB0" }, { "ttyS0", "/dev/ttyS0" } }
        << PortList { { "ttyUSB0", "@/ttyUSB0" }, { "ttyS0", "/dev/ttyS0" }, { "ttyACM0", "@/ttyACM0" },
               { "ttyUSB1", "@/ttyUSB1" } };
    // The name alone is enough for a match, though the paths differ.
    QTest::newRow("nor one listed under its name elsewhere")
        << PortList { { "ttyACM0", "/elsewhere/ttyACM0" } }
        << PortList { { "ttyACM0", "/elsewhere/ttyACM0" }, { "ttyUSB0", "@/ttyUSB0" },
               { "ttyUSB1", "@/ttyUSB1" } };
    QTest::newRow("nor one listed at its path under another name")
        << PortList { { "usbmodem-printer", "@/ttyUSB1" } }
        << PortList { { "usbmodem-printer", "@/ttyUSB1" }, { "ttyACM0", "@/ttyACM0" },
               { "ttyUSB0", "@/ttyUSB0" } };
    // The order is deliberately unsorted: with nothing to add, the list must not be sorted either.
    QTest::newRow("all listed") << PortList {
        { "ttyUSB1", "@/ttyUSB1" }, { "ttyACM0", "@/ttyACM0" }, { "ttyUSB0", "@/ttyUSB0" }
    } << PortList { { "ttyUSB1", "@/ttyUSB1" }, { "ttyACM0", "@/ttyACM0" }, { "ttyUSB0", "@/ttyUSB0" } };
}

void TestSerialPortList::unlistedUsbDevicesAreAdded()
{
    QFETCH(PortList, listed);
    QFETCH(PortList, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Devices the scan may want, and others it never sees here.
    for (const char* name : { "ttyUSB1", "ttyACM0", "ttyUSB0", "ttyS0", "console", "usbmon0" }) {
        // The files are made out of name order, so the order expected is not simply that of their
        // creation.
        QFile device(folder.filePath(QLatin1String(name)));
        QVERIFY(device.open(QIODevice::WriteOnly));
    }
    // A folder with a fitting name is no device and must not appear in the result.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("ttyUSB9")));
    const auto inFolder = [&](PortList ports) {
        for (SerialPortEntry& port : ports)
            port.systemLocation.replace(QLatin1String("@"), folder.path());
        return ports;
    };

    QCOMPARE(platform::withUnlistedDevices(inFolder(listed), folder.path()), inFolder(expected));
}

void TestSerialPortList::missingDeviceFolderAddsNothing()
{
    const PortList listed { { "ttyS0", "/dev/ttyS0" } };
    QCOMPARE(platform::withUnlistedDevices(listed, QStringLiteral("/nonexistent/tarvo-test-dev")), listed);
}

void TestSerialPortList::nulloptRestoresTheSystemList()
{
    // Read before the override is set, as the reference for the comparison at the end.
    const PortList system = platform::serialPorts();
    const PortList fake { { "usbmodem-not-on-this-machine", "/nonexistent/tarvo-test-port" } };
    platform::setSerialPortsOverride(fake);
    QCOMPARE(platform::serialPorts(), fake);

    platform::setSerialPortsOverride(std::nullopt);

    QCOMPARE(platform::serialPorts(), system);
}

QTEST_GUILESS_MAIN(TestSerialPortList)
#include "tst_serialportlist.moc"
