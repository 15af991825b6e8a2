#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "platform/DebugLog.h"
#include "platform/Numbers.h"
#include "platform/SerialPortList.h"

namespace Globals {

namespace {

// The printer's USB interface is listed as usbmodem… or usbserial-… on
// macOS. Linux names a USB modem-class device (the same printer) ttyACM…
// and a USB serial converter ttyUSB….
bool mayBeThePrinter(const QString& name)
{
    return name.contains(QLatin1String("USB"), Qt::CaseInsensitive)
        || name.contains(QLatin1String("modem"), Qt::CaseInsensitive)
#ifdef Q_OS_LINUX
        || name.contains(QLatin1String("ACM"), Qt::CaseInsensitive)
#endif
        ;
}

// A listing cut off before its "End file list" (cable pulled, printer reset)
// ends with the port it came on; while it runs, "start" does not count as
// the printer booting, so a listing left running would refuse every later
// connection.
void endFileListing()
{
    ReceivingFiles = false;
}

void runConnectionSteps()
{
    PrinterLink& link = PrinterLink::instance();

    link.view().setItemText(LinkView::Item::StatusLabel, QStringLiteral("Tarvo connected"));
    link.view().refreshAndCloseConnectionWindow();
    link.MonitorTimer().setMode(platform::Timer::Mode::Multiple);
    link.view().refreshStatusIndicator();

    // A printer that goes quiet right after its start-up line is caught as
    // well; the reply parser cancels this once it has handled that line.
    platform::Timer& timeout = link.TimeoutTimer();
    timeout.setPeriod(ConnectionReplyTimeoutMilliseconds);
    timeout.setEnabled(true);
    timeout.setMode(platform::Timer::Mode::Single);

    if (PortConnected < 0) {
        link.showMessage(QStringLiteral("Connected!"));
    } else {
        // Names the port that is open now, which a manual connection after
        // a scan may have changed.
        link.showMessage(
            QStringLiteral("Connected to Port: ") + link.Serial1().portName() + QStringLiteral(" !"));
        link.AutoConnectionTimer().setMode(platform::Timer::Mode::Off);
    }
    // The box ran a nested event loop, in which the link may have been lost
    // (the device vanished, File > Disconnect): what that disconnection left
    // on screen stands.
    if (!mflagCommPortReady)
        return;

    // The view is fetched again: the message box ran a nested event loop.
    // A printer that has just started (after a restart on the open port as
    // well) is homed nowhere, so the one-screen procedure starts again; its
    // reset opens Next, which waits for the owner to close the message.
    link.view().resetOneScreen();
    link.view().setItemEnabled(LinkView::Item::NextButton, true);
    // A printer that did not reset prints on: its next progress report
    // raises the guard again.
    flagPrinting = false;
    link.view().refreshStatusIndicator();
}

void runDisconnectionSteps()
{
    PrinterLink& link = PrinterLink::instance();
    LinkView& view = link.view();

    view.setItemText(LinkView::Item::StatusLabel, QStringLiteral("Tarvo not yet connected."));
    link.MonitorTimer().setMode(platform::Timer::Mode::Off);
    link.MonitorTimer().setPeriod(PollFirstTickMilliseconds);
    lastUpdateSent = 0;
    link.TimeoutTimer().setMode(platform::Timer::Mode::Off);
    link.TimeoutTimer().setPeriod(ManualConnectionWaitMilliseconds);
    link.Serial1().close();
    endFileListing();
    view.refreshStatusIndicator();
    link.Serial1().setDTR(false);
    // Runs while the flag is already False, so the reset sends nothing.
    view.resetOneScreen();
    view.refreshStatusIndicator();
}

} // namespace

bool flagCommPortReady()
{
    return mflagCommPortReady;
}

void setFlagCommPortReady(bool ready)
{
    mflagCommPortReady = ready;
    // A printer that has just started writes no file, and one that is gone
    // is sent nothing more.
    SDFileWriteOpen = false;
    if (ready) {
        ++ConnectionCount;
        runConnectionSteps();
    } else {
        runDisconnectionSteps();
    }
}

void autoConnect()
{
    PrinterLink& link = PrinterLink::instance();
    // A manual attempt still waiting for "start" is given up: its port is
    // closed and its time-out must not drop a port the scan opens.
    if (!flagCommPortReady() && link.Serial1().isOpen()) {
        link.Serial1().close();
        link.TimeoutTimer().setMode(platform::Timer::Mode::Off);
    }
    PortBeingTried = 0;
    NumberOfPorts = int(platform::serialPorts().size()) - 1;
    attemptConnection();
}

void attemptConnection()
{
    PrinterLink& link = PrinterLink::instance();
    SerialPort& port = link.Serial1();
    // Read afresh: ports may have gone since the scan counted them.
    const QList<platform::SerialPortEntry> ports = platform::serialPorts();

    // Ports that are skipped or fail to open are passed over at once; the
    // scan only waits on a port that opened.
    for (;;) {
        if (NumberOfPorts < 0 || NumberOfPorts < PortBeingTried || PortBeingTried < 0
            || PortBeingTried >= ports.size()) {
            link.showMessage(
                QStringLiteral("No ports available, or all ports tried - please try a manual connection."));
            return;
        }
        const platform::SerialPortEntry entry = ports.at(PortBeingTried);
        if (mayBeThePrinter(entry.name)) {
            port.setDTR(true);
            port.setPort(entry.name, entry.systemLocation);
            port.setBaudRate(PrinterBaudRate);
            platform::debugLog(platform::numberText(PortBeingTried) + QStringLiteral(" - portbeingtried"));
            platform::debugLog(entry.name);
            endFileListing();
            if (port.open()) {
                // The printer answers with its start-up line when the port
                // opens; this is how long it is given.
                link.AutoConnectionTimer().setMode(platform::Timer::Mode::Single);
                link.AutoConnectionTimer().setPeriod(ScanPortWaitMilliseconds);
                PortConnected = PortBeingTried;
                ++PortBeingTried;
                return;
            }
        }
        ++PortBeingTried;
        port.setDTR(false);
    }
}

void connectToPort(int index, bool logIndex)
{
    if (index < 0)
        return;
    PrinterLink& link = PrinterLink::instance();
    SerialPort& port = link.Serial1();
    const QList<platform::SerialPortEntry> ports = platform::serialPorts();
    // The list on screen may be older than the system's: a device unplugged
    // since then leaves a row with no port behind it.
    const bool listed = index < ports.size();

    // A scan waiting on another port ends here; opening closes that port, as
    // it closes a manual attempt still waiting for "start".
    link.AutoConnectionTimer().setMode(platform::Timer::Mode::Off);

    port.setDTR(true);
    if (listed)
        port.setPort(ports.at(index).name, ports.at(index).systemLocation);
    if (logIndex)
        platform::debugLog(platform::numberText(index));
    port.setBaudRate(PrinterBaudRate);
    endFileListing();
    if (!listed || !port.open()) {
        const int code = listed ? port.lastErrorCode() : int(QSerialPort::DeviceNotFoundError);
        link.showMessage(QStringLiteral("Couldn't open the device: ") + platform::numberText(code));
        setFlagCommPortReady(false);
        port.setDTR(false);
        return;
    }
    link.TimeoutTimer().setMode(platform::Timer::Mode::Single);
    link.TimeoutTimer().setPeriod(ManualConnectionWaitMilliseconds);
}

void disconnectPort()
{
    if (!flagCommPortReady())
        return;
    PrinterLink& link = PrinterLink::instance();
    link.Serial1().close();
    setFlagCommPortReady(false);
    link.Serial1().setDTR(false);
    link.view().resetOneScreen();
}

void Serial1_DeviceLost()
{
    PrinterLink& link = PrinterLink::instance();
    // A port still waiting for its start-up line is only closed, so that
    // the dead line is read no more; the scan's timer or the reply time-out
    // gives it up as it would a silent one.
    if (!flagCommPortReady()) {
        link.Serial1().close();
        return;
    }
    platform::debugLog(platform::numberText(link.Serial1().lastErrorCode()));
    setFlagCommPortReady(false);
    link.view().refreshStatusIndicator();
    link.showMessage(QStringLiteral("Connection Failed - Write Error!"));
}

void AutoConnectionTimer_Action()
{
    platform::debugLog(QStringLiteral("AutoConnectionTimer Fired!"));
    setFlagCommPortReady(false);
    PrinterLink::instance().Serial1().setDTR(false);
    attemptConnection();
}

void TimeoutTimer_Action()
{
    PrinterLink& link = PrinterLink::instance();
    link.view().refreshStatusIndicator();
    setFlagCommPortReady(false);
    link.showMessage(QStringLiteral("Connection Failed - Timeout!"));
    platform::debugLog(QStringLiteral("TimeoutTimer Fired!"));
}

bool Disconnect_Action()
{
    PrinterLink& link = PrinterLink::instance();
    // A scan waiting on a port would open the next one when its time runs
    // out; whoever chose Disconnect wants no printer.
    link.AutoConnectionTimer().setMode(platform::Timer::Mode::Off);
    link.Serial1().close();
    setFlagCommPortReady(false);
    link.Serial1().setDTR(false);
    link.view().resetOneScreen();
    // The reset enabled Next; with no printer there is nothing to go on to.
    link.view().setItemEnabled(LinkView::Item::NextButton, false);
    return true;
}

} // namespace Globals
