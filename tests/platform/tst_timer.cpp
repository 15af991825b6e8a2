/*
 * Drives platform::Timer through its settings, its modes and its holds, counting firings through
 * the action signal. By default the tests use manual firing, where nothing fires until fire() is
 * called, though the remaining time still runs down with the real clock. Tests whose names begin
 * with "real" switch manual firing off before they create their timer and wait in the event loop.
 * Time limits are chosen to lie between the right behaviour and the wrong one, with room for a
 * slow machine.
 */
#include "platform/Timer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using platform::Timer;
using Mode = Timer::Mode;

// Lets the mode serve as a column type in the data tables.
Q_DECLARE_METATYPE(Timer::Mode)

// The application's timer: what it reads back, how each mode fires, what
// fire() refuses, pausing, and (with manual firing off) a real short timer.
class TestTimer : public QObject {
    Q_OBJECT
private slots:
    // The switch is static and so shared by all timers; it is set before a test creates one and
    // put back afterwards.
    void init() { Timer::setManualFiring(true); }
    void cleanup() { Timer::setManualFiring(false); }

    void settingsReadBack_data();
    void settingsReadBack();

    void singleFiresOnceAndTurnsItselfOff();
    void multipleKeepsRunning();
    void setModeRearmsAFiredSingleTimer();
    void setModeOffStops();
    void fireRefusesWhenNotRunning_data();
    void fireRefusesWhenNotRunning();
    void disablingKeepsTheMode();

    void pauseHoldsAndResumeRearms();
    void pauseAndResumeDoNothingOutOfTurn();
    void setModeWaitsForTheEndOfAPause_data();
    void setModeWaitsForTheEndOfAPause();
    void resumeGoesOnWithTheTimeLeft();
    void timerSetDuringAHoldGetsItsFullPeriod_data();
    void timerSetDuringAHoldGetsItsFullPeriod();
    void repeatingTimerGoesBackToItsPeriodAfterAHold();

    void manualFiringRunsNoRealTimer();
    void realSingleTimerFiresOnce();
    void realMultipleTimerFiresRepeatedly();
    void realTimerHeldByPauseFiresAfterResume();
    void realTimerResumedFiresWhenItsTimeIsUp();
    void realRepeatingTimerGoesBackToItsPeriodAfterAHold();
};

void TestTimer::settingsReadBack_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("period");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("running");
    // A timer runs only when it is enabled and its mode is not Off, which gives the last column.
    QTest::newRow("single") << Mode::Single << 2500 << true << true;
    QTest::newRow("multiple") << Mode::Multiple << 650 << true << true;
    QTest::newRow("off") << Mode::Off << 10000 << true << false;
    QTest::newRow("single, disabled") << Mode::Single << 45000 << false << false;
    QTest::newRow("multiple, disabled") << Mode::Multiple << 2000 << false << false;
}

void TestTimer::settingsReadBack()
{
    QFETCH(Mode, mode);
    QFETCH(int, period);
    QFETCH(bool, enabled);
    QFETCH(bool, running);
    Timer timer;

    timer.setPeriod(period);
    timer.setEnabled(enabled);
    timer.setMode(mode);

    QCOMPARE(timer.mode(), mode);
    QCOMPARE(timer.period(), period);
    QCOMPARE(timer.enabled(), enabled);
    QCOMPARE(timer.isRunning(), running);
}

void TestTimer::singleFiresOnceAndTurnsItselfOff()
{
    Timer timer;
    QSignalSpy fired(&timer, &Timer::action);
    timer.setMode(Mode::Single);

    // fire() tells whether it fired; the second call below is refused because the first turned the
    // mode to Off.
    QVERIFY(timer.fire());

    QCOMPARE(fired.count(), 1);
    QCOMPARE(timer.mode(), Mode::Off);
    QVERIFY(!timer.isRunning());
    QVERIFY(!timer.fire());
    QCOMPARE(fired.count(), 1);
}

void TestTimer::multipleKeepsRunning()
{
    Timer timer;
    QSignalSpy fired(&timer, &Timer::action);
    timer.setMode(Mode::Multiple);

    QVERIFY(timer.fire());
    QVERIFY(timer.fire());
    QVERIFY(timer.fire());

    QCOMPARE(fired.count(), 3);
    QCOMPARE(timer.mode(), Mode::Multiple);
    QVERIFY(timer.isRunning());
}

void TestTimer::setModeRearmsAFiredSingleTimer()
{
    Timer timer;
    QSignalSpy fired(&timer, &Timer::action);
    timer.setPeriod(3000);
    timer.setMode(Mode::Single);
    QVERIFY(timer.fire());

    // Firing left the mode at Off, so setting Single again arms the timer anew, and the period set
    // earlier still applies.
    timer.setMode(Mode::Single);

    QVERIFY(timer.isRunning());
    QCOMPARE(timer.period(), 3000);
    QVERIFY(timer.fire());
    QCOMPARE(fired.count(), 2);
    QCOMPARE(timer.mode(), Mode::Off);
}

void TestTimer::setModeOffStops()
{
    Timer timer;
    QSignalSpy fired(&timer, &Timer::action);
    timer.setMode(Mode::Multiple);

    timer.setMode(Mode::Off);

    QVERIFY(!timer.isRunning());
    QVERIFY(!timer.fire());
    QCOMPARE(fired.count(), 0);
}

void TestTimer::fireRefusesWhenNotRunning_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("paused");
    QTest::newRow("off") << Mode::Off << true << false;
    QTest::newRow("single, disabled") << Mode::Single << false << false;
    QTest::newRow("multiple, disabled") << Mode::Multiple << false << false;
    // Mode and enabled would both allow firing in these two rows, so the refusal can only come
    // from the pause.
    QTest::newRow("single, paused") << Mode::Single << true << true;
    QTest::newRow("multiple, paused") << Mode::Multiple << true << true;
}

void TestTimer::fireRefusesWhenNotRunning()
{
    QFETCH(Mode, mode);
    QFETCH(bool, enabled);
    QFETCH(bool, paused);
    Timer timer;
    QSignalSpy fired(&timer, &Timer::action);
    timer.setMode(mode);
    if (paused)
        timer.pause();
    timer.setEnabled(enabled);

    QVERIFY(!timer.fire());

    QCOMPARE(fired.count(), 0);
    // A refused firing leaves a Single timer armed for later.
    QCOMPARE(timer.mode(), mode);
    QCOMPARE(timer.isPaused(), paused);
}

void TestTimer::disablingKeepsTheMode()
{
    Timer timer;
    QSignalSpy fired(&timer, &Timer::action);
    timer.setMode(Mode::Multiple);

    // Enabled is a switch separate from the mode: turning it back on is enough to run again,
    // without another setMode().
    timer.setEnabled(false);
    QCOMPARE(timer.mode(), Mode::Multiple);
    QVERIFY(!timer.isRunning());

    timer.setEnabled(true);
    QVERIFY(timer.isRunning());
    QVERIFY(timer.fire());
    QCOMPARE(fired.count(), 1);
}

void TestTimer::pauseHoldsAndResumeRearms()
{
    Timer timer;
    QSignalSpy fired(&timer, &Timer::action);
    timer.setPeriod(45000);
    timer.setMode(Mode::Single);

    timer.pause();

    QVERIFY(timer.isPaused());
    QVERIFY(!timer.isRunning());
    // A hold stops the timer but leaves its settings as they were, which is why resume() alone can
    // set it going.
    QCOMPARE(timer.mode(), Mode::Single);
    QCOMPARE(timer.period(), 45000);

    timer.resume();

    QVERIFY(!timer.isPaused());
    QVERIFY(timer.isRunning());
    QVERIFY(timer.fire());
    QCOMPARE(fired.count(), 1);
    QCOMPARE(timer.mode(), Mode::Off);
}

void TestTimer::pauseAndResumeDoNothingOutOfTurn()
{
    // A hold taken while the timer is off still holds what is armed later.
    Timer off;
    off.pause();
    QVERIFY(off.isPaused());
    // Arming is remembered during the hold and takes effect at resume().
    off.setMode(Mode::Single);
    QVERIFY(!off.isRunning());
    off.resume();
    QVERIFY(off.isRunning());

    // Holds nest: the timer runs again only when the last one ends.
    Timer nested;
    nested.setMode(Mode::Multiple);
    nested.pause();
    nested.pause();
    nested.resume();
    // One of the two holds is still open at this point.
    QVERIFY(!nested.isRunning());
    nested.resume();
    QVERIFY(nested.isRunning());

    Timer running;
    running.setMode(Mode::Multiple);
    // A resume() without a pause() before it must not disturb a running timer.
    running.resume();
    QVERIFY(!running.isPaused());
    QVERIFY(running.isRunning());
}

void TestTimer::setModeWaitsForTheEndOfAPause_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("running");
    QTest::newRow("single") << Mode::Single << true;
    QTest::newRow("multiple") << Mode::Multiple << true;
    QTest::newRow("off") << Mode::Off << false;
}

void TestTimer::setModeWaitsForTheEndOfAPause()
{
    QFETCH(Mode, mode);
    QFETCH(bool, running);
    Timer timer;
    // The timer is already running when it is held, so the "off" row also shows that a mode set
    // during the hold wins over the earlier one.
    timer.setMode(Mode::Multiple);
    timer.pause();

    timer.setMode(mode);
    timer.setPeriod(45000);

    QVERIFY(timer.isPaused());
    QVERIFY(!timer.isRunning());
    QVERIFY(!timer.fire());
    QCOMPARE(timer.mode(), mode);

    timer.resume();
    QVERIFY(!timer.isPaused());
    QCOMPARE(timer.isRunning(), running);
    QCOMPARE(timer.period(), 45000);
    // For Off the hold has ended but there is nothing to fire, so the result equals the running
    // column.
    QCOMPARE(timer.fire(), running);
}

void TestTimer::resumeGoesOnWithTheTimeLeft()
{
    Timer timer;
    timer.setPeriod(45000);
    timer.setMode(Mode::Single);
    QTest::qWait(200);

    timer.pause();
    const int held = timer.remainingTime();
    // At least 200 of the 45000 ms have passed, so 44800 is the most that can be left. The lower
    // limit allows for a slow machine.
    QVERIFY2(held >= 40000 && held <= 44800, qPrintable(QString::number(held)));
    QTest::qWait(200);
    // The hold stops the clock.
    QCOMPARE(timer.remainingTime(), held);

    timer.resume();

    const int left = timer.remainingTime();
    // Counting goes on from the held value, with up to 100 ms allowed since resume(). A fresh
    // start would read about 45000, above the held value.
    QVERIFY2(left <= held && left > held - 100, qPrintable(QString::number(left)));
    QCOMPARE(timer.period(), 45000);
}

void TestTimer::timerSetDuringAHoldGetsItsFullPeriod_data()
{
    QTest::addColumn<QString>("change");
    // Each word names the one call made during the hold; the test prepares the timer to suit it.
    QTest::newRow("armed") << "arm";
    QTest::newRow("armed again") << "rearm";
    QTest::newRow("given a period") << "period";
    QTest::newRow("switched on") << "enable";
}

void TestTimer::timerSetDuringAHoldGetsItsFullPeriod()
{
    QFETCH(QString, change);
    Timer timer;
    timer.setPeriod(3000);
    if (change == QLatin1String("rearm") || change == QLatin1String("period"))
        timer.setMode(Mode::Single);
    // Armed but switched off beforehand, so that switching on during the hold is what starts the
    // period.
    if (change == QLatin1String("enable")) {
        timer.setMode(Mode::Single);
        timer.setEnabled(false);
    }
    // Uses up time on a timer that is already running. In the "rearm" and "period" cases about
    // 2800 ms would be left if the change did not begin a new period.
    QTest::qWait(200);
    timer.pause();

    if (change == QLatin1String("arm") || change == QLatin1String("rearm"))
        timer.setMode(Mode::Single);
    else if (change == QLatin1String("period"))
        timer.setPeriod(3000);
    else
        timer.setEnabled(true);
    // Exact, because the clock stands still during a hold, however long the calls take.
    QCOMPARE(timer.remainingTime(), 3000);
    QTest::qWait(100);
    timer.resume();

    QVERIFY(timer.isRunning());
    // Only the moment since resume() may be missing; the 100 ms spent waiting in the hold must not
    // count.
    QVERIFY2(timer.remainingTime() > 2950, qPrintable(QString::number(timer.remainingTime())));
}

void TestTimer::repeatingTimerGoesBackToItsPeriodAfterAHold()
{
    Timer timer;
    timer.setPeriod(1000);
    timer.setMode(Mode::Multiple);
    QTest::qWait(300);
    timer.pause();
    timer.resume();
    // 300 of the 1000 ms were used before the hold, so no more than 700 may remain.
    QVERIFY2(timer.remainingTime() <= 700, qPrintable(QString::number(timer.remainingTime())));

    QVERIFY(timer.fire());

    // The shortened time applies to one firing only; after it the full 1000 ms count again.
    QVERIFY2(timer.remainingTime() > 950, qPrintable(QString::number(timer.remainingTime())));
    QCOMPARE(timer.mode(), Mode::Multiple);
}

void TestTimer::manualFiringRunsNoRealTimer()
{
    Timer timer;
    QSignalSpy fired(&timer, &Timer::action);
    timer.setPeriod(10);
    timer.setMode(Mode::Multiple);

    // Six periods of 10 ms, in which a real timer would have fired.
    QTest::qWait(60);

    QCOMPARE(fired.count(), 0);
    QVERIFY(timer.isRunning());
}

void TestTimer::realSingleTimerFiresOnce()
{
    // Undoes what init() set, before the timer is created.
    Timer::setManualFiring(false);
    Timer timer;
    QSignalSpy fired(&timer, &Timer::action);
    timer.setPeriod(10);

    timer.setMode(Mode::Single);

    QTRY_COMPARE(fired.count(), 1);
    QCOMPARE(timer.mode(), Mode::Off);
    // Long enough for several more periods, so a timer that had failed to turn itself off would
    // show up in the count.
    QTest::qWait(60);
    QCOMPARE(fired.count(), 1);
}

void TestTimer::realMultipleTimerFiresRepeatedly()
{
    Timer::setManualFiring(false);
    Timer timer;
    QSignalSpy fired(&timer, &Timer::action);
    timer.setPeriod(10);

    timer.setMode(Mode::Multiple);

    QTRY_VERIFY(fired.count() >= 3);
    QCOMPARE(timer.mode(), Mode::Multiple);
    timer.setMode(Mode::Off);
    // The count is taken after the timer is off, since any number from three up may have been
    // reached by then.
    const qsizetype stopped = fired.count();
    QTest::qWait(60);
    QCOMPARE(fired.count(), stopped);
}

void TestTimer::realTimerHeldByPauseFiresAfterResume()
{
    Timer::setManualFiring(false);
    Timer timer;
    QSignalSpy fired(&timer, &Timer::action);
    timer.setPeriod(10);
    timer.setMode(Mode::Single);

    timer.pause();
    // Longer than the 10 ms period, so a hold that failed to stop the real timer would be noticed.
    QTest::qWait(60);
    QCOMPARE(fired.count(), 0);

    timer.resume();
    QTRY_COMPARE(fired.count(), 1);
    QCOMPARE(timer.mode(), Mode::Off);
}

void TestTimer::realTimerResumedFiresWhenItsTimeIsUp()
{
    Timer::setManualFiring(false);
    Timer timer;
    QSignalSpy fired(&timer, &Timer::action);
    timer.setPeriod(400);
    timer.setMode(Mode::Single);
    QTest::qWait(250);
    timer.pause();
    // The hold lasts longer than the 150 ms that are left, so a timer still running underneath
    // would fire during it.
    QTest::qWait(300);
    QCOMPARE(fired.count(), 0);
    QElapsedTimer clock;
    clock.start();

    timer.resume();

    // About 150 ms were left; a fresh start would take 400.
    QTRY_COMPARE(fired.count(), 1);
    // 300 ms lies between the 150 that were left and the 400 of a fresh start, so the two cannot
    // be confused.
    QVERIFY2(clock.elapsed() < 300, qPrintable(QString::number(clock.elapsed())));
}

void TestTimer::realRepeatingTimerGoesBackToItsPeriodAfterAHold()
{
    Timer::setManualFiring(false);
    Timer timer;
    QList<qint64> times;
    QElapsedTimer clock;
    clock.start();
    connect(&timer, &Timer::action, this, [&] { times.append(clock.elapsed()); });
    timer.setPeriod(200);
    timer.setMode(Mode::Multiple);
    // With 150 of 200 ms used, about 50 are left and the first firing is due near 200 on the
    // clock. A new period after the hold would put it near 350, beyond the limit of 330.
    QTest::qWait(150);
    timer.pause();
    timer.resume();

    QTRY_VERIFY(times.size() >= 2);
    timer.setMode(Mode::Off);
    // The first firing came early, the next one a whole period later.
    QVERIFY2(times.at(0) < 330, qPrintable(QString::number(times.at(0))));
    // If the 50 ms left over had become the new interval, this gap would be far shorter than 190.
    QVERIFY2(times.at(1) - times.at(0) >= 190, qPrintable(QString::number(times.at(1) - times.at(0))));
}

// The timers need an event loop but no windows, so the guiless main is enough.
QTEST_GUILESS_MAIN(TestTimer)
#include "tst_timer.moc"
