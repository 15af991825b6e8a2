/*
 * Builds the real main window once and checks it from several sides: the list of its named
 * members, the state it starts in, resizing, keyboard order, the first step of the flow, and the
 * link view through which values reach the widgets. The fixture exists before the window does, so
 * whatever building and showing cause is recorded and copied into a snapshot before the first test
 * runs. After that the tests share one window and the static state in Globals, and cleanup puts
 * back the globals, the first tab and the design size between them. Widget texts, check marks and
 * enabled flags can outlast a test, so several tests restore what they changed before they end.
 */
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/MainWindow.h"
#include "link/Globals.h"
#include "link/LogExport.h"
#include "link/PrinterLink.h"
#include "link/SerialPort.h"
#include "pages/getstarted/ContainerControl1.h"
#include "pages/getstarted/ContainerControl31.h"
#include "pages/getstarted/ContainerControl9.h"
#include "pages/print/PrintContainer1.h"
#include "pages/print/PrintContainer2.h"
#include "pages/print/PrintContainer3.h"
#include "platform/Timer.h"
#include "procedures/quickcheck/FourCorner1Feeler.h"
#include "procedures/quickcheck/FourCorner1FeelerVask.h"
#include "support/MainWindowFixture.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleableObject.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/kit/scaleableComboBox.h"
#include "ui/kit/scaleableGroupBox.h"
#include "ui/kit/scaleableListBox.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableProgressBar.h"
#include "ui/kit/scaleableSegmentedControl.h"
#include "ui/kit/scaleableTabPanel.h"
#include "ui/kit/scaleableTextField.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/BedTemperatureControl.h"
#include "ui/widgets/BedTemperatureDisplay.h"
#include "ui/widgets/ExtruderTemperatureContainer.h"
#include "ui/widgets/ExtruderTemperatureControl.h"
#include "ui/widgets/ExtruderTemperatureDisplay.h"
#include "ui/widgets/StatusContainer.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <functional>

using Item = LinkView::Item;
using WidgetOf = std::function<QWidget*(MainWindow&)>;
// QTest::addColumn and QFETCH carry values through Qt's metatype system, so both types must be
// declared to it before the first data function uses them. The macro specialises a Qt template and
// therefore has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(LinkView::Item)
Q_DECLARE_METATYPE(WidgetOf)

namespace {

// The expected member list in index order: the entry at position n must be the name of control(n).
// The whole list is compared at once, so adding, removing or moving a member of the window means
// changing this list, and for a new total also the 87 in the test that reads it. Ports, timers and
// a thread stand among the widgets because the window lists them in the same way.
const QStringList memberNames = {
    "MainTabs",
    "PrintUI1",
    "Step1",
    "Step2",
    "Step4",
    "Step6",
    "NextButton",
    "BackButton",
    "GetStartedSeparator",
    "Step99",
    "ExtrudeGroup",
    "RetractButton",
    "ExtrudeButton",
    "ExtruderManualDistance",
    "ExtruderManualSpeed",
    "Label1",
    "Label2",
    "TempGroup",
    "Label3",
    "FanControl",
    "T1SetPoint",
    "T1Current",
    "T1Label",
    "BedTemperatureControl1",
    "ExtruderTemperatureControl1",
    "GroupBox1",
    "CommButton",
    "StartHeightButton",
    "LevelButton",
    "StopButton",
    "MotionGroup",
    "CanvasZ",
    "CanvasY",
    "CanvasX",
    "ZPosition",
    "YPosition",
    "XPosition",
    "IncrementControl",
    "Label6",
    "MoveLeft",
    "MoveRight",
    "MoveDown",
    "MoveUp",
    "MoveForward",
    "MoveBack",
    "HomeAll",
    "HomeZ",
    "HomeY",
    "HomeX",
    "Label7",
    "PagePanel1",
    "UIStep1",
    "UIStep3",
    "UIStep10",
    "UIStep9",
    "UIStep7",
    "UIStep8",
    "UIStep6",
    "FourCorner3FeelerVask1",
    "UIStep5",
    "FourCorner2FeelerVask1",
    "UIStep4",
    "FourCorner1FeelerVask1",
    "UIStep2",
    "OneScreen1",
    "OneScreenIntro1",
    "SimpleLevelCheck1",
    "PrintUI2",
    "PrintContainer1",
    "ContainerControlStatus1",
    "LinkSupport",
    "Serial1",
    "MonitorTimer",
    "Quon",
    "TimeoutTimer",
    "PushButton1",
    "LinkVideos",
    "T0Label",
    "T0SetPoint",
    "T0Current",
    "BedLabel",
    "BedSetPoint",
    "BedCurrent",
    "AutoConnectionTimer",
    "logLabel",
    "logThread",
    "Timer2",
};

// QWidget itself has no text, so the label and button classes are tried in turn. Any other widget,
// and a null pointer too, gives an empty string. A row of the write test must therefore name a
// label or a button, or its comparison fails.
QString textOf(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    return QString();
}

// Sizes the content area rather than the window. The difference between the two is measured first
// and added on: with a window of 720 x 562 around a content of 720 x 540, asking for 1440 x 1080
// resizes the window to 1440 x 1102.
void setContentSize(MainWindow& window, int width, int height)
{
    const QSize frame = window.size() - window.content()->size();
    window.resize(QSize(width, height) + frame);
    // Lets pending resize and layout events run, so that the caller reads the geometry after the
    // change and not before it.
    QCoreApplication::processEvents();
}

} // namespace

// Qt Test runs the slots in the order they are declared, and a slot with a _data partner once per
// row, with cleanup after each row. The checks of the start state stand near the top so that they
// see the window before other tests have clicked or written into it.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void controlListHoldsTheMembersInOrder();
    void membersAreOfTheirClasses();
    void startState();
    void startStateOfTheAdvancedTab();
    void tabKeyWalksTheAdvancedGroupsInTheirOrder();
    void buildingSendsNothingAndStartsNothing();
    void windowKeepsItsMinimumSize();
    void enlargedMembersKeepProportionsAndHiddenStayHidden();
    void jogStepFollowsTheSegment_data();
    void jogStepFollowsTheSegment();
    void yesBoxOpensNext();
    void returnOnTheWelcomePageMovesToStep2();
    void bedDisplayShowsTheBedValues_data();
    void bedDisplayShowsTheBedValues();
    void refreshReachesEveryTemperatureWidgetButTheContainer();
    void linkViewWritesItsWidget_data();
    void linkViewWritesItsWidget();
    void linkViewSwitchesItsWidget_data();
    void linkViewSwitchesItsWidget();
    void statusRefreshFollowsTheConnection();
    void logLabelShowsAPrintersLineAsItsCharacters();
    void linkViewReachesListsTabsBarsAndDisplays();

private:
    // Set up before the window is built, so that building is recorded.
    MainWindowFixture m_fixture;
    // Borrowed from MainWindow::instance() and not deleted here.
    MainWindow* m_window = nullptr;

    // What building the window left behind, taken before any test (and any
    // cleanup) runs.
    struct AfterBuilding {
        QStringList log;
        QStringList messages;
        int modals = 0;
        int openedUrls = 0;
        int saveDialogs = 0;
        // The two flags start at the value the test rejects, so a snapshot that was not taken
        // fails instead of passing by default. The empty list of timer modes does the same, since
        // four entries are expected.
        bool portOpen = true;
        QList<platform::Timer::Mode> timerModes;
        bool logThreadRunning = true;
    } m_afterBuilding;
};

void MainWindowTest::initTestCase()
{
    // Has to come before the first call of instance(), which builds the window, so that whatever
    // the build takes from the text size starts from 12.
    App::AppTargetTextSize = 12;
    m_window = &MainWindow::instance();
    QVERIFY(MainWindowFixture::showWindow());

    // Taken after showWindow(), so the effects of showing the window are held to the same standard
    // as those of building it. The values are copies, because cleanup resets the globals after the
    // first test.
    m_afterBuilding.log = Globals::logArray;
    m_afterBuilding.messages = m_fixture.recorder.messages;
    m_afterBuilding.modals = int(m_fixture.recorder.modals.size());
    m_afterBuilding.openedUrls = int(m_fixture.recorder.openedUrls.size());
    m_afterBuilding.saveDialogs = int(m_fixture.recorder.saveDialogNames.size());
    m_afterBuilding.portOpen = m_window->Serial1()->isOpen();
    // The order of the timers does not matter to the check, which expects the same mode four
    // times.
    for (platform::Timer* timer : { m_window->MonitorTimer(), m_window->TimeoutTimer(),
             m_window->AutoConnectionTimer(), m_window->Timer2() })
        m_afterBuilding.timerModes.append(timer->mode());
    m_afterBuilding.logThreadRunning = m_window->logThread()->isRunning();
}

// Runs after every test and every data row, also after a failed one. Apart from the tab and the
// window size it sets no widget directly, which is why the welcome page test unchecks its box and
// disables Next through a guard of its own.
void MainWindowTest::cleanup()
{
    Globals::resetLinkState();
    Globals::resetShellState();
    m_window->MainTabs()->setValue(0);
    // The geometry checks are written for this size or for exactly twice it, so each test has to
    // begin here.
    setContentSize(*m_window, 720, 540);
}

void MainWindowTest::controlListHoldsTheMembersInOrder()
{
    MainWindow& window = *m_window;
    // A wrong count ends the test here, before the loop runs and before the long list comparison.
    QCOMPARE(window.controlCount(), 87);
    QStringList names;
    for (int index = 0; index < window.controlCount(); ++index) {
        names.append(window.controlName(index));
        // The look-up by name and the look-up by index must lead to the same object. Two members
        // under one name would fail here, because the name can lead to only one of them.
        QCOMPARE(window.control(names.last()), window.control(index));
        QCOMPARE(window.control(index)->objectName(), names.last());
    }
    QCOMPARE(names, memberNames);
    // An unknown name and an index one past the end both give null. The last valid index is 86.
    QCOMPARE(window.control(QStringLiteral("NoSuchMember")), nullptr);
    QCOMPARE(window.control(87), nullptr);
}

void MainWindowTest::membersAreOfTheirClasses()
{
    MainWindow& window = *m_window;
    QCOMPARE(&MainWindow::instance(), &window);
    // Member names and class names cross: the member PrintContainer1 is of class PrintContainer3,
    // while the member PrintUI1 is of class PrintContainer1. The cast gives null for a wrong class
    // as well as for a missing member, so one check covers both.
    QVERIFY(qobject_cast<PrintContainer3*>(window.control(QStringLiteral("PrintContainer1"))));
    QVERIFY(qobject_cast<PrintContainer1*>(window.control(QStringLiteral("PrintUI1"))));
    QVERIFY(qobject_cast<FourCorner1FeelerVask*>(window.control(QStringLiteral("FourCorner1FeelerVask1"))));
    // Addresses are compared, not settings: the window hands out the very port and timers that
    // PrinterLink works with, so what is done to them through one is seen through the other.
    QCOMPARE(window.Serial1(), &PrinterLink::instance().Serial1());
    QCOMPARE(window.MonitorTimer(), &PrinterLink::instance().MonitorTimer());
    QCOMPARE(window.TimeoutTimer(), &PrinterLink::instance().TimeoutTimer());
    QCOMPARE(window.AutoConnectionTimer(), &PrinterLink::instance().AutoConnectionTimer());
    QVERIFY(qobject_cast<QThread*>(window.control(QStringLiteral("logThread"))));
    QCOMPARE(window.menuBar(), &MainMenuBar::instance());
    QCOMPARE(window.windowTitle(), QStringLiteral("Tarvo Ondrello v1.2.1-Beta2"));
    QCOMPARE(window.Timer2(), &LogExport::instance().Timer2());
    // QCOMPARE wants the same type on both sides, and the log thread is held under a class derived
    // from QThread, hence the cast to the base.
    QCOMPARE(window.logThread(), static_cast<QThread*>(&LogExport::instance().logThread()));
    QCOMPARE(window.logArrayString(), QString());
    QVERIFY(!window.logArrayStringReady());
    QCOMPARE(&PrinterLink::instance().view(), &window.linkView());
}

void MainWindowTest::startState()
{
    MainWindow& window = *m_window;
    QCOMPARE(window.Width(), 720);
    QCOMPARE(window.Height(), 540);
    QCOMPARE(window.MainTabs()->value(), 0);
    QCOMPARE(window.MainTabs()->tabText(0), QStringLiteral("Get Started"));
    QCOMPARE(window.PagePanel1()->value(), 0);
    QVERIFY(window.UIStep1()->isVisible());
    QVERIFY(!window.UIStep2()->isVisible());
    QVERIFY(!window.UIStep9()->isVisible());
    // All five captions share one gray, so none of them stands out as the current step yet.
    for (ScaleableLabel* step :
        { window.Step1(), window.Step2(), window.Step4(), window.Step6(), window.Step99() }) {
        QCOMPARE(step->textColor(), QColor(127, 127, 127));
        QVERIFY(step->isVisible());
    }
    // The number in a member's name is not the number on screen: Step2 reads "1. Connect" and
    // Step99 reads "4. Print".
    QCOMPARE(window.Step2()->text(), QStringLiteral("1. Connect"));
    QCOMPARE(window.Step99()->text(), QStringLiteral("4. Print"));
    QVERIFY(window.NextButton()->isVisible());
    QVERIFY(!window.NextButton()->isEnabled());
    QCOMPARE(window.NextButton()->text(), QStringLiteral("Next >"));
    QVERIFY(!window.BackButton()->isVisible());
    QVERIFY(!window.UIStep1()->ReadManual()->isChecked());
    QCOMPARE(
        window.ContainerControlStatus1()->StatusLabel()->text(), QStringLiteral("Tarvo not yet connected."));

    // isVisible() also depends on the parents, so leaving the first tab makes UIStep1 and Next
    // invisible without touching their own flags. PrintUI2 and PrintContainer1 stay invisible
    // although their tab is now the current one.
    window.MainTabs()->setValue(1);
    QVERIFY(window.PrintUI1()->isVisible());
    QVERIFY(!window.PrintUI2()->isVisible());
    QVERIFY(!window.PrintContainer1()->isVisible());
    QVERIFY(!window.UIStep1()->isVisible());
    QVERIFY(!window.NextButton()->isVisible());
}

// At log level 5 the label shows the last logged line, a printer's reply
// among them: text that looks like markup is drawn as its characters, never
// read as markup (which could also fetch pictures named by the printer).
void MainWindowTest::logLabelShowsAPrintersLineAsItsCharacters()
{
    MainWindow& window = *m_window;
    window.show();
    // The level must be raised before the line is logged, because the label is written as part of
    // logging.
    Globals::loggingLevel = 5;
    const QString line = QStringLiteral("Received: <b>ok</b> <img src=\"/no/such/picture.png\">");
    Globals::prepLog(line);
    ScaleableLabel* label = window.logLabel();
    // Only the end is compared, since the log may put a time in front of the text, as in "12:00:00
    // Received: ...".
    QVERIFY(label->text().endsWith(line));

    // A plain QLabel that is told to draw plain text serves as the model. If the window's label
    // read the line as markup, "<b>ok</b>" would come out as a bold "ok" without its tags and the
    // two pictures would differ.
    QLabel reference;
    reference.setTextFormat(Qt::PlainText);
    reference.setFont(label->font());
    reference.setAlignment(label->alignment());
    reference.setPalette(label->palette());
    // Each picture is as large as its widget, and images of different sizes never compare equal,
    // so the model must take the label's size as well as its font, alignment and palette.
    reference.resize(label->size());
    reference.setText(label->text());
    // Each drawn on white, without its own background.
    const auto drawn = [](QWidget& widget) {
        QImage image(widget.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    QCOMPARE(drawn(*label), drawn(reference));
}

void MainWindowTest::startStateOfTheAdvancedTab()
{
    MainWindow& window = *m_window;
    // The tab has to be current first, or isVisible() would be false for everything on it and the
    // checks for hidden members would prove nothing.
    window.MainTabs()->setValue(2);
    scaleableSegmentedControl* increment = window.IncrementControl();
    QCOMPARE(increment->segmentCount(), 4);
    // Exactly one of the four segments is selected, the one at index 1, and it agrees with the 1.0
    // in gMoveIncrement below. The fan control, by contrast, starts with neither segment selected.
    for (int index = 0; index < 4; ++index)
        QCOMPARE(increment->isSegmentSelected(index), index == 1);
    QCOMPARE(increment->segmentTitle(1), QStringLiteral("1 mm"));
    QCOMPARE(Globals::gMoveIncrement, 1.0);
    QCOMPARE(window.FanControl()->segmentCount(), 2);
    QVERIFY(!window.FanControl()->isSegmentSelected(0));
    QVERIFY(!window.FanControl()->isSegmentSelected(1));
    QCOMPARE(window.ExtruderManualDistance()->text(), QStringLiteral("25"));
    QCOMPARE(window.ExtruderManualSpeed()->text(), QStringLiteral("300"));
    QCOMPARE(window.ExtruderManualDistance()->maxLength(), 3);
    QCOMPARE(window.XPosition()->text(), QStringLiteral("X"));
    QVERIFY(window.XPosition()->isVisible());
    QVERIFY(window.BedTemperatureControl1()->isVisible());
    // The box holds three entries and still shows no text, so filling it has not chosen one of
    // them.
    QCOMPARE(window.T0SetPoint()->currentText(), QString());
    QCOMPARE(window.T0SetPoint()->count(), 3);
    QCOMPARE(window.logLabel()->text(), QString());
    for (QWidget* hidden : std::initializer_list<QWidget*> { window.T1SetPoint(), window.T1Current(),
             window.T1Label(), window.Quon(), window.PushButton1(), window.T0Label(), window.T0SetPoint(),
             window.T0Current(), window.BedLabel(), window.BedSetPoint(), window.BedCurrent() })
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
}

// The group a control of the Advanced tab lies in, by its caption; empty for
// a control outside the four groups.
static QString advancedGroupOf(QWidget* widget)
{
    // Two climbs are nested. The outer one follows Qt parents, because the focus may sit on a
    // plain inner widget, such as a tool button inside a segmented control, that is no
    // ScaleableObject itself. The inner one follows the hosts of the design, where the group box
    // is found. The nearest group wins, and a null widget gives an empty string at once.
    for (; widget; widget = widget->parentWidget()) {
        auto* object = dynamic_cast<kit::ScaleableObject*>(widget);
        for (kit::ScaleableObject* host = object ? object->host() : nullptr; host; host = host->host()) {
            if (auto* group = dynamic_cast<scaleableGroupBox*>(host))
                return group->title();
        }
    }
    return QString();
}

void MainWindowTest::tabKeyWalksTheAdvancedGroupsInTheirOrder()
{
    m_window->MainTabs()->setValue(2);
    m_window->activateWindow();
    // Keyboard focus exists only in the active window; without the wait focusWidget() could still
    // be null when the first key is sent.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QTabBar* tabBar = m_window->MainTabs()->tabBar();
    tabBar->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), tabBar);

    QStringList groups;
    QList<QWidget*> visited;
    // The walk normally ends when the focus comes back to the tab bar, disappears or meets a
    // widget a second time. The limit of 100 presses ends it in any case.
    for (int press = 0; press < 100; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus == tabBar || visited.contains(focus))
            break;
        visited.append(focus);
        const QString group = advancedGroupOf(focus);
        // Only a change of group is noted, so three controls of one group in a row give one entry.
        // A group that was left and entered again would appear twice and fail the comparison,
        // which makes this a check that each group is walked in one go.
        if (!group.isEmpty() && (groups.isEmpty() || groups.last() != group))
            groups.append(group);
    }

    // The extra parentheses keep the commas between the braces from being taken as further
    // arguments of the macro.
    QCOMPARE(
        groups, (QStringList { "Position Control", "Temperature Control", "Filament Control", "Utilities" }));
    // Inside a group the keys follow the design too: the jog arrows before
    // the home buttons, Retract before Extrude before the two fields.
    const auto at = [&](QWidget* widget) { return visited.indexOf(widget); };
    // indexOf gives -1 for a widget the walk did not reach, and -1 would pass the less-than check
    // that follows, so MoveLeft is first shown to have been visited.
    QVERIFY(at(m_window->MoveLeft()) >= 0);
    QVERIFY(at(m_window->MoveLeft()) < at(m_window->MoveRight()));
    QVERIFY(at(m_window->MoveBack()) < at(m_window->HomeAll()));
    QVERIFY(at(m_window->HomeAll()) < at(m_window->HomeX()));
    QVERIFY(at(m_window->RetractButton()) < at(m_window->ExtrudeButton()));
    QVERIFY(at(m_window->ExtrudeButton()) < at(m_window->ExtruderManualDistance()));
    QVERIFY(at(m_window->ExtruderManualDistance()) < at(m_window->ExtruderManualSpeed()));
    QVERIFY(at(m_window->CommButton()) < at(m_window->StopButton()));
}

void MainWindowTest::buildingSendsNothingAndStartsNothing()
{
    // Compares the snapshot from initTestCase and not the live values, since cleanup has reset the
    // log and the other globals several times by now.
    QCOMPARE(m_afterBuilding.log, QStringList());
    QCOMPARE(m_afterBuilding.messages, QStringList());
    QCOMPARE(m_afterBuilding.modals, 0);
    QCOMPARE(m_afterBuilding.openedUrls, 0);
    QCOMPARE(m_afterBuilding.saveDialogs, 0);
    QVERIFY(!m_afterBuilding.portOpen);
    QCOMPARE(m_afterBuilding.timerModes, QList<platform::Timer::Mode>(4, platform::Timer::Mode::Off));
    QVERIFY(!m_afterBuilding.logThreadRunning);

    MainWindow& window = *m_window;
    // These settings are read live. That works because no earlier test fires a timer or opens the
    // port; the first tick of the monitor timer, for one, sets its period anew.
    QVERIFY(!window.Serial1()->dtr());
    QCOMPARE(window.Serial1()->baudRate(), 115200);
    QCOMPARE(window.MonitorTimer()->period(), 2000);
    QCOMPARE(window.TimeoutTimer()->period(), 10000);
    QCOMPARE(window.AutoConnectionTimer()->period(), 5000);
    QCOMPARE(window.Timer2()->period(), 10);
}

void MainWindowTest::windowKeepsItsMinimumSize()
{
    MainWindow& window = *m_window;
    // The request lies below the minimum in both directions. The content must stay at 720 x 540,
    // so the window's own minimum has to leave room for the frame around it too.
    setContentSize(window, 500, 300);
    QCOMPARE(window.content()->size(), QSize(720, 540));
    QCOMPARE(window.content()->maximumSize(), QSize(32000, 32000));
}

void MainWindowTest::enlargedMembersKeepProportionsAndHiddenStayHidden()
{
    MainWindow& window = *m_window;
    // Exactly twice the design size, so every scaled figure is double its design value: Step2 goes
    // from (40, 58) with 150 x 20 to (80, 116) with 300 x 40.
    setContentSize(window, 1440, 1080);
    QCOMPARE(window.Width(), 1440);
    QCOMPARE(window.MainTabs()->geometry(), QRect(40, 40, 1360, 936));
    QCOMPARE(window.Step2()->geometry(), QRect(80, 116, 300, 40));
    QCOMPARE(window.NextButton()->geometry(), QRect(1160, 896, 200, 40));
    QCOMPARE(window.UIStep1()->geometry(), QRect(372, 96, 1020, 800));
    // The heating page is not showing at this point, and its controls are laid out at the new size
    // all the same. The position is relative to the parent page, not to the window.
    QCOMPARE(window.UIStep9()->BedTemperatureDisplay1()->geometry(), QRect(0, 656, 1020, 216));
    QCOMPARE(window.ContainerControlStatus1()->geometry(), QRect(40, 1000, 464, 40));
    // This member does not scale: it has the same rectangle here as after the return to 720 x 540
    // below.
    QCOMPARE(window.PushButton1()->geometry(), QRect(441, 8, 90, 22));
    QVERIFY(!window.BackButton()->isVisible());
    QVERIFY(!window.UIStep1()->isHidden() && window.UIStep1()->isVisible());
    // Members hidden by design are checked again on their own tabs, because a resize that sets
    // geometry must not show them as a side effect.
    window.MainTabs()->setValue(2);
    QCoreApplication::processEvents();
    for (QWidget* hidden : std::initializer_list<QWidget*> { window.T1SetPoint(), window.T1Current(),
             window.T1Label(), window.Quon(), window.PushButton1(), window.T0Label(), window.T0SetPoint(),
             window.T0Current(), window.BedLabel(), window.BedSetPoint(), window.BedCurrent() })
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    window.MainTabs()->setValue(1);
    QVERIFY(!window.PrintUI2()->isVisible());
    QVERIFY(!window.PrintContainer1()->isVisible());

    setContentSize(window, 720, 540);
    // Going back gives exactly the design figures again, so enlarging and shrinking leaves no
    // rounding behind.
    QCOMPARE(window.Step2()->geometry(), QRect(40, 58, 150, 20));
    QCOMPARE(window.PushButton1()->geometry(), QRect(441, 8, 90, 22));
}

void MainWindowTest::jogStepFollowsTheSegment_data()
{
    // The segment for 1 mm has no row, as it is the starting choice; each row clicks it at the end
    // and checks it there.
    QTest::addColumn<int>("segment");
    QTest::addColumn<double>("increment");
    QTest::newRow("0.1 mm") << 0 << 0.1;
    QTest::newRow("10 mm") << 2 << 10.0;
    QTest::newRow("20 mm") << 3 << 20.0;
}

void MainWindowTest::jogStepFollowsTheSegment()
{
    QFETCH(int, segment);
    QFETCH(double, increment);
    m_window->MainTabs()->setValue(2);
    // Relies on each segment being a tool button below the control, found in the order of the
    // segments. The count is checked first so that at() stays within the list.
    const QList<QToolButton*> segments = m_window->IncrementControl()->findChildren<QToolButton*>();
    QCOMPARE(segments.size(), 4);
    QTest::mouseClick(segments.at(segment), Qt::LeftButton);
    QCOMPARE(Globals::gMoveIncrement, increment);
    QVERIFY(m_window->IncrementControl()->isSegmentSelected(segment));
    // Puts the selection back to 1 mm, so the next row again starts from a different segment than
    // the one it clicks.
    QTest::mouseClick(segments.at(1), Qt::LeftButton);
    QCOMPARE(Globals::gMoveIncrement, 1.0);
}

void MainWindowTest::yesBoxOpensNext()
{
    scaleableCheckBox* yes = m_window->UIStep1()->ReadManual();
    QTest::mouseClick(yes, Qt::LeftButton);
    QVERIFY(m_window->NextButton()->isEnabled());
    QVERIFY(Globals::gHasClickedYes);
    // The second click takes the permission away again and also leaves the box and Next as the
    // window built them for the test that follows.
    QTest::mouseClick(yes, Qt::LeftButton);
    QVERIFY(!m_window->NextButton()->isEnabled());
    QVERIFY(!Globals::gHasClickedYes);
}

// Next is the window's default button: Return with the focus on the
// welcome page's "Yes" presses it once "Yes" has opened the way on, and the
// flow moves to step 2.
void MainWindowTest::returnOnTheWelcomePageMovesToStep2()
{
    scaleableCheckBox* yes = m_window->UIStep1()->ReadManual();
    // A failed check returns from the function at once, so the way back is tied to leaving the
    // scope. The state is reset before gShowStep(), which shows the page for the current gStep.
    // Next is disabled last, so that none of the calls before it can leave it enabled.
    const auto backToTheWelcomePage = qScopeGuard([&] {
        yes->setChecked(false);
        Globals::resetShellState();
        Globals::gShowStep();
        m_window->NextButton()->setEnabled(false);
    });
    QSignalSpy clicked(m_window->NextButton(), &QPushButton::clicked);
    QCOMPARE(Globals::gStep, 1);
    yes->setFocus();
    QCOMPARE(m_window->focusWidget(), yes);

    // With Next still disabled, Return must do nothing: no click is counted and the step stays at
    // 1.
    QTest::keyClick(yes, Qt::Key_Return);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(Globals::gStep, 1);

    QTest::mouseClick(yes, Qt::LeftButton);
    QVERIFY(yes->isChecked());
    // The mouse click must leave the focus on the box, so that the second Return is sent from the
    // same place as the first and only the state of Next differs.
    QCOMPARE(m_window->focusWidget(), yes);
    QTest::keyClick(yes, Qt::Key_Return);

    QCOMPARE(clicked.count(), 1);
    QCOMPARE(Globals::gStep, 2);
    // The panel's value is not the step number: step 1 shows at value 0 and step 2 at value 3.
    QCOMPARE(m_window->PagePanel1()->value(), 3);
    QVERIFY(m_window->UIStep2()->isVisible());
    QVERIFY(!yes->isVisible());
}

void MainWindowTest::bedDisplayShowsTheBedValues_data()
{
    // Besides the usual case of heating, the rows cover a target of 0, a reading above its target
    // and a reading below zero.
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("targetText");
    QTest::newRow("heating") << 45 << 70 << QStringLiteral("Platform Temperature: 45 °C")
                             << QStringLiteral("70 °C");
    QTest::newRow("heater off") << 21 << 0 << QStringLiteral("Platform Temperature: 21 °C")
                                << QStringLiteral("0 °C");
    QTest::newRow("cooling") << 80 << 70 << QStringLiteral("Platform Temperature: 80 °C")
                             << QStringLiteral("70 °C");
    QTest::newRow("below zero") << -5 << 0 << QStringLiteral("Platform Temperature: -5 °C")
                                << QStringLiteral("0 °C");
}

void MainWindowTest::bedDisplayShowsTheBedValues()
{
    QFETCH(int, current);
    QFETCH(int, target);
    QFETCH(QString, title);
    QFETCH(QString, targetText);
    Globals::mBedCurrent = current;
    Globals::mBedSet = target;
    BedTemperatureDisplay* display = m_window->UIStep9()->BedTemperatureDisplay1();
    // The display takes its numbers from the globals set just above; nothing is passed to it.
    display->updateTemp();
    QCOMPARE(display->BedTemp()->text(), title);
    QCOMPARE(display->BedTargetTemp()->text(), targetText);
    QCOMPARE(display->BedLowTemp()->text(), QStringLiteral("0 °C"));
    // The bar must keep the raw reading even outside its range: 80 against a maximum of 70 in the
    // cooling row, and -5 against a maximum of 0 in the last one.
    QCOMPARE(display->BedTempBar()->value(), current);
    QCOMPARE(display->BedTempBar()->maximum(), target);
}

void MainWindowTest::refreshReachesEveryTemperatureWidgetButTheContainer()
{
    MainWindow& window = *m_window;
    // Four different numbers, so a display that mixed up platform and extruder, or reading and
    // target, would show a wrong one.
    Globals::mBedCurrent = 60;
    Globals::mBedSet = 70;
    Globals::mT0Current = 190;
    Globals::mT0Set = 220;
    window.linkView().updateAllTemperatureWidgets();
    // The print progress page is hidden and is refreshed all the same.
    for (BedTemperatureDisplay* bed :
        { window.UIStep9()->BedTemperatureDisplay1(), window.PrintUI2()->BedTemperatureDisplay1() }) {
        QCOMPARE(bed->BedTemp()->text(), QStringLiteral("Platform Temperature: 60 °C"));
        QCOMPARE(bed->BedTempBar()->value(), 60);
    }
    for (ExtruderTemperatureDisplay* extruder : { window.UIStep9()->ExtruderTemperatureDisplay1(),
             window.PrintUI2()->ExtruderTemperatureDisplay1() }) {
        QCOMPARE(extruder->ExtruderTemp()->text(), QStringLiteral("Extruder Temperature: 190 °C"));
        QCOMPARE(extruder->ExtruderTargetTemp()->text(), QStringLiteral("220 °C"));
        QCOMPARE(extruder->ExtruderTempBar()->maximum(), 220);
    }
    QCOMPARE(
        window.BedTemperatureControl1()->BedCurrentDisplay()->text(), QStringLiteral("Platform: 60 / 70 °C"));
    QCOMPARE(
        window.ExtruderTemperatureControl1()->ExtCurrent()->text(), QStringLiteral("Extruder: 190 / 220 °C"));
    // The 220 in this container equals the target set above and so proves nothing by itself. The
    // title without a number is what shows that the refresh passed it by.
    ExtruderTemperatureContainer* container = window.UIStep9()->ExtruderTemperatureContainer1();
    QCOMPARE(container->ExtruderTemp()->text(), QStringLiteral("Extruder Temperature °C"));
    QCOMPARE(container->ExtruderTargetTemp()->text(), QStringLiteral("220 °C"));
    QCOMPARE(container->ExtruderTempBar()->maximum(), 220);
    QVERIFY(container->isHidden());
}

// Each row pairs an item of the link view with a function that finds its widget on the window when
// the row runs. The switch test takes over these rows too, so an entry added here must hold for
// writing a text as well as for enabling and showing.
void MainWindowTest::linkViewWritesItsWidget_data()
{
    QTest::addColumn<Item>("item");
    QTest::addColumn<WidgetOf>("widgetOf");
    // clang-format off
    QTest::newRow("StatusLabel") << Item::StatusLabel << WidgetOf([](MainWindow& w) -> QWidget* { return w.ContainerControlStatus1()->StatusLabel(); });
    QTest::newRow("NextButton") << Item::NextButton << WidgetOf([](MainWindow& w) -> QWidget* { return w.NextButton(); });
    QTest::newRow("BedCurrentLabel") << Item::BedCurrentLabel << WidgetOf([](MainWindow& w) -> QWidget* { return w.BedCurrent(); });
    QTest::newRow("T0CurrentLabel") << Item::T0CurrentLabel << WidgetOf([](MainWindow& w) -> QWidget* { return w.T0Current(); });
    QTest::newRow("T1CurrentLabel") << Item::T1CurrentLabel << WidgetOf([](MainWindow& w) -> QWidget* { return w.T1Current(); });
    QTest::newRow("T1Label") << Item::T1Label << WidgetOf([](MainWindow& w) -> QWidget* { return w.T1Label(); });
    QTest::newRow("XPositionLabel") << Item::XPositionLabel << WidgetOf([](MainWindow& w) -> QWidget* { return w.XPosition(); });
    QTest::newRow("YPositionLabel") << Item::YPositionLabel << WidgetOf([](MainWindow& w) -> QWidget* { return w.YPosition(); });
    QTest::newRow("ZPositionLabel") << Item::ZPositionLabel << WidgetOf([](MainWindow& w) -> QWidget* { return w.ZPosition(); });
    QTest::newRow("HeatPlatformButton") << Item::HeatPlatformButton << WidgetOf([](MainWindow& w) -> QWidget* { return w.UIStep9()->HeatPlatformButton(); });
    QTest::newRow("HeatExtruderButton") << Item::HeatExtruderButton << WidgetOf([](MainWindow& w) -> QWidget* { return w.UIStep9()->HeatExtruderButton(); });
    QTest::newRow("PrintNowButton") << Item::PrintNowButton << WidgetOf([](MainWindow& w) -> QWidget* { return w.PrintUI2()->PrintNowButton(); });
    QTest::newRow("PrintingStatus") << Item::PrintingStatus << WidgetOf([](MainWindow& w) -> QWidget* { return w.PrintUI2()->PrintingStatus(); });
    QTest::newRow("LogLabel") << Item::LogLabel << WidgetOf([](MainWindow& w) -> QWidget* { return w.logLabel(); });
    // clang-format on
}

void MainWindowTest::linkViewWritesItsWidget()
{
    QFETCH(Item, item);
    QFETCH(WidgetOf, widgetOf);
    QWidget* widget = widgetOf(*m_window);
    // The text is kept and written back at the end, because the window outlives the row and
    // cleanup does not rewrite it.
    const QString before = textOf(widget);
    LinkView& view = m_window->linkView();
    // The signs outside ASCII check that the text arrives unchanged, since the temperature texts
    // need the degree sign.
    view.setItemText(item, QStringLiteral("Written ±1 °C"));
    QCOMPARE(textOf(widget), QStringLiteral("Written ±1 °C"));
    view.setItemText(item, before);
}

void MainWindowTest::linkViewSwitchesItsWidget_data()
{
    // This call also creates the two columns, so it must come before the rows below, and the
    // columns must not be added again. The extra rows are pages, a set point and a bar, which
    // textOf cannot read, so they belong to this test only.
    linkViewWritesItsWidget_data();
    // clang-format off
    QTest::newRow("T1SetPoint") << Item::T1SetPoint << WidgetOf([](MainWindow& w) -> QWidget* { return w.T1SetPoint(); });
    QTest::newRow("PrintingBar") << Item::PrintingBar << WidgetOf([](MainWindow& w) -> QWidget* { return w.PrintUI2()->PrintingBar(); });
    // The rows are named after the window's members, while the items are named by role:
    // FileChooser stands for PrintUI1, PrintProgressPage for PrintUI2 and FinishedPrintPage for
    // PrintContainer1.
    QTest::newRow("PrintUI1") << Item::FileChooser << WidgetOf([](MainWindow& w) -> QWidget* { return w.PrintUI1(); });
    QTest::newRow("PrintUI2") << Item::PrintProgressPage << WidgetOf([](MainWindow& w) -> QWidget* { return w.PrintUI2(); });
    QTest::newRow("PrintContainer1") << Item::FinishedPrintPage << WidgetOf([](MainWindow& w) -> QWidget* { return w.PrintContainer1(); });
    // clang-format on
}

void MainWindowTest::linkViewSwitchesItsWidget()
{
    QFETCH(Item, item);
    QFETCH(WidgetOf, widgetOf);
    QWidget* widget = widgetOf(*m_window);
    LinkView& view = m_window->linkView();
    // The test flips whatever state it finds and flips it back, so it works for items that start
    // enabled as well as for those that start disabled.
    const bool wasEnabled = view.isItemEnabled(item);
    view.setItemEnabled(item, !wasEnabled);
    QCOMPARE(view.isItemEnabled(item), !wasEnabled);
    // Asks the widget itself, so that the view cannot pass by merely remembering what it was told.
    QCOMPARE(!widget->testAttribute(Qt::WA_Disabled), !wasEnabled);
    view.setItemEnabled(item, wasEnabled);

    // A kit control's own flag: what shows also depends on its host pages.
    const auto* scaleable = dynamic_cast<kit::ScaleableObject*>(widget);
    // For example, the heat buttons lie on a page that is not showing, so isVisible() would be
    // false before and after the switch. The control's own flag changes regardless, and a widget
    // that is no kit control falls back on Qt's hidden flag.
    const auto ownVisible = [&] { return scaleable ? scaleable->isDesignVisible() : !widget->isHidden(); };
    const bool wasShown = ownVisible();
    view.setItemVisible(item, !wasShown);
    QCOMPARE(ownVisible(), !wasShown);
    view.setItemVisible(item, wasShown);
}

void MainWindowTest::statusRefreshFollowsTheConnection()
{
    ScaleableLabel* status = m_window->ContainerControlStatus1()->StatusLabel();
    LinkView& view = m_window->linkView();
    // A text without the full stop is neither of the two the refresh writes, so the next check
    // passes only if the refresh has really replaced it.
    view.setItemText(Item::StatusLabel, QStringLiteral("Tarvo connected"));
    view.refreshStatusIndicator();
    QCOMPARE(status->text(), QStringLiteral("Tarvo not yet connected."));
    // The flag alone decides the text; no port is opened here. Clearing it again below also leaves
    // the label with its starting text.
    Globals::mflagCommPortReady = true;
    view.refreshStatusIndicator();
    QCOMPARE(status->text(), QStringLiteral("Tarvo connected."));
    Globals::mflagCommPortReady = false;
    view.refreshStatusIndicator();
    QCOMPARE(status->text(), QStringLiteral("Tarvo not yet connected."));
}

void MainWindowTest::linkViewReachesListsTabsBarsAndDisplays()
{
    MainWindow& window = *m_window;
    LinkView& view = window.linkView();
    scaleableListBox* files = window.PrintUI1()->SDFileList();
    // The list is emptied first, so the count of 2 below comes from the two added rows alone,
    // whatever was listed before. Rows are appended, which puts the second file at index 1.
    view.clearSDFileList();
    QCOMPARE(files->count(), 0);
    view.addSDFileRow(QStringLiteral("CUBE.GCO"));
    view.addSDFileRow(QStringLiteral("BRACELET.GCO"));
    QCOMPARE(view.sdFileRowCount(), 2);
    QCOMPARE(files->item(1)->text(), QStringLiteral("BRACELET.GCO"));

    view.setItemBarValue(Item::PrintingBar, 37);
    QCOMPARE(window.PrintUI2()->PrintingBar()->value(), 37);
    // The colour is a number with two hex digits each for red, green and blue: 0x00FF00 becomes
    // QColor(0, 255, 0). Black is written back afterwards.
    view.setItemTextColor(Item::PrintingStatus, 0x00FF00);
    QCOMPARE(window.PrintUI2()->PrintingStatus()->textColor(), QColor(0, 255, 0));
    view.setItemTextColor(Item::PrintingStatus, 0x000000);

    view.selectMainTab(2);
    QCOMPARE(window.MainTabs()->value(), 2);

    // No other test here uses a reading of 33, so the heating page cannot be showing it already.
    // The check below can then tell that only the display asked for was refreshed.
    Globals::mBedCurrent = 33;
    Globals::mBedSet = 0;
    view.refreshTemperatureDisplay(LinkView::Display::PrintBed);
    QCOMPARE(window.PrintUI2()->BedTemperatureDisplay1()->BedTemp()->text(),
        QStringLiteral("Platform Temperature: 33 °C"));
    QVERIFY(window.UIStep9()->BedTemperatureDisplay1()->BedTemp()->text()
        != QStringLiteral("Platform Temperature: 33 °C"));

    // Disconnected, the one-screen reset only opens the way on.
    window.NextButton()->setEnabled(false);
    view.resetOneScreen();
    QVERIFY(window.NextButton()->isEnabled());
    // An empty log shows that the call recorded no traffic with the printer while disconnected.
    QVERIFY(Globals::logArray.isEmpty());
    window.NextButton()->setEnabled(false);
}

// Creates the QApplication before the test object, which matters because the fixture is a member
// and the tests need widgets. The moc output is included below it because the Q_OBJECT class is
// defined in a source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
