/*
 * Runs the main window's Advanced tab with simulated clicks and keys, and compares the bytes that
 * reach a simulated printer with the expected ones. Table rows carry an Action, a callable that
 * takes the window, so one test body can serve many controls. A case that needs the link open
 * calls connectAndForget first, then as a rule showAdvancedTab, then acts, then waits for the
 * bytes to arrive. Window, Globals, link and installed shell outlive each case, so cleanup has to
 * put back what a case changed, while the fixture with simulator and recorder is built anew for
 * each row. Two probes, one in place of the link's view and one in place of the shell, record
 * state in the middle of a handler, where a check after the click would come too late.
 */
#include "app/App.h"
#include "app/CommWindow.h"
#include "app/MainWindow.h"
#include "app/StepPages.h"
#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "pages/getstarted/ContainerControl9.h"
#include "pages/print/PrintContainer2.h"
#include "platform/Numbers.h"
#include "platform/Pictures.h"
#include "platform/Timer.h"
#include "procedures/onescreen/OneScreenIntro.h"
#include "procedures/quickcheck/SimpleLevelCheck.h"
#include "support/LinkTestSupport.h"
#include "support/MainWindowFixture.h"
#include "support/PictureCheck.h"
#include "support/QuarteredPicture.h"
#include "support/RecordingView.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/kit/scaleableComboBox.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableProgressBar.h"
#include "ui/kit/scaleableSegmentedControl.h"
#include "ui/kit/scaleableTabPanel.h"
#include "ui/kit/scaleableTextArea.h"
#include "ui/kit/scaleableTextField.h"
#include "ui/shell/Shell.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/BedTemperatureControl.h"
#include "ui/widgets/ExtruderTemperatureControl.h"
#include "ui/widgets/ExtruderTemperatureDisplay.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

using Action = std::function<void(MainWindow&)>;

// Relies on the tool buttons being found in segment order, so that index 0 is the first segment.
// An index past the end gives null, since value() falls back to a default.
QAbstractButton* segment(scaleableSegmentedControl* control, int index)
{
    return control->findChildren<QToolButton*>().value(index);
}

// The button is looked up when the action runs, not when it is built. The constants below are
// built during static initialisation, before there is a QApplication or a window to ask.
Action click(std::function<QAbstractButton*(MainWindow&)> button)
{
    return [button](MainWindow& w) { QTest::mouseClick(button(w), Qt::LeftButton); };
}

// The segments stand for 0.1, 1, 10 and 20 mm at index 0 to 3, as the expected lines of the rows
// below show.
Action chooseStep(int index)
{
    return
        [index](MainWindow& w) { QTest::mouseClick(segment(w.IncrementControl(), index), Qt::LeftButton); };
}

// Types over the whole field, as a user who selects its text first.
Action type(std::function<scaleableTextField*(MainWindow&)> field, QString text)
{
    // Field and text are captured by value, because the Action is stored in a table row and runs
    // long after the arguments of type() are gone.
    return [field, text](MainWindow& w) {
        scaleableTextField* f = field(w);
        f->selectAll();
        // Backspace deletes the selection by itself. Without it an empty text would leave the old
        // one standing, since keyClicks sends no key at all for "".
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClicks(f, text);
    };
}

// Both actions run back to back with no wait between them, so the second sees just what the first
// one's handlers did at once: then(chooseStep(0), moveUp) moves by 0.1 mm.
Action then(Action first, Action second)
{
    return [first, second](MainWindow& w) {
        first(w);
        second(w);
    };
}

// clang-format off
const Action moveLeft = click([](MainWindow& w) -> QAbstractButton* { return w.MoveLeft(); });
const Action moveRight = click([](MainWindow& w) -> QAbstractButton* { return w.MoveRight(); });
const Action moveBack = click([](MainWindow& w) -> QAbstractButton* { return w.MoveBack(); });
const Action moveForward = click([](MainWindow& w) -> QAbstractButton* { return w.MoveForward(); });
const Action moveUp = click([](MainWindow& w) -> QAbstractButton* { return w.MoveUp(); });
const Action moveDown = click([](MainWindow& w) -> QAbstractButton* { return w.MoveDown(); });
const Action homeX = click([](MainWindow& w) -> QAbstractButton* { return w.HomeX(); });
const Action homeY = click([](MainWindow& w) -> QAbstractButton* { return w.HomeY(); });
const Action homeZ = click([](MainWindow& w) -> QAbstractButton* { return w.HomeZ(); });
const Action homeAll = click([](MainWindow& w) -> QAbstractButton* { return w.HomeAll(); });
const Action extrude = click([](MainWindow& w) -> QAbstractButton* { return w.ExtrudeButton(); });
const Action retract = click([](MainWindow& w) -> QAbstractButton* { return w.RetractButton(); });
// The fan control's segment 0 is On and segment 1 is Off, each sending its own M106 line.
const Action fanOn = click([](MainWindow& w) { return segment(w.FanControl(), 0); });
const Action fanOff = click([](MainWindow& w) { return segment(w.FanControl(), 1); });
const Action stopMotors = click([](MainWindow& w) -> QAbstractButton* { return w.StopButton(); });
const Action levelPlatform = click([](MainWindow& w) -> QAbstractButton* { return w.LevelButton(); });
const Action startingHeight = click([](MainWindow& w) -> QAbstractButton* { return w.StartHeightButton(); });
// These two go to type() as field getters, not to click(), and so return the text field itself.
const auto distance = [](MainWindow& w) { return w.ExtruderManualDistance(); };
const auto speed = [](MainWindow& w) { return w.ExtruderManualSpeed(); };
// clang-format on

// The printer link's view of the main window, with a look at the reply
// time-out each time a line is logged as sent (at log level 5 the log
// shows every logged line on the window).
class TimeoutProbeView : public RecordingView {
public:
    // One entry for each change of the log label, in order: the logged text and the period in
    // milliseconds that was running at that moment.
    QStringList armed;
    void setItemText(Item item, const QString& text) override
    {
        if (item == Item::LogLabel) {
            const platform::Timer& timeout = PrinterLink::instance().TimeoutTimer();
            // A timer that is not in Single mode is written as 0, so "while armed: 0" means that
            // no time-out was running yet when the line was logged.
            armed.append(text + QStringLiteral(" while armed: ")
                + platform::numberText(
                    timeout.mode() == platform::Timer::Mode::Single ? timeout.period() : 0));
        }
        RecordingView::setItemText(item, text);
    }
};

// The main window's shell, noting what the window shows at the moment the
// step driver is called.
class StepProbeShell : public Shell {
public:
    // Takes the window's own shell as the target of all calls. The probe holds references and owns
    // nothing, so the window must outlive it, and it must be replaced by another shell before it
    // goes out of scope.
    explicit StepProbeShell(MainWindow& window)
        : m_window(window)
        , m_shell(window.shell())
    {
    }
    // Gets one entry per showStep call, so comparing the whole list also proves how often the
    // driver was called.
    QStringList atShowStep;

    void setNextEnabled(bool enabled) override { m_shell.setNextEnabled(enabled); }
    void selectMainTab(int index) override { m_shell.selectMainTab(index); }
    // Writes down the state first and forwards afterwards. The real driver may change Next, as it
    // does for the quick check, and the entry would then show the result instead of what the
    // button handler had prepared.
    void showStep() override
    {
        // Next's own switch, whatever its tab shows.
        atShowStep.append(QStringLiteral("tab %1, Next %2, step %3, clicked yes %4")
                              .arg(m_window.MainTabs()->value())
                              .arg(m_window.NextButton()->testAttribute(Qt::WA_Disabled) ? "off" : "on")
                              .arg(Globals::gStep)
                              .arg(Globals::gHasClickedYes ? "yes" : "no"));
        m_shell.showStep();
    }
    void showConnectionWindow() override { m_shell.showConnectionWindow(); }
    void enableOneScreenButton() override { m_shell.enableOneScreenButton(); }
    void placeOverMainWindow(QWidget& window) override { m_shell.placeOverMainWindow(window); }

private:
    MainWindow& m_window;
    Shell& m_shell;
};

} // namespace

// Makes Action known to Qt's meta-type system, so that it can be a column of a test table. The
// macro specialises a Qt template and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)

// The Advanced tab of the real main window against the simulated printer,
// connected through the link: what each control sends, exactly, what the
// link refuses, the way into the Get Started flow, the terminal, and the
// temperature widgets following the printer's reports.
class ManualControlsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds these three by name: initTestCase runs once before the first case, init and
    // cleanup run around each row of each table. A slot ending in _data fills the table for the
    // slot of the same name without the ending.
    void initTestCase();
    void init();
    void cleanup();

    void controlsSendTheirLines_data();
    void controlsSendTheirLines();
    void choosingAStepSendsNothingAndLastsUntilTheNextChoice();
    void homingKeepsItsLongTimeOutThroughThePositionQuery();
    void refusedWhenNotConnected_data();
    void refusedWhenNotConnected();
    void refusedMovesWhilePrinting_data();
    void refusedMovesWhilePrinting();
    void hiddenSetPointsSendEveryChange_data();
    void hiddenSetPointsSendEveryChange();
    void hiddenSetPointsSendOnlyWholeNumbers_data();
    void hiddenSetPointsSendOnlyWholeNumbers();
    void returnInATemperatureBoxSetsItsTarget_data();
    void returnInATemperatureBoxSetsItsTarget();

    void levelButtonsEnterTheGetStartedFlow_data();
    void levelButtonsEnterTheGetStartedFlow();
    void gCodeOpensOneTerminalWithoutWaiting();
    void gCodeBringsBackAMinimisedTerminal();
    void axisPicturesFollowTheirCanvases_data();
    void axisPicturesFollowTheirCanvases();

    void temperatureReportReachesEveryWidget();
    void setPointRowIsSentOnlyBySet();
    void closedWindowsWidgetsLeaveTheRefresh();

private:
    void showAdvancedTab();

    // The one shared window, set in initTestCase and not owned here.
    MainWindow* m_window = nullptr;
    // Lives from init to cleanup of a single row, so received bytes and recorded messages never
    // carry over to the next one.
    std::unique_ptr<MainWindowFixture> m_fixture;
};

// The window is first asked for here and not in a constructor or constant, as widgets need the
// QApplication that QTEST_MAIN creates.
void ManualControlsTest::initTestCase()
{
    m_window = &MainWindow::instance();
    QVERIFY(MainWindowFixture::showWindow());
}

void ManualControlsTest::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(m_fixture->sim.isValid());
}

// Runs after failed rows too. A failed check returns from the test at once, so whatever a test
// would have put back at its end must be put back here as well.
void ManualControlsTest::cleanup()
{
    // View and shell come first: after an early return a probe that was a local of the test is
    // destroyed, yet may still be the one installed.
    PrinterLink::instance().setView(&m_window->linkView());
    Shell::install(&m_window->shell());
    // Left on, it would make the next case's moves and homing be refused.
    Globals::flagPrinting = false;
    m_fixture.reset();
    // ifOpen gives null when no terminal is open, which is the usual case. One left behind would
    // break the test that expects none at its start.
    if (CommWindow* terminal = CommWindow::ifOpen())
        delete terminal;
    Globals::resetShellState();
    // The design values back for the next case.
    m_window->MainTabs()->setValue(0);
    // The rows named "design fields" count on these two texts: distance 25 and speed 300 give "G1
    // F300 E25".
    m_window->ExtruderManualDistance()->setText(QStringLiteral("25"));
    m_window->ExtruderManualSpeed()->setText(QStringLiteral("300"));
    // Selects segment 1, the 1 mm step, and clears the other three. The rows that choose no step
    // expect moves of 1 mm.
    for (int index = 0; index < 4; ++index)
        m_window->IncrementControl()->setSegmentSelected(index, index == 1);
    for (int index = 0; index < 2; ++index)
        m_window->FanControl()->setSegmentSelected(index, false);
    // The level button cases can leave Next enabled.
    m_window->NextButton()->setEnabled(false);
    // What the window adds around its content, such as a menu bar. Adding it to the wanted size
    // makes the content, not the window, 720 x 540.
    const QSize frame = m_window->size() - m_window->content()->size();
    m_window->resize(QSize(720, 540) + frame);
    // The window system may deliver the new size later, so the next case must not start before it
    // has arrived.
    QTRY_COMPARE(m_window->Width(), 720);
}

// Empties the recorder after the tab change, so that messages from connecting or from showing the
// tab do not count. Call it after connectAndForget and before the action under test.
void ManualControlsTest::showAdvancedTab()
{
    m_window->MainTabs()->setValue(2);
    m_fixture->recorder.clear();
}

// Each move is sent as a block: G91 switches to relative coordinates, G1 moves, G90 returns to
// absolute ones, and M114 asks for the new position. X and Y moves go at F3000, Z moves at F2000.
// Homing needs no switch of coordinates, so G28 is followed by M114 alone.
void ManualControlsTest::controlsSendTheirLines_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QByteArray>("sent");
    // clang-format off
    QTest::newRow("Move Right at 1 mm") << moveRight << QByteArray("G91\nG1 F3000 X1\nG90\nM114\n");
    QTest::newRow("Move Left at 1 mm") << moveLeft << QByteArray("G91\nG1 F3000 X-1\nG90\nM114\n");
    QTest::newRow("Move Forward at 1 mm") << moveForward << QByteArray("G91\nG1 F3000 Y1\nG90\nM114\n");
    // Up is the negative direction on Z and Down the positive one. Move Back is likewise negative
    // on Y and Move Forward positive.
    QTest::newRow("0.1 mm, Move Up") << then(chooseStep(0), moveUp) << QByteArray("G91\nG1 F2000 Z-0.1\nG90\nM114\n");
    QTest::newRow("0.1 mm, Move Right") << then(chooseStep(0), moveRight) << QByteArray("G91\nG1 F3000 X0.1\nG90\nM114\n");
    QTest::newRow("10 mm, Move Down") << then(chooseStep(2), moveDown) << QByteArray("G91\nG1 F2000 Z10\nG90\nM114\n");
    QTest::newRow("20 mm, Move Back") << then(chooseStep(3), moveBack) << QByteArray("G91\nG1 F3000 Y-20\nG90\nM114\n");
    QTest::newRow("Home X") << homeX << QByteArray("G28 X\nM114\n");
    QTest::newRow("Home Y") << homeY << QByteArray("G28 Y\nM114\n");
    QTest::newRow("Home Z") << homeZ << QByteArray("G28 Z\nM114\n");
    QTest::newRow("Home All") << homeAll << QByteArray("G28\nM114\n");
    QTest::newRow("Extrude, design fields") << extrude << QByteArray("G91\nG1 F300 E25\nG90\nM114\n");
    QTest::newRow("Retract, design fields") << retract << QByteArray("G91\nG1 F300 E-25\nG90\nM114\n");
    // Extrude puts the field's text into the line as it stands, so "025" stays E025. Retract has
    // to negate the distance and goes through a number, which drops the leading zero: E-25.
    QTest::newRow("Extrude 025 as typed") << then(type(distance, "025"), extrude) << QByteArray("G91\nG1 F300 E025\nG90\nM114\n");
    QTest::newRow("Retract 025 as a number") << then(type(distance, "025"), retract) << QByteArray("G91\nG1 F300 E-25\nG90\nM114\n");
    // An empty speed or a speed of 0 falls back to F250. Any real number is used as typed, as the
    // row with 120 shows.
    QTest::newRow("Extrude, empty speed") << then(type(speed, ""), extrude) << QByteArray("G91\nG1 F250 E25\nG90\nM114\n");
    QTest::newRow("Retract, speed 0") << then(type(speed, "0"), retract) << QByteArray("G91\nG1 F250 E-25\nG90\nM114\n");
    QTest::newRow("Extrude, typed speed") << then(type(speed, "120"), extrude) << QByteArray("G91\nG1 F120 E25\nG90\nM114\n");
    QTest::newRow("Extrude, empty distance") << then(type(distance, ""), extrude) << QByteArray("G91\nG1 F300 E\nG90\nM114\n");
    QTest::newRow("Retract, empty distance") << then(type(distance, ""), retract) << QByteArray("G91\nG1 F300 E0\nG90\nM114\n");
    QTest::newRow("Fan On") << fanOn << QByteArray("M106 S255\n");
    QTest::newRow("Fan Off") << fanOff << QByteArray("M106 S0\n");
    // Two clicks give two lines in click order; the second does not replace the first.
    QTest::newRow("Fan On, then Off") << then(fanOn, fanOff) << QByteArray("M106 S255\nM106 S0\n");
    QTest::newRow("Stop Motors") << stopMotors << QByteArray("M84\n");
    // clang-format on
}

void ManualControlsTest::controlsSendTheirLines()
{
    QFETCH(Action, action);
    QFETCH(QByteArray, sent);
    // The comparison below covers the whole received buffer, so the traffic of connecting must be
    // out of it before the action runs.
    QVERIFY(m_fixture->connectAndForget());
    showAdvancedTab();
    action(*m_window);
    // Waits, because the bytes reach the simulator through the event loop. Comparing the full
    // buffer also fails on a wrong order or on an extra line ahead of the expected ones.
    QTRY_COMPARE(m_fixture->sim.received(), sent);
    QCOMPARE(m_fixture->recorder.messages, QStringList());
}

void ManualControlsTest::choosingAStepSendsNothingAndLastsUntilTheNextChoice()
{
    QVERIFY(m_fixture->connectAndForget());
    showAdvancedTab();
    chooseStep(3)(*m_window);
    // Read right after the click without waiting: the handler stores the step during the click
    // itself, so a move clicked next already uses it.
    QCOMPARE(Globals::gMoveIncrement, 20.0);
    moveLeft(*m_window);
    moveUp(*m_window);
    chooseStep(0)(*m_window);
    moveDown(*m_window);
    // Three blocks for three moves, and nothing for the two choices between them. Step 20 gives
    // X-20 and then Z-20, so it outlasts the first move; step 0.1 then gives Z0.1.
    QTRY_COMPARE(m_fixture->sim.received(),
        QByteArray("G91\nG1 F3000 X-20\nG90\nM114\n"
                   "G91\nG1 F2000 Z-20\nG90\nM114\n"
                   "G91\nG1 F2000 Z0.1\nG90\nM114\n"));
    QVERIFY(m_window->IncrementControl()->isSegmentSelected(0));
    // Choosing segment 0 must release segment 3, as the control allows one step at a time.
    QVERIFY(!m_window->IncrementControl()->isSegmentSelected(3));
}

void ManualControlsTest::homingKeepsItsLongTimeOutThroughThePositionQuery()
{
    QVERIFY(m_fixture->connectAndForget());
    showAdvancedTab();
    // At this level each sent line also goes to the log label, which is what calls the probe.
    Globals::loggingLevel = 5;
    TimeoutProbeView probe;
    PrinterLink::instance().setView(&probe);
    homeX(*m_window);
    // Put back at once, before any check can return early and leave the link with a view that no
    // longer exists. Both lines are logged during the click, so the probe has seen them by now.
    PrinterLink::instance().setView(&m_window->linkView());
    // "M114" is logged before its own time-out is armed: at that moment the
    // homing line's 120 s are running.
    QCOMPARE(probe.armed,
        (QStringList { QStringLiteral("Sent: G28 X\n while armed: 0"),
            QStringLiteral("Sent: M114\n while armed: 120000") }));
    // The query's reply comes after the homing's, so its 45 s do not cut
    // the 120 s short.
    QCOMPARE(PrinterLink::instance().TimeoutTimer().mode(), platform::Timer::Mode::Single);
    // 120000 ms are the homing's 120 s. Had the query armed its own time-out over it, this would
    // read 45000 instead.
    QCOMPARE(PrinterLink::instance().TimeoutTimer().period(), 120000);
    // Stands after the timer checks because waiting runs the event loop, where incoming replies
    // could change the timer.
    QTRY_COMPARE(m_fixture->sim.received(), QByteArray("G28 X\nM114\n"));
}

void ManualControlsTest::refusedWhenNotConnected_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("messages");
    // Homing tries two lines, G28 and then M114, and each is refused with its own message. A move
    // gives up after its first refused line, so its block of four yields one message.
    QTest::newRow("Home All") << homeAll << 2;
    QTest::newRow("Home X") << homeX << 2;
    QTest::newRow("Move Left") << moveLeft << 1;
    QTest::newRow("Extrude") << extrude << 1;
    QTest::newRow("Retract") << retract << 1;
    QTest::newRow("Fan On") << fanOn << 1;
    QTest::newRow("Stop Motors") << stopMotors << 1;
}

void ManualControlsTest::refusedWhenNotConnected()
{
    QFETCH(Action, action);
    QFETCH(int, messages);
    // There is no connectAndForget in this test: the link stays closed, which is the condition
    // under test.
    showAdvancedTab();
    action(*m_window);
    // QStringList(messages, text) is a list with that many copies of the text, so 2 means two
    // equal messages and nothing else.
    QCOMPARE(m_fixture->recorder.messages, QStringList(messages, QStringLiteral("Not Connected!")));
    QVERIFY(!PrinterLink::instance().Serial1().isOpen());
    // A line that was not sent must not arm the reply time-out, or it would run out later with no
    // reply to wait for.
    QVERIFY(!PrinterLink::instance().TimeoutTimer().isRunning());
    QCOMPARE(m_fixture->sim.received(), QByteArray());
}

void ManualControlsTest::refusedMovesWhilePrinting_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QByteArray>("sent");
    const QStringList refused { QStringLiteral("Can't do this while printing!") };
    // A refused homing still asks for the position, so M114 goes out. A refused move or extrusion
    // sends nothing. Stop Motors and Fan Off work during a print and show no message.
    QTest::newRow("Home Z") << homeZ << refused << QByteArray("M114\n");
    QTest::newRow("Home All") << homeAll << refused << QByteArray("M114\n");
    QTest::newRow("Move Down") << moveDown << refused << QByteArray();
    QTest::newRow("Extrude") << extrude << refused << QByteArray();
    QTest::newRow("Stop Motors") << stopMotors << QStringList() << QByteArray("M84\n");
    QTest::newRow("Fan Off") << fanOff << QStringList() << QByteArray("M106 S0\n");
}

void ManualControlsTest::refusedMovesWhilePrinting()
{
    QFETCH(Action, action);
    QFETCH(QStringList, messages);
    QFETCH(QByteArray, sent);
    QVERIFY(m_fixture->connectAndForget());
    showAdvancedTab();
    // Set after connecting. The flag alone makes the handlers refuse; no print job runs here.
    Globals::flagPrinting = true;
    QStringList sentAtMessage;
    // Copies the log of sent lines at the moment a message appears. In rows without a message the
    // list stays empty and the order check below passes trivially.
    m_fixture->recorder.onMessage = [&](const QString&) { sentAtMessage = sentEntries(); };
    action(*m_window);
    QCOMPARE(m_fixture->recorder.messages, messages);
    // The refusal comes first; the position query only after it.
    QCOMPARE(sentAtMessage.filter(QStringLiteral("Sent: M114")), QStringList());
    // A marker behind the handler's lines: everything before it is theirs.
    QVERIFY(Globals::serialWrite(QStringLiteral("M105\n"), Globals::ReplyTimeoutSeconds));
    QTRY_VERIFY(m_fixture->sim.received().endsWith("M105\n"));
    // For Home Z this is "M114\nM105\n", for Move Down just "M105\n". Waiting for the marker is
    // what allows a check that nothing else came.
    QCOMPARE(m_fixture->sim.received(), sent + "M105\n");
}

void ManualControlsTest::hiddenSetPointsSendEveryChange_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("sent");
    // The box index picks T0, T1 or the platform. The heater lines name their tool, T0 or T1, and
    // the platform has its own command, M140.
    QTest::newRow("extruder") << 0 << "220" << QByteArray("M104 T0 S2\nM104 T0 S22\nM104 T0 S220\n");
    QTest::newRow("second extruder") << 1 << "240" << QByteArray("M104 T1 S2\nM104 T1 S24\nM104 T1 S240\n");
    QTest::newRow("platform") << 2 << "110" << QByteArray("M140 S1\nM140 S11\nM140 S110\n");
}

void ManualControlsTest::hiddenSetPointsSendEveryChange()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QByteArray, sent);
    QVERIFY(m_fixture->connectAndForget());
    // Nothing shows these boxes, so the text is set as typing would set it;
    // their handlers answer all the same, at every change.
    scaleableComboBox* boxes[] = { m_window->T0SetPoint(), m_window->T1SetPoint(), m_window->BedSetPoint() };
    // Sets the growing beginnings of the text: "220" becomes "2", "22", "220", hence S2, S22 and
    // S220 in the expected lines.
    for (int length = 1; length <= typed.size(); ++length)
        boxes[box]->setEditText(typed.left(length));
    QTRY_COMPARE(m_fixture->sim.received(), sent);
}

void ManualControlsTest::hiddenSetPointsSendOnlyWholeNumbers_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("sent");
    // Accepted text is digits alone, and four of them are already too many. The letter O, the sign
    // and the comma each make the whole text void; no leading part such as 215 is sent.
    QTest::newRow("extruder, letters") << 0 << "abc" << QByteArray();
    QTest::newRow("extruder, decimal comma") << 0 << "215,5" << QByteArray();
    QTest::newRow("second extruder, negative") << 1 << "-50" << QByteArray();
    QTest::newRow("platform, letter O") << 2 << "22O" << QByteArray();
    // The line break would end the M140 line and let "G28 X" go out as a command of its own, so
    // the text must be dropped as a whole.
    QTest::newRow("platform, second command") << 2 << "70\nG28 X" << QByteArray();
    QTest::newRow("platform, four digits") << 2 << "1100" << QByteArray();
    QTest::newRow("extruder, number") << 0 << "215" << QByteArray("M104 T0 S215\n");
}

void ManualControlsTest::hiddenSetPointsSendOnlyWholeNumbers()
{
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(QByteArray, sent);
    QVERIFY(m_fixture->connectAndForget());
    scaleableComboBox* boxes[] = { m_window->T0SetPoint(), m_window->T1SetPoint(), m_window->BedSetPoint() };
    boxes[box]->setEditText(text);
    // With nothing expected there is no arrival to wait for, and an immediate comparison would
    // pass before a late line came in. The marker gives that case an end to wait for.
    if (sent.isEmpty())
        QVERIFY(onlyMarkerArrives(m_fixture->sim));
    else
        QVERIFY(awaitReceived(m_fixture->sim, sent));
    QCOMPARE(m_fixture->recorder.messages, QStringList());
    // The boxes live as long as the window and cleanup does not touch them. Clearing comes after
    // the checks, so it cannot influence them.
    boxes[box]->setEditText(QString());
}

void ManualControlsTest::returnInATemperatureBoxSetsItsTarget_data()
{
    QTest::addColumn<bool>("bed");
    QTest::addColumn<bool>("tabToSet");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("line");
    // Unlike the hidden boxes, the panel's extruder line names no tool: M104 S200. The line is the
    // one expected for a single key press.
    QTest::newRow("extruder") << false << false << QStringLiteral("200") << QByteArray("M104 S200\n");
    QTest::newRow("extruder, on Set") << false << true << QStringLiteral("200") << QByteArray("M104 S200\n");
    QTest::newRow("platform") << true << false << QStringLiteral("70") << QByteArray("M140 S70\n");
    QTest::newRow("platform, on Set") << true << true << QStringLiteral("70") << QByteArray("M140 S70\n");
}

// Return, then keypad Enter, in the box or, after Tab, on the panel's
// "Set": the Set line each time.
void ManualControlsTest::returnInATemperatureBoxSetsItsTarget()
{
    QFETCH(bool, bed);
    QFETCH(bool, tabToSet);
    QFETCH(QString, typed);
    QFETCH(QByteArray, line);
    // Keyboard focus needs the active window; in a window that is merely shown, focusWidget()
    // could be null.
    QVERIFY(MainWindowFixture::showWindowInFront());
    QVERIFY(m_fixture->connectAndForget());
    showAdvancedTab();
    scaleableComboBox* box = bed ? m_window->BedTemperatureControl1()->BedSetPoint()
                                 : m_window->ExtruderTemperatureControl1()->ExtSetPoint();
    QPushButton* set = bed ? m_window->BedTemperatureControl1()->BedSetButton()
                           : m_window->ExtruderTemperatureControl1()->ExtSetButton();
    box->setFocus();
    QTest::keyClicks(box, typed);
    if (tabToSet) {
        // Requires that "Set" directly follows the box in the tab order.
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), set);
    }
    // Taken once, so that both keys go to the same widget even if the first one moved the focus.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus, Qt::Key_Return);
    // The keypad's Enter is a key code of its own, apart from Return, and a handler for one does
    // not cover the other.
    QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
    // Two presses, two lines: for the extruder "M104 S200\nM104 S200\n".
    QVERIFY2(awaitReceived(m_fixture->sim, line + line), m_fixture->sim.received().constData());
    // The key must end at the panel and not also set off something that leaves the Advanced tab.
    QCOMPARE(m_window->MainTabs()->value(), 2);
    QCOMPARE(m_fixture->recorder.messages, QStringList());
    box->setEditText(QString());
}

void ManualControlsTest::levelButtonsEnterTheGetStartedFlow_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("quickCheck");
    // Both buttons are expected to enter the same step; the second column decides which page that
    // step shows.
    QTest::newRow("Level Platform...") << levelPlatform << true;
    QTest::newRow("Starting Height...") << startingHeight << true;
    QTest::newRow("Level Platform..., quick check out of use") << levelPlatform << false;
    QTest::newRow("Starting Height..., quick check out of use") << startingHeight << false;
}

void ManualControlsTest::levelButtonsEnterTheGetStartedFlow()
{
    QFETCH(Action, action);
    QFETCH(bool, quickCheck);
    // Has to be set before the click, because the page is chosen while the click is handled.
    Globals::UseQuicker = quickCheck;
    showAdvancedTab();
    StepProbeShell probe(*m_window);
    // Installed after the tab is shown, so the probe's list holds calls caused by the button
    // alone.
    Shell::install(&probe);
    action(*m_window);
    // The window's shell returns before the first check, since a failing check would leave the
    // probe installed beyond its life.
    Shell::install(&m_window->shell());
    // The tab and Next come first, then the step, the driver once, and only
    // then the step labels start to answer clicks.
    QCOMPARE(probe.atShowStep, QStringList { QStringLiteral("tab 0, Next on, step 4, clicked yes no") });
    QCOMPARE(m_window->MainTabs()->value(), 0);
    QCOMPARE(Globals::gStep, 4);
    if (quickCheck) {
        // The quick level check stands in for the full procedure at start;
        // the driver disables Next on it again.
        QCOMPARE(m_window->PagePanel1()->value(), StepPage::QuickCheck);
        QVERIFY(m_window->SimpleLevelCheck1()->isVisible());
        // The probe saw Next on just before the driver ran, so it is the driver that turned it off
        // for this page.
        QVERIFY(!m_window->NextButton()->isEnabled());
    } else {
        // Out of use, the step shows the full procedure's intro page, and
        // Next stays open as the button left it.
        QCOMPARE(m_window->PagePanel1()->value(), StepPage::OneScreenIntro);
        QVERIFY(m_window->OneScreenIntro1()->isVisible());
        QVERIFY(m_window->NextButton()->isEnabled());
    }
    // The probe noted "no" during showStep, so the flag is set after the driver has returned.
    QVERIFY(Globals::gHasClickedYes);
    QCOMPARE(m_fixture->recorder.messages, QStringList());
    QCOMPARE(m_fixture->recorder.modals.size(), 0);
}

void ManualControlsTest::gCodeOpensOneTerminalWithoutWaiting()
{
    QVERIFY(m_fixture->connectAndForget());
    showAdvancedTab();
    QCOMPARE(CommWindow::ifOpen(), nullptr);
    // A terminal run as a blocking dialog would keep this click from returning. That the test goes
    // on, with no modal recorded, shows it is not one.
    QTest::mouseClick(m_window->CommButton(), Qt::LeftButton);
    CommWindow* terminal = CommWindow::ifOpen();
    QVERIFY(terminal);
    QVERIFY(terminal->isVisible());
    QCOMPARE(m_fixture->recorder.modals.size(), 0);
    QVERIFY(!terminal->isModal());

    // A second click brings the same window forward.
    QTest::mouseClick(m_window->CommButton(), Qt::LeftButton);
    QCOMPARE(CommWindow::ifOpen(), terminal);
    // The link still takes lines from elsewhere while the terminal is open.
    QVERIFY(Globals::serialWrite(QStringLiteral("M105\n"), Globals::ReplyTimeoutSeconds));
    QTRY_COMPARE(m_fixture->sim.received(), QByteArray("M105\n"));

    // Turns null when the window is deleted. Deletion happens from the event loop after close(),
    // hence the wait below rather than a plain check.
    QPointer<CommWindow> closing = terminal;
    terminal->close();
    QTRY_VERIFY(!closing);
    QCOMPARE(CommWindow::ifOpen(), nullptr);
}

void ManualControlsTest::gCodeBringsBackAMinimisedTerminal()
{
    showAdvancedTab();
    // Opens without connecting first: the terminal does not depend on an open link.
    QTest::mouseClick(m_window->CommButton(), Qt::LeftButton);
    CommWindow* terminal = CommWindow::ifOpen();
    QVERIFY(terminal);
    // Leaves a text by which the window can be told from a newly made, empty one.
    QTest::keyClicks(terminal->CommTX(), QStringLiteral("M105"));
    terminal->showMinimized();
    QVERIFY(terminal->isMinimized());

    QTest::mouseClick(m_window->CommButton(), Qt::LeftButton);

    QCOMPARE(CommWindow::ifOpen(), terminal);
    QVERIFY(!terminal->isMinimized());
    QVERIFY(terminal->isVisible());
    // The same terminal, with what was typed in it.
    QCOMPARE(terminal->CommTX()->toPlainText(), QStringLiteral("M105"));
}

void ManualControlsTest::axisPicturesFollowTheirCanvases_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<std::function<scaleableCanvas*(MainWindow&)>>("canvasOf");
    // The lambdas in the rows are wrapped in std::function explicitly, since a value put into a
    // row must have exactly the type of its column.
    QTest::addColumn<std::function<void(MainWindow&, QPainter&)>>("paint");
    // clang-format off
    QTest::newRow("X") << "TarvoViewX.png"
        << std::function<scaleableCanvas*(MainWindow&)>([](MainWindow& w) { return w.CanvasX(); })
        << std::function<void(MainWindow&, QPainter&)>([](MainWindow& w, QPainter& g) { w.CanvasX_Paint(g); });
    QTest::newRow("Y") << "TarvoViewY.png"
        << std::function<scaleableCanvas*(MainWindow&)>([](MainWindow& w) { return w.CanvasY(); })
        << std::function<void(MainWindow&, QPainter&)>([](MainWindow& w, QPainter& g) { w.CanvasY_Paint(g); });
    QTest::newRow("Z") << "TarvoViewZ.png"
        << std::function<scaleableCanvas*(MainWindow&)>([](MainWindow& w) { return w.CanvasZ(); })
        << std::function<void(MainWindow&, QPainter&)>([](MainWindow& w, QPainter& g) { w.CanvasZ_Paint(g); });
    // clang-format on
}

void ManualControlsTest::axisPicturesFollowTheirCanvases()
{
    using CanvasOf = std::function<scaleableCanvas*(MainWindow&)>;
    using Paint = std::function<void(MainWindow&, QPainter&)>;
    QFETCH(QString, file);
    QFETCH(CanvasOf, canvasOf);
    QFETCH(Paint, paint);
    // Calls the window's paint handler on an image of the canvas's current size, so the result
    // follows every resize and does not depend on what the screen shows.
    const auto painted = [&] {
        QImage image(canvasOf(*m_window)->size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined content. Starting transparent makes any spot the handler
        // leaves out visible to the check.
        image.fill(Qt::transparent);
        QPainter g(&image);
        paint(*m_window, g);
        return image;
    };
    const QPixmap& source = platform::picture(file);
    // The region read below must lie inside the picture, or the comparison would have no source
    // pixels for part of the canvas.
    QVERIFY(source.width() >= 250 && source.height() >= 268);
    // The picture's region 250 x 268 fills the canvas.
    const picturecheck::QuarteredPicture picture(file, QRect(0, 0, 250, 268));
    showAdvancedTab();
    // Half of 250 x 268 in both directions, at a content size of 720 x 540.
    QCOMPARE(canvasOf(*m_window)->size(), QSize(125, 134));
    // At the design size the picture shows at half size.
    QString wrong = picture.check(painted());
    // check() returns an empty string when all is well and otherwise the text shown with the
    // failure.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // At twice the design size the canvas shows the picture's region one to
    // one.
    const QSize frame = m_window->size() - m_window->content()->size();
    // 1440 x 1080 is twice 720 x 540, so the canvas grows from 125 x 134 to 250 x 268. cleanup
    // restores the size.
    m_window->resize(QSize(1440, 1080) + frame);
    QTRY_COMPARE(canvasOf(*m_window)->size(), QSize(250, 268));
    wrong = picture.check(painted());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void ManualControlsTest::temperatureReportReachesEveryWidget()
{
    QVERIFY(m_fixture->connectAndForget());
    // Each pair reads current / target: extruder 215 of 220, platform 60 of 70. The simulator
    // sends it unasked, so the report alone has to update the widgets.
    m_fixture->sim.sendLine(QStringLiteral("ok T:215.0 /220.0 B:60.0 /70.0 T0:215.0 /220.0 @:0 B@:0"));
    ExtruderTemperatureDisplay* heating = m_window->UIStep9()->ExtruderTemperatureDisplay1();
    // The one wait of this half. The other widgets are then compared directly, which demands that
    // the same report reaches them all in one pass.
    QTRY_COMPARE(heating->ExtruderTemp()->text(), QStringLiteral("Extruder Temperature: 215 °C"));
    for (ExtruderTemperatureDisplay* display :
        { heating, m_window->PrintUI2()->ExtruderTemperatureDisplay1() }) {
        QCOMPARE(display->ExtruderTemp()->text(), QStringLiteral("Extruder Temperature: 215 °C"));
        QCOMPARE(display->ExtruderTargetTemp()->text(), QStringLiteral("220 °C"));
        QCOMPARE(display->ExtruderLowTemp()->text(), QStringLiteral("0 °C"));
        // The bar's value is the current temperature and its maximum the target, here 215 of 220.
        QCOMPARE(display->ExtruderTempBar()->value(), 215);
        QCOMPARE(display->ExtruderTempBar()->maximum(), 220);
    }
    QCOMPARE(m_window->BedTemperatureControl1()->BedCurrentDisplay()->text(),
        QStringLiteral("Platform: 60 / 70 °C"));
    QCOMPARE(m_window->ExtruderTemperatureControl1()->ExtCurrent()->text(),
        QStringLiteral("Extruder: 215 / 220 °C"));

    // The heater switched off: the bar is drawn as an empty one.
    m_fixture->sim.sendLine(QStringLiteral("ok T:24.0 /0.0 B:23.0 /0.0 T0:24.0 /0.0 @:0 B@:0"));
    // Waits on the maximum, which goes from 220 to 0 with the target. The value keeps following
    // the report, so 24 stands above a maximum of 0, and the drawing has to cope with that.
    QTRY_COMPARE(heating->ExtruderTempBar()->maximum(), 0);
    QCOMPARE(heating->ExtruderTempBar()->value(), 24);
    QCOMPARE(heating->ExtruderTargetTemp()->text(), QStringLiteral("0 °C"));
    // A reference bar with the same parent and geometry at 0 of 220. Comparing the grabbed pixels
    // tests what is drawn, which value() and maximum() cannot tell.
    scaleableProgressBar empty(heating);
    empty.setGeometry(heating->ExtruderTempBar()->geometry());
    empty.setMaximum(220);
    empty.setValue(0);
    QCOMPARE(heating->ExtruderTempBar()->grab().toImage(), empty.grab().toImage());
    QCOMPARE(
        m_window->ExtruderTemperatureControl1()->ExtCurrent()->text(), QStringLiteral("Extruder: 24 / 0 °C"));
}

void ManualControlsTest::setPointRowIsSentOnlyBySet()
{
    QVERIFY(m_fixture->connectAndForget());
    showAdvancedTab();
    ExtruderTemperatureControl* panel = m_window->ExtruderTemperatureControl1();
    QTest::keyClicks(panel->ExtSetPoint(), QStringLiteral("1"));
    // Removes the typed "1", so that the list is entered from an empty text.
    panel->ExtSetPoint()->lineEdit()->clear();
    // Down to the second row, "220".
    QTest::keyClick(panel->ExtSetPoint(), Qt::Key_Down);
    // The first Down reaches row 0, this one row 1.
    QTest::keyClick(panel->ExtSetPoint(), Qt::Key_Down);
    QCOMPARE(panel->ExtSetPoint()->currentText(), QStringLiteral("220"));
    QTest::mouseClick(panel->ExtSetButton(), Qt::LeftButton);
    // An ordinary line gets 45 s for its reply, not the 120 s of homing. Read before the wait
    // below, during which the reply could change the timer.
    QCOMPARE(PrinterLink::instance().TimeoutTimer().period(), 45000);
    // One line in all: neither the typed "1" nor the first row passed on the way was sent.
    QTRY_COMPARE(m_fixture->sim.received(), QByteArray("M104 S220\n"));
}

void ManualControlsTest::closedWindowsWidgetsLeaveTheRefresh()
{
    // Made with new because closing deletes the window along with its content; the QPointers show
    // when that has happened.
    QPointer<scaleableWindow> window = new scaleableWindow;
    window->setDesignSize(720, 540);
    QPointer<ExtruderTemperatureDisplay> display = new ExtruderTemperatureDisplay(window->content());
    display->setGeometry(0, 144, 510, 66);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    // The display enters the refresh list by itself, and exactly once.
    QCOMPARE(App::temperatureDisplays().count(display.data()), 1);
    // Sets the temperature directly and runs the refresh by hand, so no printer is needed.
    Globals::mT0Current = 100;
    App::updateAllTempsGlobal();
    QCOMPARE(display->ExtruderTemp()->text(), QStringLiteral("Extruder Temperature: 100 °C"));

    // A plain pointer, kept because the QPointer becomes null on deletion. It is used as a key for
    // the search and is not dereferenced.
    kit::ScaleableObject* entry = display.data();
    window->close();
    // The display must be off the list as soon as close() returns, before it is deleted, so that
    // no refresh in between or later reaches it.
    QCOMPARE(App::temperatureDisplays().count(entry), 0);
    QTRY_VERIFY(!display);
    Globals::mT0Current = 120;
    // Runs the refresh once more with the display gone. The main window's display must still
    // follow, so closing took out that one entry and not the others.
    App::updateAllTempsGlobal();
    QCOMPARE(m_window->UIStep9()->ExtruderTemperatureDisplay1()->ExtruderTemp()->text(),
        QStringLiteral("Extruder Temperature: 120 °C"));
}

// Creates the QApplication before the test object and runs the slots. The class is declared in a
// source file, so its moc output has to be included below it.
QTEST_MAIN(ManualControlsTest)
#include "tst_manualcontrols.moc"
