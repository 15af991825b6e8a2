#pragma once

#include "link/Globals.h"
#include "link/LinkView.h"
#include "link/PrinterLink.h"

#include <QByteArray>
#include <QList>

// A recorded stretch of a session with a printer: polling replies while it
// heats and prints from the SD card, with a listing and the odd echo line.
// Returns the bytes in the pieces a serial port hands over, and the number
// of reply lines they hold.
struct ReplyStream {
    QList<QByteArray> chunks;
    qint64 lines = 0;
};

inline ReplyStream recordedReplyStream(int chunkSize = 64)
{
    QByteArray bytes;
    qint64 lines = 0;
    auto add = [&](const QByteArray& line) {
        bytes += line + '\n';
        ++lines;
    };
    add("echo:SD card ok");
    add("Begin file list");
    add("TEST.GCO 1234");
    add("/FOLDER/CUBE.GCO 99");
    add("BRACELET.GCO 482113");
    add("End file list");
    add("ok");
    for (int i = 0; i < 200; ++i) {
        const QByteArray t = QByteArray::number(20 + i % 200) + ".0";
        add("ok T:" + t + " /220.0 B:" + QByteArray::number(20 + i % 50) + ".0 /70.0 T0:" + t + " /220.0 @:0 B@:0");
        add("X:" + QByteArray::number(i % 100) + ".00 Y:-20.50 Z:5.00 E:0.00 Count X:800 Y:-1640 Z:2000");
        add("ok");
        add("SD printing byte " + QByteArray::number(i * 1000) + "/482113");
        add("ok");
        if (i % 20 == 0) {
            add("echo:busy: processing");
            add("echo:  M206 X0.00 Y0.00 Z-1.50");
            add("T:205.0 E:0 B:60.0");
        }
    }
    ReplyStream stream;
    stream.lines = lines;
    for (qsizetype at = 0; at < bytes.size(); at += chunkSize)
        stream.chunks.append(bytes.mid(at, chunkSize));
    return stream;
}

// Feeds the stream through the link's port as data events, with `view`
// installed (nullptr: the link's own view that shows nothing). The link's
// state is set back first, as at the start of a connection.
inline void feedReplyStream(const ReplyStream& stream, LinkView* view)
{
    PrinterLink& link = PrinterLink::instance();
    link.setView(view);
    Globals::resetLinkState();
    Globals::mflagCommPortReady = true;
    Globals::flagPrinting = true;
    for (const QByteArray& chunk : stream.chunks)
        link.Serial1().receiveForTest(chunk);
}
