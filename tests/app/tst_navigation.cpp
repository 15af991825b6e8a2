/*
 * Operates one long-lived main window by mouse, by key and from code, then compares the tab, page
 * and step it ends on, the modal windows, messages and opened addresses the recorder noted, and
 * the bytes that reached a simulated printer. The window is shared by the tests, while the fixture
 * with its simulator and recorder is built anew for each, so recordings start empty but the window
 * has to be put back by hand. Tests start unconnected and ask the fixture for a connection where
 * they need one. That nothing was sent is shown by sending a marker command and finding no bytes
 * in front of it.
 */
#include "MainWindowFixture.h"
#include "link/Globals.h"
#include "pages/getstarted/ContainerControl1.h"
#include "pages/print/PrintContainer1.h"
#include "procedures/quickcheck/FourCorner1Feeler.h"
#include "procedures/quickcheck/FourCorner1FeelerVask.h"
#include "procedures/quickcheck/FourCorner2Feeler.h"
#include "procedures/quickcheck/FourCorner2FeelerVask.h"
#include "procedures/quickcheck/FourCorner3Feeler.h"
#include "procedures/quickcheck/FourCorner3FeelerVask.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/kit/scaleableListBox.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableTabPanel.h"
#include "ui/kit/scaleableWindow.h"
#include "app/App.h"
#include "app/ConnectionWindow.h"
#include "app/MainWindow.h"
#include "ui/shell/ShellState.h"

#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Clicks a tab of the main tab panel as the user does.
void clickTab(scaleableTabPanel* tabs, int index)
{
    // The press goes to the tab bar at the middle of the tab's rectangle, so the change takes the
    // mouse path and not the setValue() path that code uses.
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

} // namespace

// The main window's navigation: tabs, step labels, links, the taper-gauge
// swap and closing, with the simulated printer where bytes matter.
class NavigationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printTabListsTheCardWhileConnected_data();
    void printTabListsTheCardWhileConnected();
    void advancedAndGetStartedTabsSendNothing();
    void tabsWhileNotConnectedAskForTheConnection_data();
    void tabsWhileNotConnectedAskForTheConnection();
    void tabChangeWhileTheConnectionWindowIsUpDoesNotShowItAgain();
    void stepLabelsIgnorePressesBeforeYes_data();
    void stepLabelsIgnorePressesBeforeYes();
    void stepLabelsLeadOnAfterYes_data();
    void stepLabelsLeadOnAfterYes();
    void linksOpenTheirAddresses_data();
    void linksOpenTheirAddresses();
    void taperGaugeSwapsThePageSetsAndBack();
    // Quits the application: runs last.
    void closeWindowQuitsWithOtherWindowsOpen();

private:
    // Sends a command of its own and waits for it: whatever the printer got
    // before it was sent ahead of it.
    bool sendMarker();

    // Not owned: the instance outlives every test, and so does whatever state a test leaves in it.
    MainWindow* m_window = nullptr;
    // Exists only between init() and cleanup(); sendMarker() and the tests dereference it without
    // a check.
    std::unique_ptr<MainWindowFixture> m_fixture;
};

// The window is shown once and brought to the front, because a widget reports keyboard focus only
// in the active window and a later test checks the focus of the file list.
void NavigationTest::initTestCase()
{
    App::AppTargetTextSize = 12;
    m_window = &MainWindow::instance();
    QVERIFY(MainWindowFixture::showWindowInFront());
}

void NavigationTest::init()
{
    // A simulator that could not be set up fails the check below, and Qt Test then does not run
    // the test function.
    m_fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(m_fixture->sim.isValid());
}

void NavigationTest::cleanup()
{
    // The fixture goes first and the window, which outlives it, is reset after it. Tests count on
    // this start: the step label test expects step 1, page 0 and tab 0 without setting them. The
    // box has to be unticked because a click toggles it, so a tick left over would make the next
    // test's click take it away.
    m_fixture.reset();
    m_window->MainTabs()->setValue(0);
    m_window->UIStep1()->ReadManual()->setChecked(false);
    MainWindowFixture::returnToTheFirstStep();
}

// Takes what has arrived so far, sends M105 and waits up to two seconds until exactly that line
// has been added. A byte still on its way when the snapshot was taken lands between the two, so
// the equality is never met and the result is false. Bytes that had already arrived are part of
// the snapshot and pass here; callers find those by comparing the whole stream afterwards.
bool NavigationTest::sendMarker()
{
    const QByteArray before = m_fixture->sim.received();
    if (!Globals::serialWrite(QStringLiteral("M105\n"), 45))
        return false;
    return QTest::qWaitFor([&] { return m_fixture->sim.received() == before + "M105\n"; }, 2000);
}

void NavigationTest::printTabListsTheCardWhileConnected_data()
{
    // The listing has to follow from the tab change itself, whichever way it came about, so both
    // rows run the same checks.
    QTest::addColumn<bool>("byClick");
    QTest::newRow("chosen by the user") << true;
    QTest::newRow("chosen by code") << false;
}

void NavigationTest::printTabListsTheCardWhileConnected()
{
    QFETCH(bool, byClick);
    // The card is filled before connecting. The exact comparison with M20 further down also relies
    // on the bytes of the connection having been dropped by then.
    m_fixture->sim.setSdFiles({ { QStringLiteral("TEST.GCO"), 1234 }, { QStringLiteral("CUBE.GCO"), 99 } });
    QVERIFY(m_fixture->connectAndForget());

    if (byClick)
        clickTab(m_window->MainTabs(), 1);
    else
        m_window->MainTabs()->setValue(1);

    QCOMPARE(m_window->MainTabs()->value(), 1);
    scaleableListBox* files = m_window->PrintUI1()->SDFileList();
    // Focus is checked without waiting, since it comes with the tab change. The file names come
    // over the line later and need the event loop, hence the retrying check after it.
    QVERIFY(files->hasFocus());
    QTRY_VERIFY(Globals::SDFilesPresent);
    // The count goes first: with fewer than two rows the test ends here, before item(1) could
    // return null.
    QCOMPARE(files->count(), 2);
    QCOMPARE(files->item(0)->text(), QStringLiteral("TEST.GCO"));
    QCOMPARE(files->item(1)->text(), QStringLiteral("CUBE.GCO"));
    // The whole stream is compared, so a second listing request or any other command fails as
    // well.
    QCOMPARE(m_fixture->sim.received(), QByteArray("M20\n"));
    QCOMPARE(m_fixture->recorder.modals.size(), 0);
    QCOMPARE(m_fixture->recorder.messages, QStringList());
}

void NavigationTest::advancedAndGetStartedTabsSendNothing()
{
    QVERIFY(m_fixture->connectAndForget());

    clickTab(m_window->MainTabs(), 2);
    QCOMPARE(m_window->MainTabs()->value(), 2);
    clickTab(m_window->MainTabs(), 0);
    QCOMPARE(m_window->MainTabs()->value(), 0);

    // Waiting cannot prove that nothing comes. The marker travels behind anything the two tab
    // changes sent, so a stream of M105 alone means they sent nothing.
    QVERIFY(sendMarker());
    QCOMPARE(m_fixture->sim.received(), QByteArray("M105\n"));
    QCOMPARE(m_fixture->recorder.modals.size(), 0);
    QCOMPARE(m_fixture->recorder.messages, QStringList());
}

void NavigationTest::tabsWhileNotConnectedAskForTheConnection_data()
{
    // Get Started has no row, as it asks for no connection; the test checks that at its end.
    QTest::addColumn<int>("tab");
    QTest::newRow("Print") << 1;
    QTest::newRow("Advanced") << 2;
}

void NavigationTest::tabsWhileNotConnectedAskForTheConnection()
{
    QFETCH(int, tab);
    // The user connects in the modal window; still nothing is sent for the
    // tab change that asked for it.
    bool connectionWindowShown = false;
    // Runs inside the click below, while the window counts as shown, and so plays the user's part.
    // The check in the lambda leaves only the lambda, but still marks the test as failed.
    m_fixture->recorder.onModal = [&](QWidget* shown) {
        connectionWindowShown = qobject_cast<ConnectionWindow*>(shown) != nullptr;
        QVERIFY(m_fixture->connect());
    };

    clickTab(m_window->MainTabs(), tab);

    QCOMPARE(m_fixture->recorder.modals.size(), 1);
    QVERIFY(connectionWindowShown);
    QVERIFY(Globals::flagCommPortReady());
    // The tab asked for stays chosen after the modal window has been dealt with.
    QCOMPARE(m_window->MainTabs()->value(), tab);
    QCOMPARE(m_fixture->recorder.messages, QStringList({ QStringLiteral("Connected!") }));
    QVERIFY(sendMarker());
    QCOMPARE(m_fixture->sim.received(), QByteArray("M105\n"));

    // Back to Get Started asks for nothing.
    m_fixture->recorder.onModal = {};
    clickTab(m_window->MainTabs(), 0);
    // The recorder's list keeps growing during a test, so a count that is still 1 means no window
    // was added.
    QCOMPARE(m_fixture->recorder.modals.size(), 1);
}

void NavigationTest::tabChangeWhileTheConnectionWindowIsUpDoesNotShowItAgain()
{
    // While the window asked for by the Print tab is up, code selects another
    // tab (as the print-end steps select Print): the one window stays as it
    // is, with no second modal display inside the first.
    QPointer<QWidget> firstShown;
    // Stays -1 if the handler never runs, which the comparison with 1 then reports.
    int modalsAfterChange = -1;
    m_fixture->recorder.onModal = [&](QWidget* shown) {
        // A second modal window would call this handler again from within itself. Returning here
        // stops the recursion, and the outer call then reads a count of 2 and fails the test.
        if (m_fixture->recorder.modals.size() > 1)
            return;
        firstShown = shown;
        m_window->MainTabs()->setValue(2);
        modalsAfterChange = int(m_fixture->recorder.modals.size());
    };

    clickTab(m_window->MainTabs(), 1);

    // The pointer turns null if the window is destroyed, and a null casts to null, so this checks
    // both that the window still exists and that it is the connection window.
    QVERIFY(qobject_cast<ConnectionWindow*>(firstShown.data()));
    QCOMPARE(modalsAfterChange, 1);
    QCOMPARE(m_fixture->recorder.modals.size(), 1);
    QCOMPARE(m_window->MainTabs()->value(), 2);
    QCOMPARE(m_fixture->sim.received(), QByteArray());
}

void NavigationTest::stepLabelsIgnorePressesBeforeYes_data()
{
    QTest::addColumn<QString>("label");
    // These are the names the controls are looked up by, and they serve as row names too.
    for (const char* label : { "Step2", "Step4", "Step6", "Step99" })
        QTest::newRow(label) << label;
}

void NavigationTest::stepLabelsIgnorePressesBeforeYes()
{
    QFETCH(QString, label);
    // The cast gives null for an unknown name as well as for a control of another type, so a wrong
    // row stops before the click.
    auto* step = qobject_cast<ScaleableLabel*>(m_window->control(label));
    QVERIFY(step);

    QTest::mouseClick(step, Qt::LeftButton);

    QCOMPARE(Globals::gStep, 1);
    QCOMPARE(m_window->PagePanel1()->value(), 0);
    QCOMPARE(m_window->MainTabs()->value(), 0);
    QVERIFY(!m_window->BackButton()->isDesignVisible());
    QCOMPARE(m_fixture->recorder.modals.size(), 0);
}

void NavigationTest::stepLabelsLeadOnAfterYes_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("tab");
    // The values after the label are the step, the page and the tab expected after the click. Page
    // numbers do not follow step numbers: "Step4" has to end with step 4 on page 9 of tab 0.
    QTest::newRow("1. Connect") << "Step2" << 2 << 3 << 0;
    QTest::newRow("2. Check Platform") << "Step4" << 4 << 9 << 0;
    QTest::newRow("3. Load Filament") << "Step6" << 6 << 7 << 0;
    // "4. Print" keeps the step and opens the Print tab, which asks for the
    // connection first.
    QTest::newRow("4. Print") << "Step99" << 1 << 0 << 1;
}

void NavigationTest::stepLabelsLeadOnAfterYes()
{
    QFETCH(QString, label);
    QFETCH(int, step);
    QFETCH(int, page);
    QFETCH(int, tab);
    // The tick is made by mouse, and the flag it sets is checked before the label is pressed, so a
    // failure there is not mistaken for a label that does not lead on.
    QTest::mouseClick(m_window->UIStep1()->ReadManual(), Qt::LeftButton);
    QVERIFY(Globals::gHasClickedYes);
    auto* stepLabel = qobject_cast<ScaleableLabel*>(m_window->control(label));

    QTest::mouseClick(stepLabel, Qt::LeftButton);

    QCOMPARE(Globals::gStep, step);
    QCOMPARE(m_window->PagePanel1()->value(), page);
    QCOMPARE(m_window->MainTabs()->value(), tab);
    // No printer is connected here, so only the row that ends on the Print tab (tab 1) brings up a
    // window; the step rows expect none.
    QCOMPARE(m_fixture->recorder.modals.size(), tab == 1 ? 1 : 0);
    if (tab == 0)
        QCOMPARE(stepLabel->textColor(), QColor(0, 0, 0));
}

void NavigationTest::linksOpenTheirAddresses_data()
{
    // Holds the name of the link's control, not the text the user sees.
    QTest::addColumn<QString>("link");
    QTest::addColumn<QUrl>("address");
    QTest::newRow("Support Site") << "LinkSupport" << QUrl("https://www.korvane.com/support");
    QTest::newRow("Support Videos") << "LinkVideos" << QUrl("https://www.korvane.com/videos");
}

void NavigationTest::linksOpenTheirAddresses()
{
    QFETCH(QString, link);
    QFETCH(QUrl, address);
    auto* label = qobject_cast<ScaleableLabel*>(m_window->control(link));
    QVERIFY(label);

    QTest::mouseClick(label, Qt::LeftButton);

    // Comparing the whole list also catches an address that is opened twice by one click.
    QCOMPARE(m_fixture->recorder.openedUrls, QList<QUrl>({ address }));
    QCOMPARE(m_window->MainTabs()->value(), 0);
    QCOMPARE(Globals::gStep, 1);
}

void NavigationTest::taperGaugeSwapsThePageSetsAndBack()
{
    MainWindow& window = *m_window;
    // Four separate conditions are needed. The negation of "all three show" is already true when
    // one of them is hidden, so a half-done swap would pass; each hidden condition therefore asks
    // for all three to be hidden.
    const auto feelerSetShows = [&] {
        return window.UIStep4()->isDesignVisible() && window.UIStep5()->isDesignVisible()
            && window.UIStep6()->isDesignVisible();
    };
    const auto taperSetShows = [&] {
        return window.FourCorner1FeelerVask1()->isDesignVisible()
            && window.FourCorner2FeelerVask1()->isDesignVisible()
            && window.FourCorner3FeelerVask1()->isDesignVisible();
    };
    const auto taperSetHidden = [&] {
        return !window.FourCorner1FeelerVask1()->isDesignVisible()
            && !window.FourCorner2FeelerVask1()->isDesignVisible()
            && !window.FourCorner3FeelerVask1()->isDesignVisible();
    };
    const auto feelerSetHidden = [&] {
        return !window.UIStep4()->isDesignVisible() && !window.UIStep5()->isDesignVisible()
            && !window.UIStep6()->isDesignVisible();
    };
    QVERIFY(feelerSetShows() && taperSetHidden());
    QVERIFY(!Globals::UseTaper);

    // Nothing shows the button in the program; shown here to be clicked.
    QPushButton* button = window.PushButton1();
    // Qt does not deliver a click to a disabled button, so it is enabled as well as shown.
    button->setVisible(true);
    button->setEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(taperSetShows() && feelerSetHidden());
    QVERIFY(Globals::UseTaper);

    // The same button swaps back: UseTaper goes from false to true with the first click and to
    // false with this one.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(feelerSetShows() && taperSetHidden());
    QVERIFY(!Globals::UseTaper);
    // The window is kept for the tests that follow, so the button goes back to hidden and
    // disabled.
    button->setVisible(false);
    button->setEnabled(false);
}

void NavigationTest::closeWindowQuitsWithOtherWindowsOpen()
{
    MainWindow& window = *m_window;
    // Allocated on the heap and watched through a guarded pointer, which turns null once the
    // window is deleted; the last check waits for that.
    QPointer<scaleableWindow> other = new scaleableWindow;
    other->setDesignSize(300, 200);
    other->show();
    QVERIFY(QTest::qWaitForWindowExposed(other));
    window.activateWindow();
    // Qt gives a shortcut only to the active window, and showing the other window may have taken
    // that role away.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The window itself quits, not Qt's rule for the last window.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    // Chosen from inside the application's event loop, which only a quit
    // ends.
    QTimer::singleShot(0, &window, [&] { QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier); });
    // The zero timer can fire only once the event loop runs, so the key press happens inside this
    // call.
    QVERIFY(runUntilQuit());
    QCOMPARE(quitting.count(), 1);
    QVERIFY(!window.isVisible());
    // The other window went with it.
    QTRY_VERIFY(other.isNull());
}

// The test slots run in the order of their declaration unless named on the command line, which
// keeps the closing test at the end. The moc include is needed because the Q_OBJECT class is
// defined in a source file.
QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
