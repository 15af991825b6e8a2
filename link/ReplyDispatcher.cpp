#include "link/ReplyDispatcher.h"

#include "link/Globals.h"
#include "link/LinkTexts.h"
#include "link/PrinterLink.h"
#include "link/ReplyFields.h"
#include "link/SDFileName.h"
#include "platform/DebugLog.h"
#include "platform/Numbers.h"

namespace {

using Item = LinkView::Item;
using Mode = platform::Timer::Mode;

// Hands a field the line holds to its setter; a field the line lacks leaves
// the value as it was.
template <typename T> void applyField(const std::optional<T>& field, void (*setter)(T))
{
    if (field)
        setter(*field);
}

// What a USB serial board may put on the line around a word as it resets:
// white space, NUL and other control bytes, and 8-bit noise.
bool isLineNoise(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return value <= 0x20 || value >= 0x7F;
}

// The printer's boot line: the word "start" and nothing else but the noise
// around it. Other lines may hold the word ("echo:Print started", "File
// opened: START.GCO") while the printer runs on, and taking them for a
// reboot would drop the guard of a running print.
bool isBootLine(QByteArrayView folded)
{
    while (!folded.isEmpty() && isLineNoise(folded.front()))
        folded = folded.sliced(1);
    while (!folded.isEmpty() && isLineNoise(folded.back()))
        folded.chop(1);
    return folded == "start";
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
    m_bootLine = false;

    // A "start" line in the middle of a file listing is not taken for the
    // printer rebooting.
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
    settleReplyDeadline();
}

void ReplyDispatcher::settleReplyDeadline()
{
    platform::Timer& deadline = m_link.TimeoutTimer();
    // An acknowledgement answers what the deadline waits for, and the boot
    // line starts a printer that owes nothing.
    if (isAcknowledgement() || m_bootLine) {
        deadline.setMode(Mode::Off);
        return;
    }
    // Any other line shows the printer alive, but what it was asked is still
    // unanswered (a firmware heating before a print talks on for minutes,
    // then may halt for good): the deadline runs afresh from this line.
    if (deadline.mode() != Mode::Off)
        deadline.setMode(deadline.mode());
}

bool ReplyDispatcher::has(const char* marker) const
{
    return m_folded.contains(marker);
}

void ReplyDispatcher::connectionStep()
{
    if (!isBootLine(m_folded))
        return;
    m_bootLine = true;
    m_link.TimeoutTimer().setMode(Mode::Off);
    m_link.AutoConnectionTimer().setMode(Mode::Off);
    m_link.MonitorTimer().setMode(Mode::Multiple);
    Globals::setFlagCommPortReady(true);
}

bool ReplyDispatcher::isAcknowledgement() const
{
    // "SD card ok" and its kin answer no poll query.
    return has("ok") && !has("sd");
}

void ReplyDispatcher::acknowledgementStep()
{
    if (!isAcknowledgement())
        return;
    // Only the answer to a line begins with "ok" ("ok", "ok T:..."); other
    // lines may hold the letters ("echo:bookmark", a file named HOOK.GCO)
    // and still switch the poll on, but they answer nothing.
    if (m_folded.startsWith("ok"))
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
            m_link.view().addSDFileRow(LinkTexts::noFilesRow);
            m_link.view().addSDFileRow(LinkTexts::insertCardRow);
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
                                 .arg(platform::numberText(maxListedFiles)));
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
    // The extruder's current value goes in before its target, so the print
    // gate still judges by the target of the previous report.
    const ReplyFields::Temperatures t = ReplyFields::temperatures(m_line);
    applyField(t.t0Current, Globals::setT0Current);
    applyField(t.t0Set, Globals::setT0Set);
    applyField(t.bedCurrent, Globals::setBedCurrent);
    applyField(t.bedSet, Globals::setBedSet);
    applyField(t.t1Current, Globals::setT1Current);
    applyField(t.t1Set, Globals::setT1Set);
}

void ReplyDispatcher::positionReport()
{
    const ReplyFields::Position p = ReplyFields::position(m_line);
    applyField(p.x, Globals::setXPosition);
    applyField(p.y, Globals::setYPosition);
    applyField(p.z, Globals::setZPosition);
    applyField(p.e, Globals::setEPosition);
}

void ReplyDispatcher::zOffsetReport()
{
    const std::optional<double> offset = ReplyFields::zOffset(m_line);
    if (!offset)
        return;
    Globals::OldZOffset = *offset;
    ++Globals::ZOffsetReportCount;
    platform::debugLog(QStringLiteral("Old Z Offset: ") + platform::numberText(Globals::OldZOffset));
}

void ReplyDispatcher::progressReport()
{
    const ReplyFields::Progress counts = ReplyFields::progress(m_line);
    applyField(counts.printed, Globals::setSDPrintState);
    applyField(counts.size, Globals::setSDPrintSize);

    // A count the stored values cannot hold says nothing about the progress:
    // the bar shows 0 and the print is not taken for finished.
    if (!counts.countsFit) {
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

    // A file read past its start and not at its end is being printed,
    // whoever started it and whatever the connection steps set since (a
    // printer that did not reset when its cable came back prints on, or
    // still heats for the print's first lines and repeats its count). A file
    // only selected reports "0/N". A print this program stopped repeats its
    // count, or shows what the printer read before the stop, until the next
    // "Print Now".
    if (size > 0 && printed > 0 && !Globals::printStoppedSincePrintNow)
        Globals::flagPrinting = true;
}

void ReplyDispatcher::printEnd()
{
    m_link.view().setItemVisible(Item::FileChooser, false);
    m_link.view().setItemVisible(Item::PrintProgressPage, false);
    m_link.view().selectMainTab(1);
    m_link.view().setItemVisible(Item::FinishedPrintPage, true);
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
