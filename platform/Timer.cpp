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
    m_mode = mode;
    apply();
}

void Timer::setPeriod(int milliseconds)
{
    m_period = milliseconds;
    if (m_timer.isActive())
        m_timer.setInterval(qMax(0, m_period));
}

void Timer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    apply();
}

bool Timer::isRunning() const
{
    return m_mode != Mode::Off && m_enabled && m_holds == 0;
}

void Timer::pause()
{
    ++m_holds;
    m_timer.stop();
}

void Timer::resume()
{
    if (m_holds == 0)
        return;
    if (--m_holds == 0)
        apply();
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
    m_timer.stop();
    if (!isRunning() || manualFlag())
        return;
    m_timer.setSingleShot(m_mode == Mode::Single);
    m_timer.setInterval(qMax(0, m_period));
    m_timer.start();
}

void Timer::onTimeout()
{
    if (m_mode == Mode::Single) {
        m_mode = Mode::Off;
        m_timer.stop();
    }
    emit action();
}

} // namespace platform
