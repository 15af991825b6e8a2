// libFuzzer target: the command write path with any text, as the terminal
// window passes what the owner types. The link writes to a pseudo-terminal,
// and what reaches it is checked against the refusal rules and the framing.
//
// Input layout: one byte of state (bit 0 connected, bit 1 printing, bit 2
// the text is UTF-8 rather than Latin-1, bit 3 a relative move rather than
// one command), one byte of reply time-out in seconds (signed), then
//  - for a command: its text;
//  - for a move: two bytes of feed (signed, big-endian), then the axis, a
//    NUL byte and the distance.

#include "FuzzCheck.h"
#include "PrinterPty.h"
#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "platform/Numbers.h"
#include "platform/Timer.h"

#include <QStringList>
#include <cstddef>
#include <cstdint>

namespace {

QStringList& messages()
{
    static QStringList shown;
    return shown;
}

// The refusal rule, told apart from the code: a command holding the letters
// G28 or G1, in any case, moves the head.
bool movesTheHead(const QString& cmd)
{
    const QByteArray folded = cmd.toLatin1().toLower();
    return folded.contains("g28") || folded.contains("g1");
}

// The bytes a command is written as: Latin-1, with one line feed added only
// when it holds none.
QByteArray framed(const QString& cmd)
{
    QByteArray bytes = cmd.toLatin1();
    if (!bytes.contains('\n'))
        bytes.append('\n');
    return bytes;
}

void checkCommand(const QString& cmd, int timeoutSeconds, bool connected, bool printing)
{
    const bool sent = Globals::serialWrite(cmd, timeoutSeconds);

    QString refusal;
    if (!connected)
        refusal = QStringLiteral("Not Connected!");
    else if (printing && movesTheHead(cmd))
        refusal = QStringLiteral("Can't do this while printing!");
    FUZZ_CHECK(sent == refusal.isEmpty());
    const QByteArray expected = sent ? framed(cmd) : QByteArray();
    FUZZ_CHECK(printer().takeWritten(expected.size()) == expected);
    FUZZ_CHECK(messages() == (sent ? QStringList() : QStringList { refusal }));

    const platform::Timer& timeout = PrinterLink::instance().TimeoutTimer();
    if (sent) {
        const int period = cmd.contains(QLatin1String("G28"), Qt::CaseInsensitive)
            ? 120000
            : platform::toInt32(double(timeoutSeconds) * 1000.0);
        FUZZ_CHECK(timeout.mode() == platform::Timer::Mode::Single);
        FUZZ_CHECK(timeout.period() == period);
    } else {
        FUZZ_CHECK(timeout.mode() == platform::Timer::Mode::Off);
    }
}

void checkMove(const QString& axis, const QString& distance, int feed, bool connected, bool printing)
{
    Globals::sendMove(axis, distance, feed);

    QByteArray expected;
    if (connected && !printing) {
        static const struct {
            char letter;
            int feed;
        } axes[] = { { 'X', 3000 }, { 'Y', 3000 }, { 'Z', 2000 }, { 'E', 250 } };
        for (const auto& candidate : axes) {
            const bool matches = axis.size() == 1
                && (axis.at(0) == QLatin1Char(candidate.letter)
                    || axis.at(0) == QLatin1Char(char(candidate.letter + ('a' - 'A'))));
            if (!matches)
                continue;
            const QString rate = platform::numberText(feed == 0 ? candidate.feed : feed);
            expected
                = "G91\n" + ("G1 F" + rate + ' ' + candidate.letter + distance + '\n').toLatin1() + "G90\n";
        }
        expected += "M114\n";
    }
    FUZZ_CHECK(printer().takeWritten(expected.size()) == expected);
    if (!connected)
        FUZZ_CHECK(messages() == QStringList { QStringLiteral("Not Connected!") });
    else if (printing)
        FUZZ_CHECK(messages() == QStringList { QStringLiteral("Can't do this while printing!") });
    else
        FUZZ_CHECK(messages().isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startWithPrinter(argc, argv, [](const QString& text) { messages().append(text); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t state = data[0];
    const bool connected = state & 1;
    const bool printing = state & 2;
    const int timeoutSeconds = int8_t(data[1]);
    const QByteArray rest(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

    Globals::resetLinkState();
    PrinterLink& link = PrinterLink::instance();
    link.TimeoutTimer().setMode(platform::Timer::Mode::Off);
    link.TimeoutTimer().setPeriod(10000);
    messages().clear();
    FUZZ_CHECK(printer().reopenPort());
    printer().takeWritten(0);
    Globals::mflagCommPortReady = connected;
    Globals::flagPrinting = printing;

    const auto text = [&](const QByteArray& bytes) {
        return state & 4 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    };
    if (state & 8) {
        if (rest.size() < 2)
            return 0;
        const int feed = int16_t(uint16_t(uint8_t(rest[0]) << 8 | uint8_t(rest[1])));
        const QByteArray move = rest.mid(2);
        const qsizetype split = move.indexOf('\0');
        const QByteArray axis = split < 0 ? move : move.left(split);
        const QByteArray distance = split < 0 ? QByteArray() : move.mid(split + 1);
        checkMove(text(axis), text(distance), feed, connected, printing);
    } else {
        checkCommand(text(rest), timeoutSeconds, connected, printing);
    }
    return 0;
}
