/*
 * Calls the two button handlers directly and checks, through the fixture's recorder, that one
 * modal window of the right kind was requested and that nothing was sent or reported. The modal
 * hook runs while the window is being requested, which lets the first test see state that holds at
 * that moment. The fixture is connected first, since without a connection the check for nothing
 * sent would prove little.
 */
#include "PrintTab.h"
#include "pages/maintenance/ChangeFilamentContainer.h"
#include "pages/maintenance/ChangeFilamentWindow.h"
#include "pages/maintenance/TapingWindow.h"
#include "pages/print/PrintContainerFull.h"

#include <QTest>
#include <memory>

// The full controls' hidden "Change Filament..." and "Apply Fresh Tape..."
// buttons: each shows its maintenance window modally; nothing reaches the
// printer.
class TestMaintenanceOpeners : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void changeFilamentSetsTheFlagThenShowsTheWindowModally();
    void freshTapeShowsTheWindowModallyAndSetsNoFlag();

private:
    std::unique_ptr<PrintTabFixture> f;
};

void TestMaintenanceOpeners::init()
{
    f = std::make_unique<PrintTabFixture>();
    QVERIFY(f->sim.isValid());
    QVERIFY(f->openAndConnect());
}

void TestMaintenanceOpeners::cleanup()
{
    // Each ifOpen() may be null, which delete accepts. Deferred deletions are then delivered by
    // hand, so they are done before the fixture goes.
    delete ChangeFilamentWindow::ifOpen();
    delete TapingWindow::ifOpen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.reset();
}

void TestMaintenanceOpeners::changeFilamentSetsTheFlagThenShowsTheWindowModally()
{
    bool flagWhileShown = false;
    bool unloadPageShown = false;
    // Reads the flag before show(), which proves that it is set before the window appears. The
    // hook captures locals by reference, so it must not run after this method returns.
    f->recorder.onModal = [&](QWidget* window) {
        flagWhileShown = Globals::changeFilamentWindowVisible;
        window->show();
        unloadPageShown = static_cast<ChangeFilamentWindow*>(window)->ChangeFilamentUI()->isVisible();
    };

    f->tab.chooser->PrintUIFull()->PushButton1_Action();

    QCOMPARE(f->recorder.modals.size(), 1);
    QVERIFY(ChangeFilamentWindow::ifOpen());
    QCOMPARE(f->recorder.modals.first().data(), static_cast<QWidget*>(ChangeFilamentWindow::ifOpen()));
    QVERIFY(flagWhileShown);
    QVERIFY(unloadPageShown);
    QVERIFY(f->nothingSent());
    QVERIFY(f->recorder.messages.isEmpty());

    // The user closes it; the flag goes with it.
    ChangeFilamentWindow::ifOpen()->close();
    QVERIFY(!Globals::changeFilamentWindowVisible);
}

void TestMaintenanceOpeners::freshTapeShowsTheWindowModallyAndSetsNoFlag()
{
    f->tab.chooser->PrintUIFull()->PushButton2_Action();

    QCOMPARE(f->recorder.modals.size(), 1);
    QVERIFY(TapingWindow::ifOpen());
    QCOMPARE(f->recorder.modals.first().data(), static_cast<QWidget*>(TapingWindow::ifOpen()));
    QVERIFY(!ChangeFilamentWindow::ifOpen());
    QVERIFY(!Globals::changeFilamentWindowVisible);
    QVERIFY(f->nothingSent());
    QVERIFY(f->recorder.messages.isEmpty());
}

QTEST_MAIN(TestMaintenanceOpeners)
#include "tst_maintenanceopeners.moc"
