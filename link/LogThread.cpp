/*
 * Runs a stored function as the whole thread, without an event loop.
 */
#include "link/LogThread.h"

LogThread::LogThread(std::function<void()> body, QObject* parent)
    : QThread(parent)
    , m_body(std::move(body))
{
}

void LogThread::run()
{
    m_body();
}
