#include "EngineFixture.h"
#include "support/ReplyTimeoutWatch.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <memory>

// The end of the one-screen procedure against the simulated printer at
// 20 °C: the starting height saved as a new Z offset in the printer's memory,
// computed from the offset the printer reported after the procedure last
// asked for it, refused while the printer has not answered that query, and
// given up when it answered without an offset.
class TestOneScreenSave : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savesTheOffsetAndFinishes_data();
    void savesTheOffsetAndFinishes();
    void offsetNotReportedSinceTheQueryIsRefused();
    void printerWithoutAnOffsetReportStoresNothingAndGoesOn();
    void lateReportThenTheSaveGoesAhead_data();
    void lateReportThenTheSaveGoesAhead();
    void saveMessagesHoldTheReplyTimeout_data();
    void saveMessagesHoldTheReplyTimeout();

private:
    // A level bed with the centre off: the clicks up to the save page.
    void toTheSavePage();
    // Up to the save page while the printer is slow to answer the query the
    // save depends on, the main button open.
    void toTheSavePageBeforeTheAnswer();
    // Up to the save page of a printer that never reports an offset, its
    // answer to the query in.
    void toTheSavePageWithoutAnOffset();
    void verifyStillSaving();

    std::unique_ptr<EngineFixture> f;
};

namespace {

// Every text the page shows: its visible labels and button captions.
QStringList shownTexts(const QWidget& page)
{
    QStringList texts;
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        if (label->isVisible())
            texts.append(label->text());
    }
    for (const QAbstractButton* button : page.findChildren<QAbstractButton*>()) {
        if (button->isVisible())
            texts.append(button->text());
    }
    return texts;
}

const QString waitMessage = QStringLiteral("The printer has not reported its Z offset yet.  Please wait a "
                                           "moment, then click \"Save Starting Height\" "
                                           "again.");

} // namespace

void TestOneScreenSave::init()
{
    f = std::make_unique<EngineFixture>();
}

void TestOneScreenSave::cleanup()
{
    f.reset();
}

void TestOneScreenSave::toTheSavePage()
{
    QList<Click> clicks = checkUpToLastCorner(0.05, 0.10, 0.14, 0.12);
    clicks << startingHeightClick(0.13, toTheCentre());
    f->play(clicks);
}

void TestOneScreenSave::verifyStillSaving()
{
    QVERIFY(!Globals::OSChecking);
    QVERIFY(!Globals::OSLeveling);
    QVERIFY(Globals::OSSettingStartingHeight);
    QVERIFY(Globals::OSAtStartingHeight);
    QCOMPARE(f->shownPage(), 10);
    QCOMPARE(f->caption(), QStringLiteral("Save Starting Height"));
    QCOMPARE(f->status(), QStringLiteral("Adjusting Starting Height 1/1"));
    // The user clicks again once the printer has answered.
    QVERIFY(f->mainButtonEnabled());
    QVERIFY(!f->shell.nextEnabled);
}

void TestOneScreenSave::savesTheOffsetAndFinishes_data()
{
    QTest::addColumn<double>("printerOffset");
    QTest::addColumn<double>("bedZ");
    QTest::addColumn<QByteArray>("offsetText");
    QTest::addColumn<double>("newOffset");

    QTest::newRow("-2.5 at Z 0.50") << -2.5 << 0.50 << QByteArray("-3") << -3.0;
    QTest::newRow("0 at Z -1.25") << 0.0 << -1.25 << QByteArray("1.25") << 1.25;
    QTest::newRow("at the old offset") << 0.5 << 0.5 << QByteArray("0") << 0.0;
    // In doubles -1.2 - 0.35 is -1.5499999999999998, and 10.37 - 10.36 is
    // 0.009999999999999787.
    QTest::newRow("-1.2 at Z 0.35") << -1.2 << 0.35 << QByteArray("-1.55") << -1.55;
    QTest::newRow("10.37 at Z 10.36") << 10.37 << 10.36 << QByteArray("0.01") << 0.01;
}

void TestOneScreenSave::savesTheOffsetAndFinishes()
{
    QFETCH(double, printerOffset);
    QFETCH(double, bedZ);
    QFETCH(QByteArray, offsetText);
    QFETCH(double, newOffset);
    f->sim.setZOffset(printerOffset);
    QVERIFY(f->connect());
    toTheSavePage();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QTest::qWaitFor([&] { return Globals::OldZOffset == printerOffset; }, 5000));

    f->play({ saveClick(bedZ, offsetText.constData()) });
    if (QTest::currentTestFailed())
        return;

    QVERIFY(!Globals::OSChecking);
    QVERIFY(!Globals::OSLeveling);
    QVERIFY(!Globals::OSSettingStartingHeight);
    QVERIFY(!Globals::OSAtStartingHeight);
    // The finished page: no bed move opens the main button again.
    QCOMPARE(f->shownPage(), 11);
    QVERIFY(!f->page()->BedMotionButtons1()->isEnabled());
    QVERIFY(!f->mainButtonEnabled());
    QVERIFY(f->shell.nextEnabled);
    QCOMPARE(f->shell.calls.last(), QStringLiteral("setNextEnabled true"));
    QCOMPARE(f->sim.zOffset(), newOffset);
    // The printer's answer to the save's own query.
    QVERIFY(QTest::qWaitFor([&] { return Globals::OldZOffset == newOffset; }, 5000));
}

void TestOneScreenSave::toTheSavePageBeforeTheAnswer()
{
    f->sim.setZOffset(-1.0);
    QVERIFY(f->connect());
    // A report arrives, but before the query the save depends on.
    Globals::OSProcessReset();
    QVERIFY(QTest::qWaitFor([] { return Globals::OldZOffset == -1.0; }, 5000));
    QVERIFY(awaitReceived(f->sim, "M503\n"));
    f->clearRecords();
    // The printer is slow to answer that query; the answers to the lines
    // behind it wait too.
    f->sim.setReplyDelay("M503", 4000);
    toTheSavePage();
    if (QTest::currentTestFailed())
        return;
    // A bed move opens the main button at once.
    f->sim.clearReceived();
    QTest::mouseClick(f->page()->BedMotionButtons1()->MoveDown100th(), Qt::LeftButton);
    QVERIFY(awaitReceived(f->sim, "G91\nG1 F2000 Z0.01\nG90\nM114\n"));
    f->sim.clearReceived();
}

void TestOneScreenSave::offsetNotReportedSinceTheQueryIsRefused()
{
    toTheSavePageBeforeTheAnswer();
    if (QTest::currentTestFailed())
        return;

    for (int attempt = 1; attempt <= 2; ++attempt) {
        QTest::mouseClick(f->page()->PushButton1(), Qt::LeftButton);

        QCOMPARE(f->messages(), QStringList(attempt, waitMessage));
        QVERIFY(onlyMarkerArrives(f->sim));
        f->sim.clearReceived();
        verifyStillSaving();
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(f->sim.zOffset(), -1.0);
}

void TestOneScreenSave::toTheSavePageWithoutAnOffset()
{
    f->sim.setZOffset(-1.0);
    f->sim.setReportsOffset(false);
    QVERIFY(f->connect());
    toTheSavePage();
    if (QTest::currentTestFailed())
        return;
    // The bed's position report comes after the answer to the query.
    QVERIFY(f->bringBedTo(0.50));
    f->clearRecords();
}

void TestOneScreenSave::printerWithoutAnOffsetReportStoresNothingAndGoesOn()
{
    toTheSavePageWithoutAnOffset();
    if (QTest::currentTestFailed())
        return;

    QTest::mouseClick(f->page()->PushButton1(), Qt::LeftButton);

    QCOMPARE(f->messages(),
        QStringList {
            QStringLiteral("This printer does not report its starting height (its Z offset), so the "
                           "starting height cannot be saved from here.  Click \"Next\" to go on.") });
    // No "M206", no "M500": nothing stored.
    QVERIFY(onlyMarkerArrives(f->sim));
    QCOMPARE(f->sim.zOffset(), -1.0);
    QVERIFY(!Globals::OSChecking);
    QVERIFY(!Globals::OSLeveling);
    QVERIFY(!Globals::OSSettingStartingHeight);
    QVERIFY(!Globals::OSAtStartingHeight);
    QVERIFY(f->shell.nextEnabled);
    QCOMPARE(f->shell.calls.last(), QStringLiteral("setNextEnabled true"));
    // The starting-height page stays, and says only that nothing was saved:
    // no "set correctly", no "Done".
    const QStringList shown = shownTexts(*f->page());
    QVERIFY2(shown.filter(QStringLiteral("set correctly"), Qt::CaseInsensitive).isEmpty(),
        qPrintable(shown.join(QLatin1Char('|'))));
    QVERIFY2(shown.filter(QStringLiteral("Done"), Qt::CaseInsensitive).isEmpty(),
        qPrintable(shown.join(QLatin1Char('|'))));
    QCOMPARE(f->status(), QStringLiteral("The Starting Height was not saved."));
    QCOMPARE(f->shownPage(), 10);
    // Neither input stays open: a bed move would open the main button, whose
    // click takes no step and only disables Next again.
    QVERIFY(!f->page()->BedMotionButtons1()->isEnabled());
    QVERIFY(!f->mainButtonEnabled());
}

void TestOneScreenSave::lateReportThenTheSaveGoesAhead_data()
{
    QTest::addColumn<QString>("lineMeanwhile");
    QTest::newRow("nothing meanwhile") << QString();
    // Lines of the printer's own that hold the letters "ok" answer nothing.
    QTest::newRow("a bookmark") << "echo:bookmark";
    QTest::newRow("a file named HOOK") << "File opened: HOOK.GCO Size: 1234";
    QTest::newRow("ok at the end") << "echo:busy: token ok";
    QTest::newRow("an error") << "Error:Line broken";
}

// The printer is slow to answer the settings query, and may print a line
// of its own meanwhile: the save waits for the answer, then stores the
// offset the printer reports.
void TestOneScreenSave::lateReportThenTheSaveGoesAhead()
{
    QFETCH(QString, lineMeanwhile);
    f->sim.setZOffset(-2.5);
    f->sim.setReplyDelay("M503", 3000);
    QVERIFY(f->connect());
    toTheSavePage();
    if (QTest::currentTestFailed())
        return;

    // A bed move opens the main button at once; its position report waits
    // behind the settings report.
    f->sim.clearReceived();
    f->sim.setPosition('Z', 0.49);
    QTest::mouseClick(f->page()->BedMotionButtons1()->MoveDown100th(), Qt::LeftButton);
    QVERIFY(awaitReceived(f->sim, "G91\nG1 F2000 Z0.01\nG90\nM114\n"));
    f->sim.clearReceived();
    if (!lineMeanwhile.isEmpty()) {
        f->sim.sendLineNow(lineMeanwhile);
        QTRY_VERIFY(receivedLog().contains(QStringLiteral("Received: ") + lineMeanwhile + QLatin1Char('\n')));
    }
    QTest::mouseClick(f->page()->PushButton1(), Qt::LeftButton);
    QCOMPARE(f->messages(), QStringList { waitMessage });
    QVERIFY(onlyMarkerArrives(f->sim));
    verifyStillSaving();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Globals::OldZOffset, 0.0);
    QCOMPARE(f->sim.zOffset(), -2.5);

    QVERIFY(QTest::qWaitFor(
        [] { return Globals::OldZOffset == -2.5 && std::lround(Globals::ZPosition() * 1000) == 500; }, 6000));
    f->clearRecords();
    f->play({ saveClick(noBedMove, "-3") });
}

void TestOneScreenSave::saveMessagesHoldTheReplyTimeout_data()
{
    QTest::addColumn<bool>("offsetReported");
    QTest::addColumn<QString>("message");
    QTest::newRow("not reported yet") << true << waitMessage;
    QTest::newRow("never reported")
        << false
        << QStringLiteral("This printer does not report its starting height (its Z offset), so the starting "
                          "height cannot be saved from here.  Click \"Next\" to go on.");
}

void TestOneScreenSave::saveMessagesHoldTheReplyTimeout()
{
    QFETCH(bool, offsetReported);
    QFETCH(QString, message);
    if (offsetReported)
        toTheSavePageBeforeTheAnswer();
    else
        toTheSavePageWithoutAnOffset();
    if (QTest::currentTestFailed())
        return;
    const ReplyTimeoutWatch watch(f->recorder);

    QTest::mouseClick(f->page()->PushButton1(), Qt::LeftButton);

    QCOMPARE(f->messages(), QStringList { message });
    QVERIFY2(watch.keptItsTime(), qPrintable(QString::number(watch.lostTime())));
}

QTEST_MAIN(TestOneScreenSave)
#include "tst_onescreensave.moc"
