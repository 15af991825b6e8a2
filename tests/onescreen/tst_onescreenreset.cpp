#include "ProcedureStart.h"
#include "link/Globals.h"
#include "procedures/onescreen/OSProcess.h"
#include "procedures/onescreen/OneScreen.h"
#include "support/LinkTestSupport.h"
#include "support/PageFixture.h"
#include "support/PageHost.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/widgets/BedMotionButtons.h"

#include <QTest>
#include <memory>

// The one-screen procedure's values and reset, with its page in a window of
// its own, a recording shell and the simulated printer on a pseudo-terminal.
class TestOneScreenReset : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // First: the values as the program starts.
    void procedureStartsAtTheBeginning();

    void resetWhileConnectedAsksOnceForTheSettings();
    void settingsQueryGoesAfterPageCaptionAndValues();
    void resetWhileNotConnectedSendsAndShowsNothing();
    void resetRunsThePageRuleAlsoOnPageZero();
    void resetButtonResets();
    void resetWithoutAPageStillOpensNext();

private:
    bool connect();
    // Somewhere in the middle of a levelling tour.
    void putMidTour();
    // The procedure's values and page as a reset leaves them.
    void verifyResetState();

    std::unique_ptr<PageFixture> f;
    std::unique_ptr<PageHost<OneScreen>> host;
};

void TestOneScreenReset::init()
{
    f = std::make_unique<PageFixture>();
    QVERIFY(f->sim.isValid());
    host = std::make_unique<PageHost<OneScreen>>();
    QVERIFY(host->open());
}

void TestOneScreenReset::cleanup()
{
    host.reset();
    f.reset();
}

bool TestOneScreenReset::connect()
{
    if (!f->connect())
        return false;
    f->shell.calls.clear();
    return true;
}

void TestOneScreenReset::putMidTour()
{
    Globals::OSChecking = false;
    Globals::OSLeveling = true;
    Globals::OSSettingStartingHeight = false;
    Globals::OSAtStartingHeight = true;
    Globals::OSPositionCurrent = 4;
    Globals::OSLevelingTripSteps = 5;
    Globals::OSPositionHighest = 3;
    Globals::OSPositionHighestZ = 0.16;
    Globals::OSStartingHeightIsCorrect = true;
    Globals::OSBedIsLevel = true;
    Globals::OSPosition1Z = 0.02;
    Globals::OSPosition2Z = 0.10;
    Globals::OSPosition3Z = 0.16;
    Globals::OSPosition4Z = 0.12;
    Globals::OSPosition5Z = 0.14;
    Globals::OldZOffset = -1.5;
    OneScreen* page = host->page;
    page->selectPage(7);
    page->PushButton1()->setText(QStringLiteral("Next Corner"));
    page->PushButton1()->setEnabled(false);
    page->StatusLabel()->setText(QStringLiteral("Adjusting Bed Level 6/8"));
}

void TestOneScreenReset::verifyResetState()
{
    verifyProcedureAtStart(*host->page, f->shell);
    QVERIFY(host->page->DisplayLabel()->isVisible());
}

void TestOneScreenReset::procedureStartsAtTheBeginning()
{
    verifyProcedureValuesAtStart();
    QCOMPARE(Globals::OldZOffset, 0.0);
}

void TestOneScreenReset::resetWhileConnectedAsksOnceForTheSettings()
{
    f->sim.setZOffset(-2.25);
    QVERIFY(connect());
    putMidTour();

    Globals::OSProcessReset();

    verifyResetState();
    QCOMPARE(f->shell.calls, QStringList { QStringLiteral("setNextEnabled true") });
    // What the last step wrote and what the printer reported stay.
    QCOMPARE(host->page->StatusLabel()->text(), QStringLiteral("Adjusting Bed Level 6/8"));
    QCOMPARE(Globals::OldZOffset, -1.5);
    QVERIFY(awaitReceived(f->sim, "M503\n"));
    QCOMPARE(sentEntries(), QStringList { logEntry(QStringLiteral("Sent: M503\n")) });
    QCOMPARE(f->recorder.messages, QStringList());
    // The printer's answer brings its stored offset in afterwards.
    QVERIFY(QTest::qWaitFor([] { return Globals::OldZOffset == -2.25; }, 2000));
}

void TestOneScreenReset::settingsQueryGoesAfterPageCaptionAndValues()
{
    QVERIFY(connect());
    putMidTour();
    // The printer goes away: writing the query fails, and the write path's
    // message shows what stood at that moment. No event loop runs before the
    // reset, so the port has not reported the hang-up itself.
    f->sim.hangUp();
    bool checked = false;
    f->recorder.onMessage = [&](const QString& text) {
        if (text != QStringLiteral("Connection Failed - Write Error!"))
            return;
        checked = true;
        verifyResetState();
    };

    Globals::OSProcessReset();

    QVERIFY(checked);
    QCOMPARE(f->recorder.messages.first(), QStringLiteral("Connection Failed - Write Error!"));
    QCOMPARE(sentEntries().first(), logEntry(QStringLiteral("Sent: M503\n")));
}

void TestOneScreenReset::resetWhileNotConnectedSendsAndShowsNothing()
{
    // The port is open, but the printer has not said "start".
    QVERIFY(f->openWithoutStart());
    putMidTour();

    Globals::OSProcessReset();

    verifyResetState();
    QCOMPARE(f->shell.calls, QStringList { QStringLiteral("setNextEnabled true") });
    QCOMPARE(host->page->StatusLabel()->text(), QStringLiteral("Adjusting Bed Level 6/8"));
    QCOMPARE(Globals::OldZOffset, -1.5);
    QVERIFY(onlyMarkerArrives(f->sim));
    QCOMPARE(f->recorder.messages, QStringList());
    QCOMPARE(sentEntries(), QStringList());
}

void TestOneScreenReset::resetRunsThePageRuleAlsoOnPageZero()
{
    // The procedure may leave page 0 showing with the bed panel on and the
    // main button off; the reset still brings both back.
    OneScreen* page = host->page;
    QCOMPARE(page->scaleablePagePanel1()->value(), 0);
    page->BedMotionButtons1()->setEnabled(true);
    page->PushButton1()->setEnabled(false);

    Globals::OSProcessReset();

    verifyResetState();
}

void TestOneScreenReset::resetButtonResets()
{
    QVERIFY(connect());
    putMidTour();
    QVERIFY(host->page->Reset()->isEnabled());

    QTest::mouseClick(host->page->Reset(), Qt::LeftButton);

    verifyResetState();
    QVERIFY(awaitReceived(f->sim, "M503\n"));
}

void TestOneScreenReset::resetWithoutAPageStillOpensNext()
{
    host.reset();
    QCOMPARE(Globals::OSPage(), nullptr);
    Globals::OSLeveling = true;
    Globals::OSPosition3Z = 0.5;

    Globals::OSProcessReset();
    QCOMPARE(f->shell.calls, QStringList { QStringLiteral("setNextEnabled true") });
    QVERIFY(Globals::OSChecking);
    QVERIFY(!Globals::OSLeveling);
    QCOMPARE(Globals::OSPosition3Z, 0.0);
    QCOMPARE(f->recorder.messages, QStringList());

    QVERIFY(connect());
    Globals::OSProcessReset();
    QCOMPARE(f->shell.calls, QStringList { QStringLiteral("setNextEnabled true") });
    QVERIFY(awaitReceived(f->sim, "M503\n"));
}

QTEST_MAIN(TestOneScreenReset)
#include "tst_onescreenreset.moc"
