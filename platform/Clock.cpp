#include "platform/Clock.h"

#include <QLocale>

namespace platform {

namespace {
std::optional<QDateTime>& fixedDateTime()
{
    static std::optional<QDateTime> value;
    return value;
}

std::optional<QString>& fixedTimeText()
{
    static std::optional<QString> value;
    return value;
}
} // namespace

QDateTime currentDateTime()
{
    return fixedDateTime() ? *fixedDateTime() : QDateTime::currentDateTime();
}

void setFixedDateTime(std::optional<QDateTime> fixed)
{
    fixedDateTime() = std::move(fixed);
}

QString longTimeOfDay()
{
    if (fixedTimeText())
        return *fixedTimeText();
    // The system locale is looked up once: building it on every log line
    // would cost more than everything else the log does.
    static const QLocale locale = QLocale::system();
    return locale.toString(currentDateTime().time(), QLocale::LongFormat);
}

void setFixedTimeOfDayText(std::optional<QString> fixed)
{
    fixedTimeText() = std::move(fixed);
}

} // namespace platform
