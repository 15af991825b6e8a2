// libFuzzer target: the reply line cutting and dispatch, fed the way a serial
// port delivers bytes (in chunks of any size, each raising a data event).
//
// Input layout: one byte of starting state (bit 0 printing, bit 1 terminal
// open, bit 2 inside an SD listing, bit 3 change-filament window open), then
// chunks, each a length byte followed by that many bytes.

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
    if (at < size) {
        const uint8_t state = data[at++];
        Globals::flagPrinting = state & 1;
        Globals::commWindowVisible = state & 2;
        Globals::ReceivingFiles = state & 4;
        Globals::changeFilamentWindowVisible = state & 8;
    }
    while (at < size) {
        const size_t length = data[at++];
        const size_t take = length < size - at ? length : size - at;
        port.receiveForTest(QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(take)));
        at += take;
    }
    return 0;
}
