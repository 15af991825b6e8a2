#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace platform {

// The current local date and time; tests can fix it.
QDateTime currentDateTime();
void setFixedDateTime(std::optional<QDateTime> fixed);

// The local time of day in the system's long time format, as the
// communication log stamps its entries; tests can fix the text itself.
QString longTimeOfDay();
void setFixedTimeOfDayText(std::optional<QString> fixed);

} // namespace platform
