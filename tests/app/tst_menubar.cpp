/*
 * Drives the application's menu bar and text size keys through real key clicks and triggered
 * actions, then checks which window reacted. Which window is active decides the outcome: text size
 * items rescale the window in front, while log level, disconnect and export items act only when
 * the main window is there. The tests share one MainWindow instance, the target in
 * App::AppTargetTextSize and the state in Globals, so init() and cleanup() put these back around
 * each run. A second kit window, created by the tests that need one, plays the part of the window
 * in front or behind.
 */
#include "link/Globals.h"
#include "link/LogExport.h"
#include "platform/Clock.h"
#include "support/PlatformRecorder.h"
#include "ui/kit/MenuRouter.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/WindowTextSize.h"
#include "ui/kit/scaleableWindow.h"
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/MainWindow.h"
#include "ui/shell/ShellState.h"

#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Another kit window that binds the items every window binds, as the
// secondary windows do.
class OtherWindow : public scaleableWindow {
public:
    OtherWindow()
    {
        setDesignSize(300, 200);
        button = new ScaleablePushButton(content());
        button->setGeometry(10, 10, 100, 20);
        MenuRouter::bind(this, QStringLiteral("CloseWindow"), [this] {
            close();
            return false;
        });
        MenuRouter::bind(this, QStringLiteral("FontAdjustmentIncrease"), [this] {
            kit::increaseTextSize(*this);
            return true;
        });
        MenuRouter::bind(this, QStringLiteral("FontAdjustmentDefault"), [this] {
            kit::defaultTextSize(*this);
            return true;
        });
        MenuRouter::bind(this, QStringLiteral("FontAdjustmentDecrease"), [this] {
            kit::decreaseTextSize(*this);
            return true;
        });
    }
    ScaleablePushButton* button;
};

// Gives false when the window does not become active before Qt's timeout, so callers wrap it in
// QVERIFY. Waiting matters because activation is asynchronous, and a key or trigger sent too early
// would be judged against the wrong front window.
bool activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    window->raise();
    return QTest::qWaitForWindowActive(window);
}

} // namespace

// Qt Test runs the private slots in the order they are declared; a slot ending in _data supplies
// the rows for the test of the same name, and init() and cleanup() run around every row.
class MenuBarTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void itemsHaveTheirCaptionsAndShortcuts_data();
    void itemsHaveTheirCaptionsAndShortcuts();
    void menusHoldTheirItemsInOrder();
    void textSizeShortcutActsOnTheFrontWindowOnly();
    void textSizeItemsOfTheMainWindow();
    void increaseThreeTimesThenDefaultRescalesTheFrontWindowOnly_data();
    void increaseThreeTimesThenDefaultRescalesTheFrontWindowOnly();
    void logLevelItemsSetTheLevel_data();
    void logLevelItemsSetTheLevel();
    void mainWindowItemsDoNothingWithAnotherWindowInFront();
    void closeWindowKeyClosesTheFrontWindow();
    void modalWindowTakesItsOwnKeys();
    void disconnectRunsWhileNotConnected();
    void exportLogItemSavesTheLog();

private:
    // Feeds queued paths to the save dialog and records the file names it was offered. It lives as
    // long as the test object, and nothing here clears it between tests.
    PlatformRecorder m_recorder;
    MainWindow* m_main = nullptr;
    // Turns null by itself when the window is deleted, which lets tests see a close and keeps
    // cleanup() from deleting twice.
    QPointer<OtherWindow> m_other;
};

void MenuBarTest::initTestCase()
{
    // Set before the main window is shown, so its controls start from the size the tests count
    // from.
    App::AppTargetTextSize = 12;
    m_main = &MainWindow::instance();
    QVERIFY(activate(m_main));
}

void MenuBarTest::init()
{
    App::AppTargetTextSize = 12;
    App::scaleAll(*m_main);
    // Tests without a second window rely on the main window being active here; if this fails, Qt
    // Test skips the test function.
    QVERIFY(activate(m_main));
}

void MenuBarTest::cleanup()
{
    // Deleting null does nothing, so this also suits tests that made no second window or whose
    // window has already closed.
    delete m_other.data();
    // A later test expects log level 4 without setting it, although the last log level row leaves
    // 6, so it depends on the state being reset here.
    Globals::resetLinkState();
    Globals::resetShellState();
    App::AppTargetTextSize = 12;
    // Resetting the target alone changes no control; the window has to be scaled again to show 12.
    App::scaleAll(*m_main);
}

void MenuBarTest::itemsHaveTheirCaptionsAndShortcuts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("visible");
    // An empty sequence equals the shortcut of an action that has none.
    const QKeySequence none;
    QTest::newRow("FileMenu") << "FileMenu"
                              << "&File" << none << true;
    // The one row that is hidden: the item keeps its Ctrl+W shortcut but does not show in the
    // menu.
    QTest::newRow("CloseWindow") << "CloseWindow"
                                 << "Close Window" << QKeySequence("Ctrl+W") << false;
    QTest::newRow("Disconnect") << "Disconnect"
                                << "Disconnect" << none << true;
    QTest::newRow("FileQuit") << "FileQuit"
                              << "&Quit" << QKeySequence("Ctrl+Q") << true;
    QTest::newRow("EditMenu") << "EditMenu"
                              << "&Edit" << none << true;
    QTest::newRow("EditFontAdjustment") << "EditFontAdjustment"
                                        << "Adjust Font Size" << none << true;
    // The last plus is the key itself, the ones before it are separators.
    QTest::newRow("Increase") << "FontAdjustmentIncrease"
                              << "Increase" << QKeySequence("Ctrl+Alt++") << true;
    QTest::newRow("Default") << "FontAdjustmentDefault"
                             << "Default" << QKeySequence("Ctrl+Alt+=") << true;
    QTest::newRow("Decrease") << "FontAdjustmentDecrease"
                              << "Decrease" << QKeySequence("Ctrl+Alt+-") << true;
    QTest::newRow("Logging") << "Logging"
                             << "Logging" << none << true;
    // Only the first and last level are checked for caption; the order and effect of all six are
    // covered by other tests.
    QTest::newRow("LoggingLogLevel1") << "LoggingLogLevel1"
                                      << "Log Level 1" << none << true;
    QTest::newRow("LoggingLogLevel6") << "LoggingLogLevel6"
                                      << "Log Level 6" << none << true;
    QTest::newRow("LoggingExportLog") << "LoggingExportLog"
                                      << "Export Log" << none << true;
}

void MenuBarTest::itemsHaveTheirCaptionsAndShortcuts()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, visible);
    QAction* item = MainMenuBar::instance().item(name);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), shortcut);
    QCOMPARE(item->isVisible(), visible);
    // Qt counts a hidden action as disabled; the shown ones stay enabled.
    QCOMPARE(item->isEnabled(), visible);
}

void MenuBarTest::menusHoldTheirItemsInOrder()
{
    // Compares object names rather than captions, so a changed caption does not disturb the order
    // checks.
    const auto names = [](const QList<QAction*>& actions) {
        QStringList list;
        for (const QAction* action : actions)
            list.append(action->objectName());
        return list;
    };
    MainMenuBar& bar = MainMenuBar::instance();
    QCOMPARE(names(bar.actions()), QStringList({ "FileMenu", "EditMenu" }));
    // A menu's action list includes hidden actions, so CloseWindow is expected here too.
    QCOMPARE(
        names(bar.menu("FileMenu")->actions()), QStringList({ "CloseWindow", "Disconnect", "FileQuit" }));
    // A submenu appears in its parent's list as an action, under the same name that bar.menu()
    // takes to find the submenu.
    QCOMPARE(names(bar.menu("EditMenu")->actions()), QStringList({ "EditFontAdjustment", "Logging" }));
    QCOMPARE(names(bar.menu("EditFontAdjustment")->actions()),
        QStringList({ "FontAdjustmentIncrease", "FontAdjustmentDefault", "FontAdjustmentDecrease" }));
    QCOMPARE(names(bar.menu("Logging")->actions()),
        QStringList({ "LoggingLogLevel1", "LoggingLogLevel2", "LoggingLogLevel3", "LoggingLogLevel4",
            "LoggingLogLevel5", "LoggingLogLevel6", "UntitledSeparator", "LoggingExportLog" }));
    QVERIFY(bar.item("UntitledSeparator")->isSeparator());
    QCOMPARE(m_main->Disconnect(0), bar.item("Disconnect"));
    // On macOS Qt uses this role to move the item into the application menu.
    QCOMPARE(m_main->FileQuit()->menuRole(), QAction::QuitRole);
}

void MenuBarTest::textSizeShortcutActsOnTheFrontWindowOnly()
{
    m_other = new OtherWindow;
    QVERIFY(activate(m_other));
    QCOMPARE(m_other->button->textSize(), 12.0f);

    // One step up takes the shared target from 12 to 13, and the two steps down below take it to
    // 11. The main window stays at 12 throughout because only the front window is rescaled.
    QTest::keyClick(m_other, Qt::Key_Plus, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(App::AppTargetTextSize, 13);
    QCOMPARE(m_other->button->textSize(), 13.0f);
    QCOMPARE(m_main->NextButton()->textSize(), 12.0f);

    QTest::keyClick(m_other, Qt::Key_Minus, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(m_other, Qt::Key_Minus, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(App::AppTargetTextSize, 11);
    QCOMPARE(m_other->button->textSize(), 11.0f);
    QCOMPARE(m_main->NextButton()->textSize(), 12.0f);
}

void MenuBarTest::textSizeItemsOfTheMainWindow()
{
    QTest::keyClick(m_main, Qt::Key_Plus, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(App::AppTargetTextSize, 13);
    // The key and the item lead to the same step: 12 to 13 by key, then 13 to 14 by trigger.
    m_main->FontAdjustmentIncrease()->trigger();
    QCOMPARE(App::AppTargetTextSize, 14);
    QCOMPARE(m_main->NextButton()->textSize(), 14.0f);
    // Not every control shows the target itself: at target 14 this one is at 13.
    QCOMPARE(m_main->Step2()->textSize(), 13.0f);

    QTest::keyClick(m_main, Qt::Key_Equal, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(App::AppTargetTextSize, 12);
    QCOMPARE(m_main->NextButton()->textSize(), 12.0f);

    // The target never goes below 1: down from 12 it stops there.
    for (int step = 0; step < 13; ++step)
        m_main->FontAdjustmentDecrease()->trigger();
    // Eleven of the thirteen steps bring 12 down to 1, and the last two change nothing.
    QCOMPARE(App::AppTargetTextSize, 1);
    QCOMPARE(m_main->NextButton()->textSize(), 1.0f);
    m_main->FontAdjustmentDecrease()->trigger();
    QCOMPARE(App::AppTargetTextSize, 1);
    QCOMPARE(m_main->NextButton()->textSize(), 1.0f);
}

void MenuBarTest::increaseThreeTimesThenDefaultRescalesTheFrontWindowOnly_data()
{
    QTest::addColumn<bool>("mainInFront");
    QTest::newRow("main window in front") << true;
    QTest::newRow("other window in front") << false;
}

void MenuBarTest::increaseThreeTimesThenDefaultRescalesTheFrontWindowOnly()
{
    QFETCH(bool, mainInFront);
    m_other = new OtherWindow;
    QVERIFY(activate(m_other));
    if (mainInFront)
        QVERIFY(activate(m_main));
    // Both windows are open in both rows; only the one activated last differs.
    ScaleablePushButton* front = mainInFront ? m_main->NextButton() : m_other->button;
    ScaleablePushButton* behind = mainInFront ? m_other->button : m_main->NextButton();

    for (int size : { 13, 14, 15 }) {
        // The main window's item is triggered in both rows, yet the active window is the one that
        // grows, through 13, 14 and 15.
        m_main->FontAdjustmentIncrease()->trigger();
        QCOMPARE(App::AppTargetTextSize, size);
        QCOMPARE(front->textSize(), float(size));
        QCOMPARE(behind->textSize(), 12.0f);
    }
    m_main->FontAdjustmentDefault()->trigger();
    QCOMPARE(App::AppTargetTextSize, 12);
    QCOMPARE(front->textSize(), 12.0f);

    // The window behind takes the shared target on its own next pass.
    m_main->FontAdjustmentIncrease()->trigger();
    QCOMPARE(behind->textSize(), 12.0f);
    // The cast gives both branches a common base type, without which the conditional would not
    // compile. The target is 13 by now, one step up from the default.
    App::scaleAll(mainInFront ? static_cast<scaleableWindow&>(*m_other) : *m_main);
    QCOMPARE(behind->textSize(), 13.0f);
}

void MenuBarTest::logLevelItemsSetTheLevel_data()
{
    QTest::addColumn<int>("level");
    for (int level = 1; level <= 6; ++level)
        QTest::addRow("level %d", level) << level;
}

void MenuBarTest::logLevelItemsSetTheLevel()
{
    QFETCH(int, level);
    // Zero is none of the tested levels, so an item that did nothing would fail the check.
    Globals::loggingLevel = 0;
    MainMenuBar::instance().item(QStringLiteral("LoggingLogLevel%1").arg(level))->trigger();
    QCOMPARE(Globals::loggingLevel, level);
}

void MenuBarTest::mainWindowItemsDoNothingWithAnotherWindowInFront()
{
    m_other = new OtherWindow;
    QVERIFY(activate(m_other));
    // Disconnect disables this button, so finding it still enabled shows that the handler did not
    // act.
    m_main->NextButton()->setEnabled(true);
    m_main->LoggingLogLevel2()->trigger();
    m_main->Disconnect(0)->trigger();
    m_main->LoggingExportLog()->trigger();
    QCOMPARE(Globals::loggingLevel, 4);
    QVERIFY(m_main->NextButton()->isEnabled());
    // A started export would show as a running log thread or timer, the two things the export test
    // waits on.
    QVERIFY(!m_main->logThread()->isRunning());
    QVERIFY(!m_main->Timer2()->isRunning());
    m_main->NextButton()->setEnabled(false);
}

void MenuBarTest::closeWindowKeyClosesTheFrontWindow()
{
    m_other = new OtherWindow;
    QVERIFY(activate(m_other));
    QTest::keyClick(m_other, Qt::Key_W, Qt::ControlModifier);
    // Kit windows are deleted when they close.
    QTRY_VERIFY(m_other.isNull());
    QVERIFY(m_main->isVisible());
}

// A window shown modally (the connection window) blocks the main window and
// with it the menu bar, but not the keys of the items it bound itself.
void MenuBarTest::modalWindowTakesItsOwnKeys()
{
    // Starting from 15 rather than 12 makes the Default key's effect visible and tells the two
    // windows apart afterwards.
    App::AppTargetTextSize = 15;
    App::scaleAll(*m_main);
    m_other = new OtherWindow;
    // Must come before the window is shown, as Qt does not apply a modality change to a visible
    // window.
    m_other->setWindowModality(Qt::ApplicationModal);
    QVERIFY(activate(m_other));
    QCOMPARE(m_other->button->textSize(), 15.0f);

    QTest::keyClick(m_other, Qt::Key_Equal, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(App::AppTargetTextSize, 12);
    QCOMPARE(m_other->button->textSize(), 12.0f);
    QCOMPARE(m_main->NextButton()->textSize(), 15.0f);

    QTest::keyClick(m_other, Qt::Key_Plus, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(App::AppTargetTextSize, 13);
    QCOMPARE(m_other->button->textSize(), 13.0f);

    QTest::keyClick(m_other, Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(m_other.isNull());
    QVERIFY(m_main->isVisible());
    QCOMPARE(m_main->NextButton()->textSize(), 15.0f);
}

void MenuBarTest::disconnectRunsWhileNotConnected()
{
    // Enabled first so that the handler has something visible to change, with no connection open.
    m_main->NextButton()->setEnabled(true);
    m_main->Disconnect(0)->trigger();
    QVERIFY(!m_main->NextButton()->isEnabled());
}

void MenuBarTest::exportLogItemSavesTheLog()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    // Freezes the clock so that the time in front of each log line is known.
    platform::setFixedTimeOfDayText(QStringLiteral("12:00:00"));
    Globals::logExportName = QStringLiteral("ZIDav-Log-1-2-3--4-5-2026.txt");
    Globals::prepLog(QStringLiteral("Sent: M105"));
    Globals::prepLog(QStringLiteral("Received: ok T:20.0 /0.0"));
    // The answer has to be queued before the export asks for a path.
    m_recorder.saveAnswers.enqueue(path);

    m_main->LoggingExportLog()->trigger();
    QTRY_VERIFY(m_main->Timer2()->isRunning());
    QTRY_VERIFY(!m_main->logThread()->isRunning());
    // Fired by hand, and only after the log thread has stopped, so the test does not depend on the
    // timer's interval.
    QVERIFY(m_main->Timer2()->fire());

    QCOMPARE(m_recorder.saveDialogNames, QStringList { QStringLiteral("ZIDav-Log-1-2-3--4-5-2026.txt") });
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Each entry becomes one line: the time, a space, the text and a newline, in the order logged.
    QCOMPARE(file.readAll(), QByteArray("12:00:00 Sent: M105\n12:00:00 Received: ok T:20.0 /0.0\n"));
    // cleanup() touches neither the fixed clock nor the export object, so this test puts both back
    // itself.
    platform::setFixedTimeOfDayText(std::nullopt);
    LogExport::instance().resetForTest();
}

QTEST_MAIN(MenuBarTest)
#include "tst_menubar.moc"
