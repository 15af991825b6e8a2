/*
 * Clicks through the USB connection page and compares what the page and the printer link do with
 * literal expectations, with simulated serial devices behind the ports. Each test gets a fresh
 * fixture, view and page host; the view passes the link's Next button on to the recording shell
 * that the page uses too, so f->shell.calls is one ordered log of Next changes and messages. A
 * scan is steered by overriding the port list before the click, and its timeout is set off by
 * firing the link's timer by hand. Teardown has a fixed order, because the view and the fixture
 * refer to each other.
 */
#include "pages/getstarted/ContainerControl32.h"
#include "sim/SimulatedPrinter.h"
#include "support/DesignRow.h"
#include "support/LinkTestSupport.h"
#include "support/PageFixture.h"
#include "support/PageHost.h"
#include "support/PictureCheck.h"
#include "support/QuarteredPicture.h"
#include "support/ReplyTimeoutWatch.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/shell/ShellState.h"

#include <QCoreApplication>
#include <QTest>
#include <memory>

using Mode = platform::Timer::Mode;
using Item = LinkView::Item;

namespace {

// One text serves two endings of a scan: no listed port could be opened, and the last open port
// stayed silent until its timeout.
const QString scanOver
    = QStringLiteral("No ports available, or all ports tried - please try a manual connection.");
const QString alreadyConnected = QStringLiteral("It looks like we are already connected.");
// The port's lock file is named after the device, so two test programs
// running at once must not share the name.
const QString missingDevice
    = QStringLiteral("/nonexistent/tarvo-test-port-%1").arg(QCoreApplication::applicationPid());

// One Next button for the page and the link, as on the main window: what
// the link enables goes through the recording shell, so that the shell's
// calls hold every change of Next in order.
class OneNextView : public RecordingView {
public:
    explicit OneNextView(RecordingShell& shell)
        : m_shell(shell)
    {
    }

    // The base class still records every item, Next included, so view->calls stays complete. Next
    // is then passed on, which puts the link's change into shell.calls behind whatever the page
    // did before it.
    void setItemEnabled(Item item, bool on) override
    {
        RecordingView::setItemEnabled(item, on);
        if (item == Item::NextButton)
            m_shell.setNextEnabled(on);
    }
    // Next is read from the shell because the page switches it there without going through this
    // view, so the value held by the base class can be out of date.
    bool isItemEnabled(Item item) const override
    {
        return item == Item::NextButton ? m_shell.nextEnabled : RecordingView::isItemEnabled(item);
    }

private:
    // Not owned. The shell belongs to the PageFixture, so the view has to be destroyed before the
    // fixture is.
    RecordingShell& m_shell;
};

} // namespace

// The USB connection page on its own, with the printer link against
// simulated printers reached through port names holding "USB": the
// automatic scan and the connection window, and Next held back meanwhile.
class TestConnectionPage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every test function and around every data row, so
    // no row sees the state of the one before.
    void init();
    void cleanup();

    void controlsStandAsDesigned_data();
    void controlsStandAsDesigned();
    void textsAreTheDesignTexts();
    void eachPageShowsItsOwnHint_data();
    void eachPageShowsItsOwnHint();
    void hintsLeaveTheButtonsClickable();

    void automaticConnectionConnectsToTheAnsweringPrinter();
    void automaticConnectionGivesUpASilentPrinter();
    void automaticConnectionWithoutPortsKeepsNextDisabled();
    void automaticConnectionAgainStartsOverFromTheFirstPort();
    void automaticConnectionWhileConnectedOnlySaysSo();
    void alreadyConnectedMessageHoldsTheReplyTimeout();

    void manualConnectionShowsTheWindowWithNextDisabled();
    void manualConnectionFailingInTheWindowEnablesNext();
    void manualConnectionWhileConnectedDoesNothing();

    void picturesShowTheirPartStretched_data();
    void picturesShowTheirPartStretched();
    void missingPicturesDrawNothing();

private:
    // Connects the link through the page's own scan and forgets what that
    // recorded.
    void connectFirst();

    // These live as long as the test object, which spans all tests, so cleanup() resets them by
    // hand in the order their references allow.
    std::unique_ptr<PageFixture> f;
    std::unique_ptr<OneNextView> view;
    std::unique_ptr<PageHost<ContainerControl32>> host;
    // Tests keep the reference that add() returns, and one holds it across a second add(), so
    // adding a printer must not move the earlier ones.
    SimulatedPrinters printers;
};

// Builds in order of dependence: the fixture, the view that needs its shell, then the page, which
// opens once the link has its view. Next is switched on through the field and not through
// setNextEnabled(), so the call log starts empty, as several tests require.
void TestConnectionPage::init()
{
    f = std::make_unique<PageFixture>();
    view = std::make_unique<OneNextView>(f->shell);
    f->link().setView(view.get());
    host = std::make_unique<PageHost<ContainerControl32>>();
    // When a check in init() fails, Qt Test skips the test function, so no test runs on a page
    // that did not open.
    QVERIFY(host->open());
    // Next is enabled on arrival: the user came with Next or with Back.
    f->shell.nextEnabled = true;
    // Messages go into the shell's log as well, which is what lets a test tell whether a message
    // came before or after a change of Next.
    f->recorder.onMessage = [this](const QString& text) { f->shell.calls.append("message " + text); };
}

void TestConnectionPage::cleanup()
{
    // The page goes while the view, the link and the shell it works with are all still there.
    host.reset();
    // The view leans on the fixture's shell: it goes first.
    f->link().setView(&f->view);
    // The link has been handed back to the fixture's own view by now, so it holds no pointer to
    // the object destroyed here.
    view.reset();
    f.reset();
    // The simulated devices outlast the page, the view and the fixture, so a port that a test left
    // open still has its other end during the teardown.
    printers.clear();
}

// Leaves the link connected with Next enabled. QVERIFY returns from this helper only, so after a
// failed wait the calling test still goes on to its own checks.
void TestConnectionPage::connectFirst()
{
    SimulatedPrinter& sim = printers.add(true);
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { "ttyUSB-sim", sim.path() } });
    QTest::mouseClick(host->page->AutoConnectButton(), Qt::LeftButton);
    QVERIFY(awaitStart());
    // The recorder, the view, the shell and the printer each keep a log of their own, and all four
    // are emptied so that a test compares only what follows. Clearing the recorder has to leave
    // onMessage in place: later checks still expect messages in shell.calls.
    f->recorder.clear();
    view->calls.clear();
    f->shell.calls.clear();
    sim.clearReceived();
}

// The row names double as keys: the test looks its widget up by the current data tag, so a renamed
// row must be renamed there too.
void TestConnectionPage::controlsStandAsDesigned_data()
{
    QTest::addColumn<DesignRow>("design");
    QTest::addColumn<int>("panelPage"); // -1: on the page itself
    // The shared bases are const, so each call in a chain gives a new row and leaves the base as
    // it was for the rows that follow.
    const DesignRow control = DesignRow().enabled().bold(false).scaleable().ownVisible();
    const DesignRow text = control.horizontalAlignment(Qt::AlignLeft).textColor(QColor(0, 0, 0)).plainText();
    const DesignRow button = control.defaultButton(false).autoDefault(false);
    // clang-format off
    QTest::newRow("ConnectionButton") << button.at(QRect(20, 360, 150, 20)).opaque(false) << -1;
    QTest::newRow("Label2") << text.at(QRect(20, 20, 470, 20)).opaque().multiLine(false) << -1;
    QTest::newRow("USB1Canvas") << control.at(QRect(20, 52, 225, 110)).opaque(false) << -1;
    QTest::newRow("USB2Canvas") << control.at(QRect(265, 52, 225, 110)).opaque(false) << -1;
    QTest::newRow("Label1") << text.at(QRect(20, 174, 470, 59)).opaque(false).multiLine() << -1;
    QTest::newRow("PagePanel1") << control.at(QRect(20, 245, 470, 103)).opaque(false) << -1;
    // The 122 pixel hints end at y = 245 + 122 = 367, past the panel's own bottom at 245 + 103 =
    // 348 and past the top of ConnectionButton at 360. The Mac hint ends at 245 + 95 = 340 and
    // stays inside the panel.
    QTest::newRow("ConnectLabelLinux") << text.at(QRect(20, 245, 470, 122)).opaque(false).multiLine() << 1;
    QTest::newRow("ConnectLabelWindows") << text.at(QRect(20, 245, 470, 122)).opaque(false).multiLine() << 2;
    QTest::newRow("ConnectLabelMac") << text.at(QRect(20, 245, 470, 95)).opaque(false).multiLine() << 3;
    QTest::newRow("ConnectLabelGeneric") << text.at(QRect(20, 245, 470, 122)).opaque(false).multiLine() << 0;
    QTest::newRow("AutoConnectButton") << button.at(QRect(340, 359, 150, 22)).opaque(false) << -1;
    // clang-format on
}

void TestConnectionPage::controlsStandAsDesigned()
{
    QFETCH(DesignRow, design);
    QFETCH(int, panelPage);
    // Creating and opening the page must not touch Next or open a window, so the log is checked
    // before anything else.
    QCOMPARE(f->shell.calls, QStringList());
    ContainerControl32& page = *host->page;
    const QHash<QString, QWidget*> controls {
        { "ConnectionButton", page.ConnectionButton() },
        { "Label2", page.Label2() },
        { "USB1Canvas", page.USB1Canvas() },
        { "USB2Canvas", page.USB2Canvas() },
        { "Label1", page.Label1() },
        { "PagePanel1", page.PagePanel1() },
        { "ConnectLabelLinux", page.ConnectLabelLinux() },
        { "ConnectLabelWindows", page.ConnectLabelWindows() },
        { "ConnectLabelMac", page.ConnectLabelMac() },
        { "ConnectLabelGeneric", page.ConnectLabelGeneric() },
        { "AutoConnectButton", page.AutoConnectButton() },
    };
    // value() gives a null pointer for a tag that has no entry, so a row without its widget fails
    // at the next check instead of crashing.
    QWidget* widget = controls.value(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    // This holds for the hints too: they are children of the page, not of PagePanel1. The panel is
    // only their host and decides when they show.
    QCOMPARE(widget->parentWidget(), &page);
    VERIFY_DESIGN(widget, panelPage < 0 ? design.noHost() : design.host(page.PagePanel1(), panelPage));
}

void TestConnectionPage::textsAreTheDesignTexts()
{
    ContainerControl32& page = *host->page;
    // The common ending of all four hints, starting with a blank line. The comparisons are exact,
    // so the double spaces between sentences count.
    const QString fans = QStringLiteral(
        "\n\nOnce connected, two fans on the printer will turn on and run for several seconds, then turn off "
        "- this is normal.  They will turn back on when the hotend goes above 50 °C.");
    QCOMPARE(page.ConnectionButton()->text(), QStringLiteral("Manual Connection"));
    QCOMPARE(page.AutoConnectButton()->text(), QStringLiteral("Automatic Connection"));
    QCOMPARE(page.Label2()->text(),
        QStringLiteral("C.  After connecting the USB cable to your Tarvo, plug the other end into your "
                       "computer."));
    QCOMPARE(page.Label1()->text(),
        QStringLiteral("D.  Click \"Automatic Connection\" below to automatically connect to your Tarvo.  If "
                       "the Automatic Connection fails, or you wish to choose which printer to connect to, "
                       "click \"Manual Connection\" and use the instructions below."));
    QCOMPARE(page.ConnectLabelGeneric()->text(),
        QStringLiteral("Select the COM port that has been assigned to your Tarvo - on Windows, this will "
                       "usually be COM3, on Mac it will look something like \"/dev/tty/cu.modem621\", and on "
                       "Linux it will look something like \"/dev/tty/ACM0\" or \"/dev/tty/USB0\". Click "
                       "\"Connect\" once the correct COM port has been selected.")
            + fans);
    QCOMPARE(page.ConnectLabelLinux()->text(),
        QStringLiteral("Select the communication port/device ID that has been assigned to your Tarvo - for "
                       "Linux users, this will look something like \"/dev/ttyACM0\" or \"/dev/ttyUSB0\".  "
                       "Click \"Connect\" once the correct communication port has been selected.")
            + fans);
    QCOMPARE(page.ConnectLabelWindows()->text(),
        QStringLiteral(
            "Select the COM port that has been assigned to your Tarvo - for Windows users, this "
            "will usually be COM3.  Click \"Connect\" once the correct COM port has been selected.")
            + fans);
    QCOMPARE(page.ConnectLabelMac()->text(),
        QStringLiteral("Select the communication port that has been assigned to your Tarvo - for Mac users, "
                       "this will look something like \"/dev/cu.usbmodem621\".  Click \"Connect\" once the "
                       "correct COM port has been selected.")
            + fans);
}

// A value of -1 leaves the panel alone and tests what it shows when it is new.
void TestConnectionPage::eachPageShowsItsOwnHint_data()
{
    QTest::addColumn<int>("panelPage");
    QTest::addColumn<QString>("shown");
    QTest::newRow("at creation: any system") << -1 << "ConnectLabelGeneric";
    QTest::newRow("page 0: any system") << 0 << "ConnectLabelGeneric";
    QTest::newRow("page 1: Linux") << 1 << "ConnectLabelLinux";
    QTest::newRow("page 2: Windows") << 2 << "ConnectLabelWindows";
    QTest::newRow("page 3: macOS") << 3 << "ConnectLabelMac";
}

void TestConnectionPage::eachPageShowsItsOwnHint()
{
    QFETCH(int, panelPage);
    QFETCH(QString, shown);
    ContainerControl32& page = *host->page;
    QCOMPARE(page.PagePanel1()->pageCount(), 4);
    QCOMPARE(page.PagePanel1()->value(), 0);
    if (panelPage >= 0) {
        // Goes to another page first so that the next call is a real change. For page 0 the panel
        // runs 0, 3, 0; without the detour setValue(0) would change nothing and the row would
        // repeat the one before it. Page 3 goes by way of 2.
        page.PagePanel1()->setValue(panelPage == 3 ? 2 : 3);
        page.PagePanel1()->setValue(panelPage);
    }
    const QList<ScaleableLabel*> hints { page.ConnectLabelGeneric(), page.ConnectLabelLinux(),
        page.ConnectLabelWindows(), page.ConnectLabelMac() };
    const QStringList names { "ConnectLabelGeneric", "ConnectLabelLinux", "ConnectLabelWindows",
        "ConnectLabelMac" };
    // The two lists run in parallel. Every hint is compared, so the test also fails when a second
    // hint stays visible beside the right one.
    for (int i = 0; i < hints.size(); ++i)
        QCOMPARE(hints.at(i)->isVisible(), names.at(i) == shown);
    QVERIFY(page.ConnectionButton()->isVisible());
    QVERIFY(page.AutoConnectButton()->isVisible());
    QVERIFY(page.Label1()->isVisible() && page.Label2()->isVisible());
    QVERIFY(page.USB1Canvas()->isVisible() && page.USB2Canvas()->isVisible());
    // Turning the panel's pages is display only and must leave Next alone.
    QCOMPARE(f->shell.calls, QStringList());
}

// The Linux hint reaches 7 pixels down over "Manual Connection".
void TestConnectionPage::hintsLeaveTheButtonsClickable()
{
    ContainerControl32& page = *host->page;
    page.PagePanel1()->setValue(1);
    QVERIFY(page.ConnectLabelLinux()->isVisible());
    // The point (75, 2) in the button is (95, 362) on the page: the middle of its 150 pixels, 2
    // below its top at 360. The hint covers y 245 to 366, so both widgets contain it.
    const QPoint topOfButton = page.ConnectionButton()->geometry().topLeft() + QPoint(75, 2);
    QVERIFY(page.ConnectLabelLinux()->geometry().contains(topOfButton));
    // childAt() finds the widget a real mouse press would reach. The click further down is
    // delivered straight to the button whatever covers it, so this check is the one that proves
    // the stacking.
    QCOMPARE(page.childAt(topOfButton), page.ConnectionButton());

    // A precondition: while a printer is connected the button does nothing, and the click below
    // would prove nothing.
    QVERIFY(!Globals::flagCommPortReady());
    QTest::mouseClick(page.ConnectionButton(), Qt::LeftButton, {}, QPoint(75, 2));
    QCOMPARE(f->shell.calls, (QStringList { "setNextEnabled false", "showConnectionWindow" }));
}

// The first entry, ttyS0, has no "USB" in its name; right after the click the open port is already
// the second entry. The test checks the waiting state first and the connected state after
// awaitStart().
void TestConnectionPage::automaticConnectionConnectsToTheAnsweringPrinter()
{
    SimulatedPrinter& sim = printers.add(true);
    platform::setSerialPortsOverride(
        QList<platform::SerialPortEntry> { { "ttyS0", missingDevice }, { "ttyUSB-sim", sim.path() } });

    QTest::mouseClick(host->page->AutoConnectButton(), Qt::LeftButton);

    // The scan waits for the printer with Next held back.
    QCOMPARE(f->shell.calls, QStringList { "setNextEnabled false" });
    QVERIFY(!f->shell.nextEnabled);
    QVERIFY(f->link().Serial1().isOpen());
    QCOMPARE(f->link().Serial1().systemLocation(), sim.path());
    QCOMPARE(f->link().AutoConnectionTimer().mode(), Mode::Single);
    QCOMPARE(f->link().AutoConnectionTimer().period(), 2500);
    QVERIFY(!Globals::flagCommPortReady());

    QVERIFY(awaitStart());

    QCOMPARE(f->recorder.messages, QStringList { "Connected to Port: ttyUSB-sim !" });
    QCOMPARE(view->texts.value(Item::StatusLabel), QStringLiteral("Tarvo connected"));
    // After the message the one-screen reset opens Next, then the link does.
    QCOMPARE(f->shell.calls,
        (QStringList { "setNextEnabled false", "message Connected to Port: ttyUSB-sim !",
            "setNextEnabled true", "setNextEnabled true" }));
    QVERIFY(f->shell.nextEnabled);
    // A timer left running would later give up the port that has just connected, as the silent
    // printer's timeout does.
    QCOMPARE(f->link().AutoConnectionTimer().mode(), Mode::Off);
    QVERIFY(host->page->AutoConnectButton()->isEnabled());
    QVERIFY(host->page->ConnectionButton()->isEnabled());
    QVERIFY(f->recorder.modals.isEmpty());
}

// add(false) makes a printer that can be opened but does not answer. The timeout is fired by hand,
// so the test does not wait the 2.5 s but first checks that this period was set.
void TestConnectionPage::automaticConnectionGivesUpASilentPrinter()
{
    SimulatedPrinter& sim = printers.add(false);
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { "ttyUSB-sim", sim.path() } });

    QTest::mouseClick(host->page->AutoConnectButton(), Qt::LeftButton);
    QCOMPARE(f->shell.calls, QStringList { "setNextEnabled false" });
    QVERIFY(f->link().Serial1().isOpen());
    QCOMPARE(f->link().AutoConnectionTimer().mode(), Mode::Single);
    QCOMPARE(f->link().AutoConnectionTimer().period(), 2500);
    QVERIFY(f->recorder.messages.isEmpty());

    // The printer's 2.5 s are up.
    QVERIFY(f->link().AutoConnectionTimer().fire());

    // Here Next opens before the message, while in a successful scan the message comes first.
    QCOMPARE(f->shell.calls,
        (QStringList { "setNextEnabled false", "setNextEnabled true", "message " + scanOver }));
    QVERIFY(f->shell.nextEnabled);
    QCOMPARE(f->recorder.messages, QStringList { scanOver });
    // Giving up also closes the port, so a later attempt does not find it still held.
    QVERIFY(!f->link().Serial1().isOpen());
    QVERIFY(!Globals::flagCommPortReady());
    QCOMPARE(f->link().AutoConnectionTimer().mode(), Mode::Off);
}

void TestConnectionPage::automaticConnectionWithoutPortsKeepsNextDisabled()
{
    // Neither entry can be opened: the first is ruled out by its name, the second has a "USB" name
    // but a path that does not exist. The scan is therefore over within the click itself.
    platform::setSerialPortsOverride(
        QList<platform::SerialPortEntry> { { "ttyS0", missingDevice }, { "ttyUSB-gone", missingDevice } });

    QTest::mouseClick(host->page->AutoConnectButton(), Qt::LeftButton);

    // The scan's message comes at once, and Next stays held back after it.
    QCOMPARE(f->shell.calls, (QStringList { "message " + scanOver, "setNextEnabled false" }));
    QCOMPARE(f->recorder.messages, QStringList { scanOver });
    QVERIFY(!f->shell.nextEnabled);
    QVERIFY(!f->link().Serial1().isOpen());
    // No timer is pending, so nothing will enable Next later on its own, unlike after a silent
    // printer.
    QCOMPARE(f->link().AutoConnectionTimer().mode(), Mode::Off);
}

void TestConnectionPage::automaticConnectionAgainStartsOverFromTheFirstPort()
{
    SimulatedPrinter& first = printers.add(false);
    SimulatedPrinter& second = printers.add(false);
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> {
        { "ttyUSB-first", first.path() }, { "ttyUSB-second", second.path() } });

    QTest::mouseClick(host->page->AutoConnectButton(), Qt::LeftButton);
    // The first port's time is up, and the scan moves on to the second, which is now the open one.
    QVERIFY(f->link().AutoConnectionTimer().fire());
    QCOMPARE(f->link().Serial1().systemLocation(), second.path());
    // The timeout enables Next although the second port is still being tried, and no message comes
    // because the list is not used up.
    QCOMPARE(f->shell.calls, (QStringList { "setNextEnabled false", "setNextEnabled true" }));

    // Clicked in the middle of a scan, with the second port open and its timer running.
    QTest::mouseClick(host->page->AutoConnectButton(), Qt::LeftButton);

    QVERIFY(f->link().Serial1().isOpen());
    QCOMPARE(f->link().Serial1().systemLocation(), first.path());
    // The counter already stands one further than the open port: 1 while the first entry, index 0,
    // is being tried.
    QCOMPARE(Globals::PortBeingTried, 1);
    QCOMPARE(f->link().AutoConnectionTimer().mode(), Mode::Single);
    QCOMPARE(f->shell.calls.last(), QStringLiteral("setNextEnabled false"));
    // A scan that went on instead of starting over would have run out of ports here and shown the
    // closing message.
    QVERIFY(f->recorder.messages.isEmpty());
}

void TestConnectionPage::automaticConnectionWhileConnectedOnlySaysSo()
{
    connectFirst();
    // Kept for comparison, since the test is about the counter not moving and not about its value.
    const int portTried = Globals::PortBeingTried;

    QTest::mouseClick(host->page->AutoConnectButton(), Qt::LeftButton);

    QCOMPARE(f->recorder.messages, QStringList { alreadyConnected });
    // The message is the only entry: Next is not even switched off and on again.
    QCOMPARE(f->shell.calls, QStringList { "message " + alreadyConnected });
    QVERIFY(f->shell.nextEnabled);
    QVERIFY(f->recorder.modals.isEmpty());
    QVERIFY(Globals::flagCommPortReady());
    QCOMPARE(Globals::PortBeingTried, portTried);
    QCOMPARE(f->link().AutoConnectionTimer().mode(), Mode::Off);
    QVERIFY(f->recorder.debugLines.isEmpty()); // no port tried
    QVERIFY(view->calls.isEmpty());
}

void TestConnectionPage::alreadyConnectedMessageHoldsTheReplyTimeout()
{
    connectFirst();
    // Set up on the recorder before the click, so that it is in place when the message arrives. A
    // failure prints the time that was lost.
    const ReplyTimeoutWatch watch(f->recorder);

    QTest::mouseClick(host->page->AutoConnectButton(), Qt::LeftButton);

    QCOMPARE(f->recorder.messages, QStringList { alreadyConnected });
    QVERIFY2(watch.keptItsTime(), qPrintable(QString::number(watch.lostTime())));
}

// Next goes off before the window is asked for. The shell only records that request, so nothing
// here tries a port.
void TestConnectionPage::manualConnectionShowsTheWindowWithNextDisabled()
{
    QTest::mouseClick(host->page->ConnectionButton(), Qt::LeftButton);

    // The window is closed again without any attempt: Next stays disabled.
    QCOMPARE(f->shell.calls, (QStringList { "setNextEnabled false", "showConnectionWindow" }));
    QVERIFY(!f->shell.nextEnabled);
    QVERIFY(f->recorder.messages.isEmpty());
    QVERIFY(!f->link().Serial1().isOpen());
    QCOMPARE(f->link().AutoConnectionTimer().mode(), Mode::Off);
}

void TestConnectionPage::manualConnectionFailingInTheWindowEnablesNext()
{
    // The entry becomes index 0, which is the index passed to connectToPort() below.
    platform::setSerialPortsOverride(QList<platform::SerialPortEntry> { { "ttyUSB-gone", missingDevice } });
    QTest::mouseClick(host->page->ConnectionButton(), Qt::LeftButton);
    QVERIFY(!f->shell.nextEnabled);

    // What the window's "Connect" does with a port that does not open.
    Globals::connectToPort(0);

    QCOMPARE(f->recorder.messages.size(), 1);
    // Only the beginning is compared, so the test does not depend on how the rest of the message
    // words the cause.
    QVERIFY(f->recorder.messages.first().startsWith("Couldn't open the device: "));
    QVERIFY(f->shell.nextEnabled);
}

// Unlike the automatic button, this one gives no message while connected: no call, no window and
// no change of Next.
void TestConnectionPage::manualConnectionWhileConnectedDoesNothing()
{
    connectFirst();

    QTest::mouseClick(host->page->ConnectionButton(), Qt::LeftButton);

    QCOMPARE(f->shell.calls, QStringList());
    QVERIFY(f->shell.nextEnabled);
    QVERIFY(f->recorder.messages.isEmpty());
    QVERIFY(f->recorder.modals.isEmpty());
    QVERIFY(Globals::flagCommPortReady());
}

// Each canvas is tested at its design size and at one of quite different proportions, 100 x 240 or
// 470 x 40, so a drawing that kept the aspect ratio would fail.
void TestConnectionPage::picturesShowTheirPartStretched_data()
{
    QTest::addColumn<QString>("canvas");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("canvasSize");
    QTest::newRow("printer end, design size") << "USB1Canvas"
                                              << "USB1Image.jpg" << QSize(225, 110);
    QTest::newRow("printer end, stretched") << "USB1Canvas"
                                            << "USB1Image.jpg" << QSize(100, 240);
    QTest::newRow("computer end, design size") << "USB2Canvas"
                                               << "USB2Image.jpg" << QSize(225, 110);
    QTest::newRow("computer end, stretched") << "USB2Canvas"
                                             << "USB2Image.jpg" << QSize(470, 40);
}

void TestConnectionPage::picturesShowTheirPartStretched()
{
    QFETCH(QString, canvas);
    QFETCH(QString, picture);
    QFETCH(QSize, canvasSize);
    // Blanks both pictures before the tested one is set up, so a canvas that draws the other's
    // picture cannot pass. Declared first, it is also undone last.
    picturecheck::PictureOverride none(
        { QStringLiteral("USB1Image.jpg"), QStringLiteral("USB2Image.jpg") }, QPixmap());
    // The part is 450 x 220, twice the design size of 225 x 110, so it is drawn at half scale
    // there. At 100 x 240 the factors differ: about 0.22 across and 1.09 down.
    const picturecheck::QuarteredPicture tested(picture, QRect(0, 15, 450, 220));
    QWidget* widget = canvas == "USB1Canvas" ? static_cast<QWidget*>(host->page->USB1Canvas())
                                             : static_cast<QWidget*>(host->page->USB2Canvas());
    QCOMPARE(widget->size(), QSize(225, 110));

    // An empty result means the drawing is right; otherwise the text says what differed and
    // becomes the failure message.
    const QString wrong = tested.checkAt(*widget, canvasSize);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// A null pixmap stands in for a picture that could not be loaded. The canvases must then leave
// their area alone instead of drawing a frame or a placeholder.
void TestConnectionPage::missingPicturesDrawNothing()
{
    picturecheck::PictureOverride none(
        { QStringLiteral("USB1Image.jpg"), QStringLiteral("USB2Image.jpg") }, QPixmap());
    QVERIFY(picturecheck::paintsNothing(*host->page->USB1Canvas()));
    QVERIFY(picturecheck::paintsNothing(*host->page->USB2Canvas()));
}

// The constants at the top are initialised before this macro's main() creates the application.
// missingDevice can be among them because applicationPid() is static and needs no application
// object.
QTEST_MAIN(TestConnectionPage)
#include "tst_connectionpage.moc"
