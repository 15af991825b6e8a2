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
    if (fixedDateTime())
        return QLocale::system().toString(fixedDateTime()->time(), QLocale::LongFormat);
    // The long format shows whole seconds, and turning the clock into local
    // time costs far more than the rest of a log line, so the text is made
    // once per second. The locale is looked up once.
    static const QLocale locale = QLocale::system();
    static qint64 cachedSecond = -1;
    static QString cachedText;
    const qint64 second = QDateTime::currentMSecsSinceEpoch() / 1000;
    if (second != cachedSecond) {
        cachedText = locale.toString(QDateTime::currentDateTime().time(), QLocale::LongFormat);
        cachedSecond = second;
    }
    return cachedText;
}

void setFixedTimeOfDayText(std::optional<QString> fixed)
{
    fixedTimeText() = std::move(fixed);
}

} // namespace platform
