#include "platform/SerialPortList.h"

#include <QSet>
#include <QTest>

using platform::SerialPortEntry;
using PortList = QList<SerialPortEntry>;

// The serial port list the connection scan walks: the system's list, or the
// one a test puts in its place.
class TestSerialPortList : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { platform::setSerialPortsOverride(std::nullopt); }

    void overrideReplacesTheList_data();
    void overrideReplacesTheList();
    void nulloptRestoresTheSystemList();
    void systemListNamesEachDeviceOnce();
};

void TestSerialPortList::overrideReplacesTheList_data()
{
    QTest::addColumn<PortList>("ports");
    QTest::newRow("empty") << PortList {};
    QTest::newRow("one pseudo-terminal") << PortList { { "usbmodem-sim", "/dev/pts/7" } };
    QTest::newRow("order kept, same device twice") << PortList { { "ttyUSB1", "/dev/ttyUSB1" },
        { "ttyS0", "/dev/ttyS0" }, { "ttyUSB1", "/dev/ttyUSB1" } };
}

void TestSerialPortList::overrideReplacesTheList()
{
    QFETCH(PortList, ports);

    platform::setSerialPortsOverride(ports);

    QCOMPARE(platform::serialPorts(), ports);
    // Read afresh on every call, and still the override.
    QCOMPARE(platform::serialPorts(), ports);
}

void TestSerialPortList::nulloptRestoresTheSystemList()
{
    const PortList system = platform::serialPorts();
    const PortList fake { { "usbmodem-not-on-this-machine", "/nonexistent/tarvo-test-port" } };
    platform::setSerialPortsOverride(fake);
    QCOMPARE(platform::serialPorts(), fake);

    platform::setSerialPortsOverride(std::nullopt);

    QCOMPARE(platform::serialPorts(), system);
}

void TestSerialPortList::systemListNamesEachDeviceOnce()
{
    const PortList ports = platform::serialPorts();
    QSet<QString> names;
    QSet<QString> locations;
    for (const SerialPortEntry& port : ports) {
        QVERIFY2(!names.contains(port.name), qPrintable(port.name));
        QVERIFY2(!locations.contains(port.systemLocation), qPrintable(port.systemLocation));
        QVERIFY(!port.name.isEmpty());
        QVERIFY(!port.systemLocation.isEmpty());
        names.insert(port.name);
        locations.insert(port.systemLocation);
    }
}

QTEST_GUILESS_MAIN(TestSerialPortList)
#include "tst_serialportlist.moc"
