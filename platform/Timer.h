#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace platform {

// A timer with a mode (off, fire once, fire repeatedly), a period in
// milliseconds and an enabled switch, each set apart and readable back. Setting the mode to Single or
// Multiple arms the timer afresh with the current period; a Single timer turns itself Off when it fires.
//
// In manual mode (for tests) no real timer runs: a test reads the mode and
// period and calls fire() instead of waiting.
class Timer : public QObject {
    Q_OBJECT
public:
    enum class Mode { Off, Single, Multiple };

    explicit Timer(QObject* parent = nullptr);

    void setMode(Mode mode);
    Mode mode() const { return m_mode; }

    void setPeriod(int milliseconds);
    int period() const { return m_period; }

    void setEnabled(bool enabled);
    bool enabled() const { return m_enabled; }

    // Armed: a mode other than Off, enabled and not paused.
    bool isRunning() const;

    // Holds the timer: while paused it never fires, though its mode, period
    // and enabled switch still take changes. resume() ends the hold: the
    // timer goes on with the time it had left when the hold began, or with
    // its full period when it was set (armed, switched, given a period)
    // during the hold. Holds nest: each pause() needs its resume().
    void pause();
    void resume();
    bool isPaused() const { return m_holds > 0; }

    // Milliseconds until the timer fires; while held, what it will have
    // left when the hold ends. -1 when it is off or disabled. Kept in
    // manual mode as well, from the real clock.
    int remainingTime() const;

    // Fires the timer as if its period had run out. Returns false, and does
    // nothing, when the timer is not running.
    bool fire();

    static void setManualFiring(bool manual);
    static bool manualFiring();

signals:
    void action();

private:
    // Arms the timer afresh with its full period.
    void apply();
    // Arms it to fire once the given time has passed; a repeating timer
    // then goes on at its period.
    void armFor(int milliseconds);
    void noteChangeWhileHeld();
    void onTimeout();

    QTimer m_timer;
    Mode m_mode = Mode::Off;
    int m_period = 1000;
    bool m_enabled = true;
    int m_holds = 0;
    // The run now under way: how long it is and when it began.
    QElapsedTimer m_runClock;
    int m_runLength = 0;
    // What the run had left when the hold began (-1: nothing was running),
    // and whether the timer was set during the hold.
    int m_heldRemaining = -1;
    bool m_setWhileHeld = false;
};

} // namespace platform
