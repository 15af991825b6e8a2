#pragma once

// What both first-run programs share: the program started as a new owner
// starts it, with the simulated printer on a pseudo-terminal listed under a
// USB name, the status poll ticked by hand and its queries told apart from
// everything else the printer receives, and the Get Started steps up to the
// quick level check.

#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "pages/getstarted/ContainerControl1.h"
#include "pages/getstarted/ContainerControl31.h"
#include "pages/getstarted/ContainerControl32.h"
#include "platform/Clock.h"
#include "platform/SerialPortList.h"
#include "platform/Timer.h"
#include "procedures/quickcheck/SimpleLevelCheck.h"
#include "sim/SimulatedPrinter.h"
#include "support/LinkTestSupport.h"
#include "support/PlatformRecorder.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableTabPanel.h"
#include "app/App.h"
#include "app/MainWindow.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/StatusContainer.h"

#include <QTest>
#include <memory>

// Runs one step of a flow and leaves the test function when it failed.
#define FLOW_STEP(call)                                                                                      \
    do {                                                                                                     \
        call;                                                                                                \
        if (QTest::currentTestFailed())                                                                      \
            return;                                                                                          \
    } while (false)

namespace e2e {

// Pages of the Get Started tab's page panel.
constexpr int welcomePage = 0;
constexpr int driverPage = 3;
constexpr int connectionPage = 4;
constexpr int oneScreenPage = 6;
constexpr int heatingPage = 7;
constexpr int loadFilamentPage = 8;
constexpr int quickCheckPage = 9;

// Generous: a sanitizer build on a busy machine answers slowly, and every
// wait ends as soon as its condition holds.
constexpr int patience = 10000;

const QString notConnected = QStringLiteral("Tarvo not yet connected.");
const QString connected = QStringLiteral("Tarvo connected.");

// Every line the link has written to the printer, in order, each without its
// line feed. The write path logs a line as it writes it, under "Sent: "; a
// refused line is logged as "Sent: Tried to send: ..." and a failed write as
// "Sent: Send failed ...", and neither reaches the printer.
inline QStringList writtenLines()
{
    const QString mark = QString::fromLatin1(LinkFixture::timeOfDay) + QStringLiteral(" Sent: ");
    QStringList lines;
    for (const QString& entry : logEntries()) {
        if (!entry.startsWith(mark))
            continue;
        QString line = entry.mid(mark.size());
        if (line.startsWith(QLatin1String("Tried to send: "))
            || line.startsWith(QLatin1String("Send failed")))
            continue;
        if (line.endsWith(QLatin1Char('\n')))
            line.chop(1);
        lines.append(line);
    }
    return lines;
}

// How many of the printer's answers to `query` the link has handled: the
// temperature report to M105, the position report to M114, the SD progress
// line to M27, the Z offset line of the settings to M503. The link logs
// these lines as it handles them.
inline int answersHandled(const QString& query)
{
    QStringList answers;
    if (query == QLatin1String("M105"))
        answers = QStringList { QStringLiteral("Received: ok T:") };
    else if (query == QLatin1String("M114"))
        answers = QStringList { QStringLiteral("Received: X:") };
    else if (query == QLatin1String("M27"))
        answers = QStringList { QStringLiteral("Received: SD printing byte "),
            QStringLiteral("Received: Not SD printing") };
    else if (query == QLatin1String("M503"))
        answers = QStringList { QStringLiteral("Received: echo:  M206 ") };
    int count = 0;
    for (const QString& line : receivedLog()) {
        for (const QString& answer : std::as_const(answers)) {
            if (line.startsWith(answer))
                ++count;
        }
    }
    return count;
}

// Waits until the printer has answered every `query` the link wrote so far
// and the link has handled the answers, and with them everything the printer
// sent before them.
inline bool awaitAnswers(const QString& query)
{
    return QTest::qWaitFor(
        [&] { return answersHandled(query) == int(writtenLines().count(query)); }, patience);
}

// The status poll, ticked by hand.
//
// The rule that separates the poll's queries from the rest: platform timers
// never fire by themselves in these programs, so the poll timer writes only
// inside tick(). A line the link writes during a tick is a poll query; its
// position in the written stream is noted, and withoutQueries() drops exactly
// those positions. An "M114" that a move sends, or any other line, stays
// wherever it was written, whatever its text.
class StatusPoll {
public:
    // One tick, as the running program has them: it waits until the
    // printer's "ok" has switched the timer on again (at most one query is
    // out at a time), fires it, and, when the tick wrote a query, waits until
    // the printer's answer to it has been handled. False when a wait ran out
    // or the tick wrote more than one line.
    bool tick()
    {
        platform::Timer& timer = PrinterLink::instance().MonitorTimer();
        if (!QTest::qWaitFor([&] { return timer.isRunning(); }, patience))
            return false;
        const qsizetype before = writtenLines().size();
        if (!timer.fire())
            return false;
        const QStringList after = writtenLines();
        if (after.size() == before)
            return true; // the first tick after connecting only sets the pace
        if (after.size() != before + 1)
            return false;
        m_positions.append(before);
        const QString query = after.last();
        m_queries.append(query);
        return awaitAnswers(query);
    }

    // Ticks until one has written `query` and its answer has been handled;
    // false when that takes more than a round of the rotation.
    bool ask(const QString& query)
    {
        for (int tick = 0; tick < 4; ++tick) {
            const qsizetype asked = m_queries.size();
            if (!this->tick())
                return false;
            if (m_queries.size() > asked && m_queries.last() == query)
                return true;
        }
        return false;
    }

    // The query the last tick wrote.
    QString lastQuery() const { return m_queries.isEmpty() ? QString() : m_queries.last(); }
    QStringList queries() const { return m_queries; }

    QStringList withoutQueries(const QStringList& lines) const
    {
        QStringList kept;
        for (qsizetype index = 0; index < lines.size(); ++index) {
            if (!m_positions.contains(index))
                kept.append(lines.at(index));
        }
        return kept;
    }

private:
    QList<qsizetype> m_positions;
    QStringList m_queries;
};

// The program as a new owner starts it, a printer on a USB port and another
// serial device before it in the system's list.
class FirstRun {
public:
    PlatformRecorder recorder;
    SimulatedPrinter printer; // listed as "ttyUSB0"
    SimulatedPrinter otherDevice; // listed first, as "ttyS0"
    StatusPoll poll;
    std::unique_ptr<App> app;

    FirstRun()
    {
        platform::setFixedTimeOfDayText(QString::fromLatin1(LinkFixture::timeOfDay));
        platform::setSerialPortsOverride(QList<platform::SerialPortEntry> {
            { QStringLiteral("ttyS0"), otherDevice.path() },
            { QStringLiteral("ttyUSB0"), printer.path() },
        });
    }

    ~FirstRun()
    {
        // The port's lock file goes with the port.
        Globals::Disconnect_Action();
        platform::setSerialPortsOverride(std::nullopt);
        platform::setFixedTimeOfDayText(std::nullopt);
    }

    FirstRun(const FirstRun&) = delete;
    FirstRun& operator=(const FirstRun&) = delete;

    static MainWindow& window() { return MainWindow::instance(); }

    // The application's open event, as the program's main() runs it.
    void start()
    {
        QVERIFY(printer.isValid() && otherDevice.isValid());
        app = std::make_unique<App>([] { return &MainWindow::instance(); });
        app->Event_Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }

    static void clickNext()
    {
        QVERIFY(window().NextButton()->isVisible());
        QVERIFY(window().NextButton()->isEnabled());
        QTest::mouseClick(window().NextButton(), Qt::LeftButton);
    }

    static void clickBox(QAbstractButton* box)
    {
        QVERIFY(box->isVisible() && box->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    }

    static void click(QAbstractButton* button)
    {
        QVERIFY(button->isVisible());
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static QString statusText() { return window().ContainerControlStatus1()->StatusLabel()->text(); }

    // The Get Started tab at a step: its page, Back and Next.
    static void expectStep(int step, int page, bool nextEnabled)
    {
        MainWindow& w = window();
        QCOMPARE(w.MainTabs()->value(), 0);
        QCOMPARE(Globals::gStep, step);
        QCOMPARE(w.PagePanel1()->value(), page);
        QCOMPARE(w.BackButton()->isVisible(), step != 1);
        QCOMPARE(w.NextButton()->isEnabled(), nextEnabled);
    }

    // The welcome page, "Yes", the driver note and the USB connection page,
    // where "Automatic Connection" finds the printer.
    void connectThroughGetStarted()
    {
        MainWindow& w = window();
        FLOW_STEP(expectStep(1, welcomePage, false));
        QCOMPARE(w.Step2()->text(), QStringLiteral("1. Connect"));
        QCOMPARE(statusText(), notConnected);
        QVERIFY(w.UIStep1()->isVisible());
        QVERIFY(!w.UIStep1()->ReadManual()->isChecked());

        FLOW_STEP(clickBox(w.UIStep1()->ReadManual()));
        QVERIFY(w.UIStep1()->ReadManual()->isChecked());
        QVERIFY(w.NextButton()->isEnabled());

        FLOW_STEP(clickNext());
        FLOW_STEP(expectStep(2, driverPage, true));
        QVERIFY(w.UIStep2()->isVisible());
        QVERIFY(w.UIStep2()->DriverLabelLinux()->isVisible());
        QCOMPARE(w.Step2()->textColor(), QColor(Qt::black));

        FLOW_STEP(clickNext());
        FLOW_STEP(expectStep(3, connectionPage, true));
        QVERIFY(w.UIStep3()->ConnectLabelLinux()->isVisible());
        QCOMPARE(w.UIStep3()->AutoConnectButton()->text(), QStringLiteral("Automatic Connection"));

        // Next waits for the printer's start-up line; the message box that
        // says where it was found comes before Next opens.
        bool nextAtMessage = true;
        recorder.onMessage = [&](const QString&) { nextAtMessage = w.NextButton()->isEnabled(); };
        FLOW_STEP(click(w.UIStep3()->AutoConnectButton()));
        QVERIFY(!w.NextButton()->isEnabled());
        QVERIFY(QTest::qWaitFor([] { return Globals::flagCommPortReady(); }, patience));
        recorder.onMessage = nullptr;
        QCOMPARE(recorder.messages, QStringList { QStringLiteral("Connected to Port: ttyUSB0 !") });
        QVERIFY(!nextAtMessage);
        QVERIFY(awaitStart());
        QCOMPARE(statusText(), connected);
        QCOMPARE(w.AutoConnectionTimer()->mode(), platform::Timer::Mode::Off);
        // The other device is no printer by its name: the scan never opened it.
        QVERIFY(!otherDevice.isPortOpen());
        QVERIFY(otherDevice.received().isEmpty());
        FLOW_STEP(expectStep(3, connectionPage, true));
        QVERIFY(recorder.modals.isEmpty());
        recorder.messages.clear();

        // The poll starts: its first tick only sets the pace, the next ones ask.
        QVERIFY(poll.tick());
        QVERIFY(poll.queries().isEmpty());
        QVERIFY(poll.tick());
        QCOMPARE(poll.lastQuery(), QStringLiteral("M114"));
        QVERIFY(poll.tick());
        QCOMPARE(poll.lastQuery(), QStringLiteral("M105"));
        QCOMPARE(Globals::T0Current(), 20);
    }

    // Next from the connection page to the quick level check, at its start.
    void openQuickCheck()
    {
        MainWindow& w = window();
        FLOW_STEP(clickNext());
        FLOW_STEP(expectStep(4, quickCheckPage, false));
        SimpleLevelCheck& check = *w.SimpleLevelCheck1();
        QVERIFY(check.isVisible());
        QCOMPARE(check.PagePanel1()->value(), 0);
        QCOMPARE(check.BevelButton1()->text(), QStringLiteral("Begin Quick Check"));
        QVERIFY(check.BevelButton1()->isEnabled());
        QVERIFY(!check.FailButton()->isEnabled());
        QCOMPARE(w.Step4()->textColor(), QColor(Qt::black));
        QCOMPARE(w.Step2()->textColor(), Globals::gDisabledColor);
    }

    // Waits until the printer has received every line the link wrote, then
    // tells whether the wire and the log agree: the same lines, in order,
    // each ended by one line feed and nothing else in between.
    bool wireMatchesLog() const
    {
        const QStringList written = writtenLines();
        if (!QTest::qWaitFor([&] { return printer.receivedLines().size() >= written.size(); }, patience))
            return false;
        return printer.received() == (written.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLatin1();
    }
};

} // namespace e2e
