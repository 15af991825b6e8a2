#pragma once

#include <QObject>
#include <QTimer>

namespace platform {

// A timer as the application's design describes it: a mode (off, fire once,
// fire repeatedly), a period in milliseconds and an enabled switch, each set
// apart and readable back. Setting the mode to Single or Multiple arms the
// timer afresh with the current period; a Single timer turns itself Off
// when it fires.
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

    // Holds a running timer without changing its mode; resume() re-arms it
    // with its full period. Any setMode() call ends the pause.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

    // Fires the timer as if its period had run out. Returns false, and does
    // nothing, when the timer is not running.
    bool fire();

    static void setManualFiring(bool manual);
    static bool manualFiring();

signals:
    void action();

private:
    void apply();
    void onTimeout();

    QTimer m_timer;
    Mode m_mode = Mode::Off;
    int m_period = 1000;
    bool m_enabled = true;
    bool m_paused = false;
};

} // namespace platform
