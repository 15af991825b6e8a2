// libFuzzer target: the reply line cutting and dispatch, fed the way a serial
// port delivers bytes (in chunks of any size, each raising a data event).
//
// Input layout: one byte of starting state (StartingState.h), then chunks,
// each a length byte followed by that many bytes.

#include "StartingState.h"
#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "platform/DebugLog.h"
#include "platform/MessageBox.h"
#include "platform/Timer.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    platform::Timer::setManualFiring(true);
    platform::setMessageOverride([](const QString&) {});
    platform::setDebugLogOverride([](const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PrinterLink& link = PrinterLink::instance();
    Globals::resetLinkState();
    link.resetForTest();
    SerialPort& port = link.Serial1();
    port.read(port.bytesAvailable());

    size_t at = 0;
    if (at < size)
        setStartingState(data[at++]);
    while (at < size) {
        const size_t length = data[at++];
        const size_t take = length < size - at ? length : size - at;
        port.receiveForTest(QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(take)));
        at += take;
    }
    return 0;
}
