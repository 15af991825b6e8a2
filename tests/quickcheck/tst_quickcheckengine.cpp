#include "link/Globals.h"
#include "procedures/quickcheck/SLProcess.h"
#include "procedures/quickcheck/SimpleLevelCheck.h"
#include "support/LinkTestSupport.h"
#include "support/PageFixture.h"
#include "support/PageHost.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/shell/ShellState.h"

#include <QTest>
#include <memory>

namespace {

// What one click of the main button sends and leaves on the page, from the
// start of the check on.
struct Click {
    QByteArray sent;
    int page;
    QString caption;
    bool mainEnabled;
};

const Click clicks[] = {
    { "", 1, "Check First Position", true },
    { "G28\nG1 F2000 X205 Y125\nG1 F1500 Z1\nG1 F1500 X195 Y125\n", 2, "Yes", true },
    { "G1 F1500 Z2\nG1 F2000 X20 Y220\nG1 F1500 Z0.2\n", 3, "Yes", true },
    { "G1 F1500 Z2\nG1 F2000 X20 Y20\nG1 F1500 Z-0.05\n", 4, "Yes - Start Printing", true },
    { "G28\nM84\n", 4, "Check Complete", false },
};

// What the same clicks send as the first ones after a new connection: the
// printer has just restarted, so a click that moves the nozzle without
// homing homes first.
const QByteArray afterANewConnection[] = {
    "",
    "G28\nG1 F2000 X205 Y125\nG1 F1500 Z1\nG1 F1500 X195 Y125\n",
    "G28\nG1 F1500 Z2\nG1 F2000 X20 Y220\nG1 F1500 Z0.2\n",
    "G28\nG1 F1500 Z2\nG1 F2000 X20 Y20\nG1 F1500 Z-0.05\n",
    "G28\nM84\n",
};

} // namespace

// The quick check engine with its page in a window of its own, a recording
// shell in place of the main window and the simulated printer on a
// pseudo-terminal: the lines of every click, what it leaves on the page, and
// what a missing link, a running print or a link that drops does to a click.
class TestQuickCheckEngine : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void checkStartsAtTheBeginning();
    void clicksRunTheCheckStepByStep();
    void eachStepArmsTheTimeoutOfItsLongestLine();
    void clickWhileNotConnectedDoesNothing_data();
    void clickWhileNotConnectedDoesNothing();
    void clickWhilePrintingIsRefusedOnce_data();
    void clickWhilePrintingIsRefusedOnce();
    void clickDuringWhichTheLinkDropsKeepsItsStep_data();
    void clickDuringWhichTheLinkDropsKeepsItsStep();
    void clicksPastTheEndOnlyCount();
    void restartMidCheckStartsAgainWithoutMoving();
    void newConnectionHomesBeforeTheNextPosition_data();
    void newConnectionHomesBeforeTheNextPosition();
    void noAfterTheFirstPositionSendsNothing();

private:
    bool connect();
    // File > Disconnect, and the printer notices its port closed.
    bool disconnect();
    // The page after `count` clicks from the start, as the table gives it.
    void verifyPage(int count);
    // The page, and the step count that goes with it.
    void verifyAfterClicks(int count);
    // Clicks the main button `count` times from the start while connected.
    bool clickFromStart(int count);

    std::unique_ptr<PageFixture> f;
    std::unique_ptr<PageHost<SimpleLevelCheck>> host;
};

void TestQuickCheckEngine::init()
{
    f = std::make_unique<PageFixture>();
    QVERIFY(f->sim.isValid());
    Globals::SLStep = 0;
    host = std::make_unique<PageHost<SimpleLevelCheck>>();
    QVERIFY(host->open());
    // The levelling step of the flow, where the check is offered.
    Globals::gStep = 4;
}

void TestQuickCheckEngine::cleanup()
{
    host.reset();
    Globals::SLStep = 0;
    f.reset();
}

bool TestQuickCheckEngine::connect()
{
    if (!f->connect())
        return false;
    f->shell.calls.clear();
    return true;
}

bool TestQuickCheckEngine::disconnect()
{
    Globals::Disconnect_Action();
    if (Globals::flagCommPortReady())
        return false;
    f->recorder.clear();
    f->shell.calls.clear();
    return QTest::qWaitFor([&] { return !f->sim.isPortOpen(); }, 5000);
}

bool TestQuickCheckEngine::clickFromStart(int count)
{
    for (int i = 0; i < count; ++i)
        QTest::mouseClick(host->page->BevelButton1(), Qt::LeftButton);
    if (Globals::SLStep != count || !f->recorder.messages.isEmpty())
        return false;
    // Every line of those clicks has arrived before the test goes on.
    QByteArray all;
    for (int i = 0; i < count; ++i)
        all += clicks[i].sent;
    if (!awaitReceived(f->sim, all))
        return false;
    f->recorder.clear();
    f->shell.calls.clear();
    f->sim.clearReceived();
    Globals::logArray.clear();
    Globals::logArrayPosition = 0;
    return true;
}

void TestQuickCheckEngine::verifyAfterClicks(int count)
{
    QCOMPARE(Globals::SLStep, count);
    verifyPage(count);
}

void TestQuickCheckEngine::verifyPage(int count)
{
    SimpleLevelCheck* page = host->page;
    if (count == 0) {
        QCOMPARE(page->PagePanel1()->value(), 0);
        QCOMPARE(page->BevelButton1()->text(), QStringLiteral("Begin Quick Check"));
        QVERIFY(page->BevelButton1()->isEnabled());
        QVERIFY(!page->FailButton()->isEnabled());
        return;
    }
    const Click& last = clicks[count - 1];
    QCOMPARE(page->PagePanel1()->value(), last.page);
    QCOMPARE(page->BevelButton1()->text(), last.caption);
    QCOMPARE(page->BevelButton1()->isEnabled(), last.mainEnabled);
    QVERIFY(page->FailButton()->isEnabled());
}

void TestQuickCheckEngine::checkStartsAtTheBeginning()
{
    QCOMPARE(Globals::SLStep, 0);
    QVERIFY(Globals::UseQuicker);
    verifyAfterClicks(0);
}

void TestQuickCheckEngine::clicksRunTheCheckStepByStep()
{
    QVERIFY(connect());
    SimpleLevelCheck* page = host->page;
    const QString questions[] = { SimpleLevelCheck::questionText(1), SimpleLevelCheck::questionText(2),
        SimpleLevelCheck::questionText(3) };

    for (int n = 0; n < 5; ++n) {
        const QByteArray row = QByteArray("click ") + QByteArray::number(n + 1);
        QTest::mouseClick(page->BevelButton1(), Qt::LeftButton);

        if (clicks[n].sent.isEmpty())
            QVERIFY2(onlyMarkerArrives(f->sim), row);
        else
            QVERIFY2(awaitReceived(f->sim, clicks[n].sent), f->sim.received().constData());
        f->sim.clearReceived();
        verifyAfterClicks(n + 1);
        QVERIFY2(f->recorder.messages.isEmpty(), row);

        // On a question page the question of the position just reached is
        // the one bold and enabled one.
        if (n >= 1 && n <= 3) {
            QStringList asked;
            for (ScaleableLabel* label : page->findChildren<ScaleableLabel*>(Qt::FindDirectChildrenOnly)) {
                if (label->isVisible() && label->isEnabled() && label->font().bold())
                    asked.append(label->text());
            }
            QCOMPARE(asked, QStringList { questions[n - 1] });
        }

        // Only the last click moves the flow: on to heating.
        if (n < 4) {
            QCOMPARE(f->shell.calls, QStringList());
            QCOMPARE(Globals::gStep, 4);
        }
    }
    QCOMPARE(f->shell.calls, QStringList { QStringLiteral("showStep 6") });
    QCOMPARE(Globals::gStep, 6);
    QCOMPARE(Globals::SLStep, 5);
    QVERIFY(Globals::UseQuicker);
}

void TestQuickCheckEngine::eachStepArmsTheTimeoutOfItsLongestLine()
{
    QVERIFY(connect());
    platform::Timer& timeout = f->link().TimeoutTimer();
    for (int n = 0; n < 5; ++n) {
        timeout.setMode(platform::Timer::Mode::Off);
        timeout.setPeriod(1);
        QTest::mouseClick(host->page->BevelButton1(), Qt::LeftButton);
        if (clicks[n].sent.isEmpty()) {
            QCOMPARE(timeout.mode(), platform::Timer::Mode::Off);
            continue;
        }
        // Checked before any reply can cancel it: the lines after a homing
        // leave its 120 s running.
        QCOMPARE(timeout.mode(), platform::Timer::Mode::Single);
        QCOMPARE(timeout.period(), clicks[n].sent.contains("G28") ? 120000 : 45000);
        QVERIFY(awaitReceived(f->sim, clicks[n].sent));
        f->sim.clearReceived();
    }
}

void TestQuickCheckEngine::clickWhileNotConnectedDoesNothing_data()
{
    QTest::addColumn<int>("done");
    for (int n = 0; n <= 5; ++n)
        QTest::addRow("after %d clicks", n) << n;
}

void TestQuickCheckEngine::clickWhileNotConnectedDoesNothing()
{
    QFETCH(int, done);
    QVERIFY(connect());
    QVERIFY(clickFromStart(done));
    const int step = Globals::gStep;
    QVERIFY(disconnect());
    Globals::logArray.clear();
    Globals::logArrayPosition = 0;

    QTest::mouseClick(host->page->BevelButton1(), Qt::LeftButton);

    // No line was even offered: the write path would have refused each with
    // a message and a log entry.
    QCOMPARE(f->recorder.messages, QStringList());
    QCOMPARE(sentEntries(), QStringList());
    verifyAfterClicks(done);
    QCOMPARE(Globals::gStep, step);
    QCOMPARE(f->shell.calls, QStringList());

    // The same click works once the printer is back, and nothing of the
    // ignored one went out meanwhile.
    QVERIFY(connect());
    if (done < 5) {
        QTest::mouseClick(host->page->BevelButton1(), Qt::LeftButton);
        verifyAfterClicks(done + 1);
        const QByteArray expected = afterANewConnection[done];
        if (expected.isEmpty())
            QVERIFY(onlyMarkerArrives(f->sim));
        else
            QVERIFY2(awaitReceived(f->sim, expected), f->sim.received().constData());
    } else {
        QVERIFY(onlyMarkerArrives(f->sim));
    }
}

void TestQuickCheckEngine::clickWhilePrintingIsRefusedOnce_data()
{
    QTest::addColumn<int>("done");
    QTest::addColumn<bool>("hiddenButton");
    for (int n = 0; n <= 4; ++n)
        QTest::addRow("after %d clicks", n) << n << false;
    QTest::newRow("complete, hidden button") << 5 << true;
}

void TestQuickCheckEngine::clickWhilePrintingIsRefusedOnce()
{
    QFETCH(int, done);
    QFETCH(bool, hiddenButton);
    QVERIFY(connect());
    QVERIFY(clickFromStart(done));
    const int step = Globals::gStep;
    Globals::flagPrinting = true;
    int timeoutModeWhileShown = -1;
    f->recorder.onMessage
        = [&](const QString&) { timeoutModeWhileShown = int(f->link().TimeoutTimer().isRunning()); };
    f->link().TimeoutTimer().setMode(platform::Timer::Mode::Single);

    if (hiddenButton) {
        host->page->PushButton1()->setEnabled(true);
        host->page->PushButton1()->click();
    } else {
        QTest::mouseClick(host->page->BevelButton1(), Qt::LeftButton);
    }

    QCOMPARE(f->recorder.messages, QStringList { QStringLiteral("Can't do this while printing!") });
    // The printer's replies do not wait behind the box: the time-out is held.
    QCOMPARE(timeoutModeWhileShown, 0);
    verifyAfterClicks(done);
    QCOMPARE(Globals::gStep, step);
    QCOMPARE(f->shell.calls, QStringList());
    QCOMPARE(sentEntries(), QStringList());
    QVERIFY(onlyMarkerArrives(f->sim));
    QVERIFY(Globals::flagCommPortReady());
}

void TestQuickCheckEngine::clickDuringWhichTheLinkDropsKeepsItsStep_data()
{
    QTest::addColumn<int>("done");
    QTest::addColumn<QStringList>("messages");
    const QString failed = QStringLiteral("Connection Failed - Write Error!");
    const QString notConnected = QStringLiteral("Not Connected!");
    QTest::newRow("first position") << 1 << QStringList { failed, notConnected, notConnected, notConnected };
    QTest::newRow("second position") << 2 << QStringList { failed, notConnected, notConnected };
    QTest::newRow("third position") << 3 << QStringList { failed, notConnected, notConnected };
    QTest::newRow("last click") << 4 << QStringList { failed, notConnected };
}

void TestQuickCheckEngine::clickDuringWhichTheLinkDropsKeepsItsStep()
{
    QFETCH(int, done);
    QFETCH(QStringList, messages);
    QVERIFY(connect());
    QVERIFY(clickFromStart(done));
    // The printer goes away during the click: no event loop runs before it,
    // so the step's first line is what finds the port gone. The write path
    // drops the link and refuses the rest.
    f->sim.hangUp();

    QTest::mouseClick(host->page->BevelButton1(), Qt::LeftButton);

    QCOMPARE(f->recorder.messages, messages);
    QVERIFY(!Globals::flagCommPortReady());
    // The page still asks about the position the nozzle did reach.
    verifyAfterClicks(done);
    QCOMPARE(Globals::gStep, 4);
    QCOMPARE(f->shell.calls, QStringList());
}

void TestQuickCheckEngine::clicksPastTheEndOnlyCount()
{
    QVERIFY(connect());
    QVERIFY(clickFromStart(5));
    Globals::gStep = 6;
    // Only the hidden duplicate of the main button can still be clicked.
    QVERIFY(!host->page->BevelButton1()->isEnabled());
    host->page->PushButton1()->setEnabled(true);

    host->page->PushButton1()->click();
    host->page->PushButton1()->click();

    QCOMPARE(Globals::SLStep, 7);
    verifyPage(5);
    QCOMPARE(Globals::gStep, 6);
    QCOMPARE(f->shell.calls, QStringList());
    QCOMPARE(f->recorder.messages, QStringList());
    QVERIFY(onlyMarkerArrives(f->sim));
}

void TestQuickCheckEngine::restartMidCheckStartsAgainWithoutMoving()
{
    QVERIFY(connect());
    QVERIFY(clickFromStart(3));

    QTest::mouseClick(host->page->BevelButton2(), Qt::LeftButton);

    verifyAfterClicks(0);
    QCOMPARE(Globals::gStep, 4);
    QCOMPARE(f->shell.calls, QStringList { QStringLiteral("showStep 4") });
    QVERIFY(onlyMarkerArrives(f->sim));
    f->sim.clearReceived();

    // The next click explains again, without moving the printer.
    QTest::mouseClick(host->page->BevelButton1(), Qt::LeftButton);
    verifyAfterClicks(1);
    QVERIFY(onlyMarkerArrives(f->sim));
    QCOMPARE(f->recorder.messages, QStringList());
}

void TestQuickCheckEngine::newConnectionHomesBeforeTheNextPosition_data()
{
    QTest::addColumn<int>("done");
    QTest::addColumn<bool>("reopened");
    QTest::newRow("reconnected at the first position") << 2 << true;
    QTest::newRow("reconnected at the second position") << 3 << true;
    // The printer's start-up line on the open port is a new connection too.
    QTest::newRow("printer restarted at the first position") << 2 << false;
}

void TestQuickCheckEngine::newConnectionHomesBeforeTheNextPosition()
{
    QFETCH(int, done);
    QFETCH(bool, reopened);
    QVERIFY(connect());
    QVERIFY(clickFromStart(done));

    if (reopened) {
        // File > Disconnect, then the printer comes back and boots again.
        QVERIFY(disconnect());
        verifyAfterClicks(done);
        QVERIFY(connect());
    } else {
        f->sim.sendStart();
        QVERIFY(awaitStart());
        f->sim.clearReceived();
        f->recorder.clear();
    }

    QTest::mouseClick(host->page->BevelButton1(), Qt::LeftButton);

    // Home first, then the step's own lines unchanged.
    QVERIFY2(awaitReceived(f->sim, "G28\n" + clicks[done].sent), f->sim.received().constData());
    verifyAfterClicks(done + 1);
    f->sim.clearReceived();
    // Homed on this connection: the next position follows as it always does.
    QTest::mouseClick(host->page->BevelButton1(), Qt::LeftButton);
    QVERIFY2(awaitReceived(f->sim, clicks[done + 1].sent), f->sim.received().constData());
    verifyAfterClicks(done + 2);
    QCOMPARE(f->recorder.messages, QStringList());
}

void TestQuickCheckEngine::noAfterTheFirstPositionSendsNothing()
{
    QVERIFY(connect());
    QVERIFY(clickFromStart(2));

    QTest::mouseClick(host->page->FailButton(), Qt::LeftButton);

    QVERIFY(onlyMarkerArrives(f->sim));
    QCOMPARE(f->shell.calls, QStringList { QStringLiteral("showStep 5") });
    QVERIFY(!Globals::UseQuicker);
    QCOMPARE(Globals::gStep, 5);
    verifyAfterClicks(2);
    QCOMPARE(f->recorder.messages, QStringList());
}

QTEST_MAIN(TestQuickCheckEngine)
#include "tst_quickcheckengine.moc"
