#include "link/Globals.h"
#include "link/LinkTexts.h"
#include "link/PrinterLink.h"
#include "platform/DebugLog.h"
#include "platform/Numbers.h"

namespace Globals {

namespace {

bool containsText(const QString& text, const char* part)
{
    return text.contains(QLatin1String(part), Qt::CaseInsensitive);
}

// Homing and moves would fight the running SD print for the motors. The test
// is a plain substring test, so "G10" or a file name holding "g1" is refused
// as well: too careful rather than a crash into a print.
bool movesTheHead(const QString& cmd)
{
    return containsText(cmd, "G28") || containsText(cmd, "G1");
}

int replyTimeoutMilliseconds(const QString& cmd, int timeoutSeconds)
{
    // Homing all axes can take far longer than any other command.
    if (containsText(cmd, "G28"))
        return HomingReplyTimeoutMilliseconds;
    return platform::toInt32(double(timeoutSeconds) * 1000.0);
}

void armReplyTimeout(int milliseconds)
{
    platform::Timer& timeout = PrinterLink::instance().TimeoutTimer();
    // The printer answers in order: the reply to this command comes after
    // that to the one whose time is running (a homing, say), so a deadline
    // that reaches further stays. A shorter one is run afresh, and one that
    // is not running is armed whatever the period.
    const int remaining = timeout.remainingTime();
    if (remaining >= 0 && remaining > milliseconds)
        return;
    timeout.setPeriod(milliseconds);
    timeout.setMode(platform::Timer::Mode::Single);
}

// Whether the line's command word (what stands before its first blank) is
// the given one.
bool isCommand(QStringView line, QLatin1String word)
{
    const QStringView trimmed = line.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && !trimmed.at(end).isSpace())
        ++end;
    return trimmed.left(end).compare(word, Qt::CaseInsensitive) == 0;
}

// Follows the printer into and out of its file-writing mode. The whole word
// counts: "M280" and "M290" are other commands.
void noteFileWrite(const QString& cmd)
{
    for (const QStringView line : QStringView(cmd).split(QLatin1Char('\n'))) {
        if (isCommand(line, QLatin1String("M28")))
            SDFileWriteOpen = true;
        else if (isCommand(line, QLatin1String("M29")))
            SDFileWriteOpen = false;
    }
}

struct AxisDefault {
    const char* letter;
    int feed; // millimetres per minute
};

constexpr AxisDefault axisDefaults[] = {
    { "X", 3000 },
    { "Y", 3000 },
    { "Z", 2000 },
    { "E", 250 },
};

} // namespace

bool serialWrite(const QString& cmd, int timeoutSeconds)
{
    PrinterLink& link = PrinterLink::instance();
    SerialPort& port = link.Serial1();

    if (flagCommPortReady()) {
        if (movesTheHead(cmd) && flagPrinting) {
            link.showMessage(LinkTexts::whilePrinting);
            prepLog(QStringLiteral("Sent: Tried to send: ") + cmd
                + QStringLiteral(" but blocked due to flagPrinting"));
            return false;
        }
        // The firmware reads one command per line; a caller that already
        // framed its text (or sends several lines) gets it as it is.
        QByteArray bytes = cmd.toLatin1();
        if (!cmd.contains(QLatin1Char('\n')))
            bytes.append('\n');
        port.write(bytes);
        noteFileWrite(cmd);
        prepLog(QStringLiteral("Sent: ") + cmd);
        port.waitUntilSent();
        armReplyTimeout(replyTimeoutMilliseconds(cmd, timeoutSeconds));
    }

    if (!flagCommPortReady()) {
        link.view().refreshStatusIndicator();
        link.showMessage(LinkTexts::notConnected);
        prepLog(QStringLiteral("Sent: Tried to send: ") + cmd + QStringLiteral(" but not connected.\n"));
        return false;
    }

    if (port.writeError()) {
        // Taken before the disconnection closes the port, which may forget it.
        const QString code = platform::numberText(port.lastErrorCode());
        platform::debugLog(code);
        setFlagCommPortReady(false);
        link.view().refreshStatusIndicator();
        link.showMessage(QStringLiteral("Connection Failed - Write Error!"));
        prepLog(QStringLiteral("Sent: Send failed due to error code: ") + code);
        return false;
    }
    return true;
}

bool sendLines(const QStringList& lines, int timeoutSeconds)
{
    bool allWritten = true;
    for (const QString& line : lines) {
        if (!serialWrite(line + QLatin1Char('\n'), timeoutSeconds))
            allWritten = false;
    }
    return allWritten;
}

void showMessage(const QString& text)
{
    PrinterLink::instance().showMessage(text);
}

void sendMove(const QString& axis, const QString& distance, int feed)
{
    PrinterLink& link = PrinterLink::instance();
    if (!flagCommPortReady()) {
        link.showMessage(LinkTexts::notConnected);
        return;
    }
    if (flagPrinting) {
        link.showMessage(LinkTexts::whilePrinting);
        return;
    }

    for (const AxisDefault& candidate : axisDefaults) {
        const QLatin1String letter(candidate.letter);
        if (axis.compare(letter, Qt::CaseInsensitive) != 0)
            continue;
        const int rate = feed == 0 ? candidate.feed : feed;
        // Relative positioning only for this one move: every other sender
        // expects the printer in absolute positioning.
        sendLines({ QStringLiteral("G91"),
            QStringLiteral("G1 F") + platform::numberText(rate) + QLatin1Char(' ') + letter + distance,
            QStringLiteral("G90") });
        break;
    }
    // The position report refreshes the position labels.
    serialWrite(QStringLiteral("M114\n"), ReplyTimeoutSeconds);
}

} // namespace Globals
