// libFuzzer target: the printer's bytes through the whole reply handling as
// the program meets them, with a recording view in place of the main
// window's, message boxes that the owner answers at once, bytes that arrive
// while a box is up, and the link's timers running out in between.
//
// Input layout: one byte of starting state (StartingState.h), then steps,
// each a step byte and what it needs:
//  - 0xxxxxxx: a chunk of that many bytes (up to 127) arrives now;
//  - 10xxxxxx: a chunk of that many bytes (up to 63) arrives while the next
//    message box is up (at the end, when no box comes);
//  - 11xxxxyy: a timer runs out: yy 0 the poll, 1 the reply time-out, 2 the
//    scan's, 3 the device goes away.

#include "StartingState.h"
#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "platform/SerialPortList.h"
#include "support/LinkTestSupport.h"

#include <QCoreApplication>
#include <QQueue>
#include <cstddef>
#include <cstdint>

namespace {

void runOut(int timer)
{
    PrinterLink& link = PrinterLink::instance();
    switch (timer) {
    case 0:
        link.MonitorTimer().fire();
        break;
    case 1:
        link.TimeoutTimer().fire();
        break;
    case 2:
        link.AutoConnectionTimer().fire();
        break;
    default:
        Globals::Serial1_DeviceLost();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LinkFixture f;
    // A scan finds no port: the fuzzer opens no device of the machine.
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> {});
    QQueue<QByteArray> underTheBox;
    f.recorder.onMessage = [&](const QString&) {
        if (!underTheBox.isEmpty())
            LinkFixture::receive(underTheBox.dequeue());
    };

    size_t at = 0;
    if (at < size)
        setStartingState(data[at++]);
    while (at < size) {
        const uint8_t step = data[at++];
        if (step >= 0xc0) {
            runOut(step & 3);
            continue;
        }
        const size_t length = step & (step & 0x80 ? 0x3f : 0x7f);
        const size_t take = length < size - at ? length : size - at;
        const QByteArray chunk(reinterpret_cast<const char*>(data + at), qsizetype(take));
        at += take;
        if (step & 0x80)
            underTheBox.enqueue(chunk);
        else
            LinkFixture::receive(chunk);
    }
    while (!underTheBox.isEmpty())
        LinkFixture::receive(underTheBox.dequeue());
    return 0;
}
