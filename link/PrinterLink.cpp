#include "link/PrinterLink.h"

#include "link/Globals.h"
#include "platform/MessageBox.h"

namespace {
// Until the main window installs itself, the link shows nothing.
class NullView final : public LinkView {
public:
    void setItemText(Item, const QString&) override { }
    void setItemEnabled(Item, bool) override { }
    // Nothing is stored, so this stays false even after setItemEnabled(item, true).
    bool isItemEnabled(Item) const override { return false; }
    void setItemVisible(Item, bool) override { }
    void setItemTextColor(Item, unsigned) override { }
    void setItemBarValue(Item, int) override { }
    void invalidateMainWindow() override { }
    void invalidatePrintProgressPage() override { }
    void refreshStatusIndicator() override { }
    void refreshAndCloseConnectionWindow() override { }
    void resetOneScreen() override { }
    void selectMainTab(int) override { }
    void refreshTemperatureDisplay(Display) override { }
    void updateAllTemperatureWidgets() override { }
    void clearSDFileList() override { }
    void addSDFileRow(const QString&) override { }
    int sdFileRowCount() const override { return 0; }
    void appendToTerminal(const QString&) override { }
};

NullView& nullView()
{
    static NullView view;
    return view;
}
} // namespace

PrinterLink& PrinterLink::instance()
{
    // Allocated once and never deleted, so its destructor does not run during program exit.
    static PrinterLink* link = new PrinterLink;
    return *link;
}

PrinterLink::PrinterLink()
{
    applyDesignSettings();
    connect(&m_serial, &SerialPort::dataAvailable, this, [] { Globals::Serial1_DataAvailable(); });
    connect(&m_serial, &SerialPort::deviceLost, this, [] { Globals::Serial1_DeviceLost(); });
    connect(&m_monitorTimer, &platform::Timer::action, this, [] { Globals::MonitorTimer_Action(); });
    connect(&m_timeoutTimer, &platform::Timer::action, this, [] { Globals::TimeoutTimer_Action(); });
    connect(&m_autoConnectionTimer, &platform::Timer::action, this,
        [] { Globals::AutoConnectionTimer_Action(); });
}

LinkView& PrinterLink::view() const
{
    return m_view ? *m_view : nullView();
}

void PrinterLink::setView(LinkView* view)
{
    // Only the pointer is kept: a view must be replaced before it is destroyed, and null brings
    // the empty view back.
    m_view = view;
}

void PrinterLink::showMessage(const QString& text)
{
    m_timeoutTimer.pause();
    platform::showMessage(text);
    m_timeoutTimer.resume();
}

void PrinterLink::resetForTest()
{
    applyDesignSettings();
}

void PrinterLink::applyDesignSettings()
{
    m_serial.close();
    m_serial.setDTR(false);
    m_serial.setBaudRate(Globals::PrinterBaudRate);
    for (platform::Timer* timer : { &m_monitorTimer, &m_timeoutTimer, &m_autoConnectionTimer }) {
        timer->setMode(platform::Timer::Mode::Off);
        timer->setEnabled(true);
    }
    m_monitorTimer.setPeriod(Globals::PollFirstTickMilliseconds);
    m_timeoutTimer.setPeriod(Globals::ManualConnectionWaitMilliseconds);
    m_autoConnectionTimer.setPeriod(Globals::ScanRestPeriodMilliseconds);
}
