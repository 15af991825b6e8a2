/*
 * Wraps a QTimer and records each run's length and start, so the remaining time can be computed
 * even when manual firing keeps the QTimer stopped. Setters and the end of a hold arm it through
 * armFor(), which starts nothing unless isRunning() holds. Expiry and fire() share onTimeout().
 */
#include "platform/Timer.h"

namespace platform {

namespace {
bool& manualFlag()
{
    static bool manual = false;
    return manual;
}
} // namespace

Timer::Timer(QObject* parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::onTimeout);
}

void Timer::setMode(Mode mode)
{
    noteChangeWhileHeld();
    m_mode = mode;
    apply();
}

void Timer::setPeriod(int milliseconds)
{
    noteChangeWhileHeld();
    m_period = milliseconds;
    // A new period starts the run under way afresh, as QTimer does.
    if (isRunning())
        armFor(m_period);
}

void Timer::setEnabled(bool enabled)
{
    noteChangeWhileHeld();
    m_enabled = enabled;
    apply();
}

bool Timer::isRunning() const
{
    return m_mode != Mode::Off && m_enabled && m_holds == 0;
}

void Timer::pause()
{
    // Only the outermost hold takes the remaining time, and before the count rises: once m_holds
    // is above 0, remainingTime() answers from the held value.
    if (m_holds == 0) {
        m_heldRemaining = remainingTime();
        m_setWhileHeld = false;
    }
    ++m_holds;
    m_timer.stop();
}

void Timer::resume()
{
    if (m_holds == 0)
        return;
    if (--m_holds > 0)
        return;
    // Paused with 600 of 1000 ms left, the timer resumes with 600; after setPeriod(2000) during
    // the hold it gets the full 2000.
    if (m_setWhileHeld || m_heldRemaining < 0)
        apply();
    else
        armFor(m_heldRemaining);
}

int Timer::remainingTime() const
{
    if (m_mode == Mode::Off || !m_enabled)
        return -1;
    if (m_holds > 0)
        return m_setWhileHeld || m_heldRemaining < 0 ? qMax(0, m_period) : m_heldRemaining;
    return int(qMax<qint64>(0, m_runLength - m_runClock.elapsed()));
}

bool Timer::fire()
{
    if (!isRunning())
        return false;
    onTimeout();
    return true;
}

void Timer::setManualFiring(bool manual)
{
    manualFlag() = manual;
}

bool Timer::manualFiring()
{
    return manualFlag();
}

void Timer::apply()
{
    armFor(m_period);
}

void Timer::armFor(int milliseconds)
{
    m_timer.stop();
    if (!isRunning())
        return;
    m_runLength = qMax(0, milliseconds);
    m_runClock.start();
    if (manualFlag())
        return;
    m_timer.setSingleShot(m_mode == Mode::Single);
    m_timer.setInterval(m_runLength);
    m_timer.start();
}

void Timer::noteChangeWhileHeld()
{
    if (m_holds > 0)
        m_setWhileHeld = true;
}

void Timer::onTimeout()
{
    if (m_mode == Mode::Single) {
        // Switched off before action() is emitted, so a slot that sets a new mode is not
        // overwritten here.
        m_mode = Mode::Off;
        m_timer.stop();
    } else {
        // After a run shortened by a hold the timer goes back to its period.
        m_runLength = qMax(0, m_period);
        m_runClock.start();
        // After resuming with 600 of 1000 ms the QTimer would keep repeating at 600; setInterval()
        // restarts it at 1000.
        if (m_timer.isActive() && m_timer.interval() != m_runLength)
            m_timer.setInterval(m_runLength);
    }
    emit action();
}

} // namespace platform
