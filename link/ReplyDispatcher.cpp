#include "link/ReplyDispatcher.h"

#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "link/SDFileName.h"
#include "platform/DebugLog.h"
#include "platform/Numbers.h"

#include <QRegularExpression>
#include <limits>

namespace {

using Item = LinkView::Item;
using Mode = platform::Timer::Mode;

// A carriage return ends a line for these patterns just as a line feed
// does, so a dot never takes the CR of a "\r\n" ending into a file name.
QRegularExpression replyPattern(const char* pattern)
{
    QRegularExpression expression(
        QLatin1String("(*ANYCRLF)") + QLatin1String(pattern), QRegularExpression::CaseInsensitiveOption);
    expression.optimize();
    return expression;
}

// The patterns of the reply lines, compiled once.
struct ReplyPatterns {
    const QRegularExpression temperature = replyPattern(R"(\d{1,3}\.\d{1,2})");
    const QRegularExpression position = replyPattern(R"([-]?\d{1,3}.\d\d)");
    const QRegularExpression zOffset = replyPattern(R"(Z\-?\d{1,3}.\d{1,3})");
    const QRegularExpression progress = replyPattern(R"(\d{1,20})");
};

const ReplyPatterns& patterns()
{
    static const ReplyPatterns compiled;
    return compiled;
}

// The first `count` matches of the pattern in the line, in order; the list
// is shorter when the line holds fewer.
QStringList firstMatches(const QRegularExpression& pattern, const QString& line, int count)
{
    QStringList matches;
    QRegularExpressionMatchIterator it = pattern.globalMatch(line);
    while (matches.size() < count && it.hasNext())
        matches.append(it.next().captured(0));
    return matches;
}

bool fitsInt32(double value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

} // namespace

ReplyDispatcher::ReplyDispatcher(PrinterLink& link)
    : m_link(link)
{
}

void ReplyDispatcher::dispatch(const QByteArray& bytes)
{
    m_line = QString::fromLatin1(bytes);
    m_folded = bytes.toLower();

    // A file listed as "START.GCO" is not the printer booting.
    if (!Globals::ReceivingFiles)
        connectionStep();
    acknowledgementStep();
    fileListStep();
    if (Globals::ReceivingFiles)
        fileNameStep();
    if (has("open failed"))
        openFailedStep();
    if (has("t:")) {
        temperatureReport();
        m_link.view().updateAllTemperatureWidgets();
    }
    if (has("count"))
        positionReport();
    if (has("m206"))
        zOffsetReport();
    if (has("sd printing byte"))
        progressReport();
    if (has("done printing file") && Globals::flagPrinting)
        printEnd();
    echoAndLog(bytes);
    // Any line at all shows the printer is alive.
    m_link.TimeoutTimer().setMode(Mode::Off);
}

bool ReplyDispatcher::has(const char* marker) const
{
    return m_folded.contains(marker);
}

void ReplyDispatcher::connectionStep()
{
    // The printer's boot line is "start" on its own. Other lines may hold
    // the word ("echo:Print started", "File opened: START.GCO") while the
    // printer runs on, and taking them for a reboot would drop the guard of
    // a running print.
    if (m_folded.trimmed() != "start")
        return;
    m_link.TimeoutTimer().setMode(Mode::Off);
    m_link.AutoConnectionTimer().setMode(Mode::Off);
    m_link.MonitorTimer().setMode(Mode::Multiple);
    Globals::setFlagCommPortReady(true);
}

void ReplyDispatcher::acknowledgementStep()
{
    // "SD card ok" and its kin answer no poll query.
    if (!has("ok") || has("sd"))
        return;
    m_link.Serial1().noteAcknowledgement();
    // A running poll keeps its pace: started afresh at every "ok", it would
    // never tick while a chatty printer acknowledges faster than it.
    platform::Timer& poll = m_link.MonitorTimer();
    if (poll.mode() == Mode::Off)
        poll.setMode(Mode::Multiple);
    m_link.TimeoutTimer().setMode(Mode::Off);
}

void ReplyDispatcher::fileListStep()
{
    if (has("begin file list")) {
        Globals::ReceivingFiles = true;
        Globals::SDFileListCut = false;
        m_link.view().clearSDFileList();
    } else if (has("end file list")) {
        Globals::ReceivingFiles = false;
        if (m_link.view().sdFileRowCount() >= 1) {
            Globals::SDFilesPresent = true;
        } else {
            m_link.view().addSDFileRow(QStringLiteral("No files to show!"));
            m_link.view().addSDFileRow(QStringLiteral("Insert SD card and click Refresh."));
            Globals::SDFilesPresent = false;
        }
    }
}

void ReplyDispatcher::fileNameStep()
{
    const QString name = SDFileName::fromListingLine(m_line);
    if (name.isEmpty())
        return;
    // A listing that never ends would fill the list without bound; no card
    // that is printed from holds this many files.
    if (m_link.view().sdFileRowCount() >= maxListedFiles) {
        if (!Globals::SDFileListCut)
            Globals::prepLog(QStringLiteral("File list cut at %1 files: the files after these are not shown.")
                                 .arg(maxListedFiles));
        Globals::SDFileListCut = true;
        return;
    }
    m_link.view().addSDFileRow(name);
}

void ReplyDispatcher::openFailedStep()
{
    m_link.showMessage(
        QStringLiteral("File selection failed!  Please go back and click Refresh and try again."));
}

void ReplyDispatcher::temperatureReport()
{
    auto degrees = [](const QString& match) { return platform::toInt32(platform::readNumber(match)); };

    if (!m_line.contains(QLatin1Char('/'))) {
        // The heating-wait form "T:205.0 E:0 B:60.0" carries no targets.
        const QStringList m = firstMatches(patterns().temperature, m_line, 2);
        if (m.size() >= 1)
            Globals::setT0Current(degrees(m[0]));
        if (m.size() >= 2)
            Globals::setBedCurrent(degrees(m[1]));
        return;
    }

    // "T:c /s B:c /s T0:c /s [T1:c /s]": the leading "T:" pair repeats the
    // active extruder and is skipped. The extruder's current value goes in
    // before its target, so the print gate still judges by the target of
    // the previous report.
    const QStringList m = firstMatches(patterns().temperature, m_line, 8);
    if (m.size() >= 5)
        Globals::setT0Current(degrees(m[4]));
    if (m.size() >= 6)
        Globals::setT0Set(degrees(m[5]));
    if (m.size() >= 3)
        Globals::setBedCurrent(degrees(m[2]));
    if (m.size() >= 4)
        Globals::setBedSet(degrees(m[3]));
    if (m.size() >= 7)
        Globals::setT1Current(degrees(m[6]));
    if (m.size() >= 8)
        Globals::setT1Set(degrees(m[7]));
}

void ReplyDispatcher::positionReport()
{
    const QStringList m = firstMatches(patterns().position, m_line, 4);
    if (m.size() >= 1)
        Globals::setXPosition(platform::readNumber(m[0]));
    if (m.size() >= 2)
        Globals::setYPosition(platform::readNumber(m[1]));
    if (m.size() >= 3)
        Globals::setZPosition(platform::readNumber(m[2]));
    if (m.size() >= 4)
        Globals::setEPosition(platform::readNumber(m[3]));
}

void ReplyDispatcher::zOffsetReport()
{
    const QRegularExpressionMatch match = patterns().zOffset.match(m_line);
    if (!match.hasMatch())
        return;
    Globals::OldZOffset = platform::readNumber(QStringView(match.capturedView(0)).mid(1));
    ++Globals::ZOffsetReportCount;
    platform::debugLog(QStringLiteral("Old Z Offset: ") + platform::numberText(Globals::OldZOffset));
}

void ReplyDispatcher::progressReport()
{
    const double printedBefore = Globals::SDPrintState();
    const double sizeBefore = Globals::SDPrintSize();
    const QStringList m = firstMatches(patterns().progress, m_line, 2);
    bool countsKnown = true;
    if (m.size() >= 1) {
        const double printed = platform::readNumber(m[0]);
        countsKnown = countsKnown && fitsInt32(printed);
        Globals::setSDPrintState(printed);
    }
    if (m.size() >= 2) {
        const double size = platform::readNumber(m[1]);
        countsKnown = countsKnown && fitsInt32(size);
        Globals::setSDPrintSize(size);
    }

    // A count the stored values cannot hold says nothing about the progress:
    // the bar shows 0 and the print is not taken for finished.
    if (!countsKnown) {
        Globals::setSDPrintPercent(0.0);
        return;
    }
    Globals::setSDPrintPercent(Globals::SDPrintState() / Globals::SDPrintSize() * 100);

    // Firmware reports the last blocks of a file late or not at all, so the
    // print counts as ended within 100 bytes of its end; but a file smaller
    // than that has not ended before a byte of it is printed.
    const double printed = Globals::SDPrintState();
    const double size = Globals::SDPrintSize();
    if (size != 0 && printed > 0 && printed >= size - 100) {
        if (Globals::flagPrinting)
            printEnd();
        return;
    }

    // A file that moves on between two reports is being printed, whoever
    // started it and whatever the connection steps set since (a printer
    // that did not reset when its cable came back prints on). A file that
    // is only selected, paused or cancelled reports the same count again.
    if (size > 0 && size == sizeBefore && printed > printedBefore)
        Globals::flagPrinting = true;
}

void ReplyDispatcher::printEnd()
{
    m_link.view().setItemVisible(Item::PrintUI1, false);
    m_link.view().setItemVisible(Item::PrintUI2, false);
    m_link.view().selectMainTab(1);
    m_link.view().setItemVisible(Item::PrintContainer1, true);
    Globals::flagPrinting = false;
    Globals::MonitorSD = false;
}

void ReplyDispatcher::echoAndLog(const QByteArray& bytes)
{
    // Bare acknowledgements and line ends would drown the terminal and the
    // log.
    if (bytes.size() < 4)
        return;
    if (Globals::commWindowVisible)
        m_link.view().appendToTerminal(m_line + QLatin1Char('\n'));
    Globals::prepLog(QStringLiteral("Received: ") + m_line);
}
