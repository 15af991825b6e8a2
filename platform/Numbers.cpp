/*
 * Converts between numbers and text without the user's locale, and doubles to int without
 * overflow. Reading collects the leading numeric characters and lets Qt convert just those.
 * Writing formats in fixed notation first and then trims the text.
 */
#include "platform/Numbers.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

int toInt32(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value);
    // The limits are compared as doubles before the cast, since casting an out-of-range double to
    // int is undefined.
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

double readNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    QByteArray number;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        number.append(static_cast<char>(text[i++].unicode()));
    bool anyDigit = false;
    auto takeDigits = [&] {
        while (i < n && text[i] >= u'0' && text[i] <= u'9') {
            number.append(static_cast<char>(text[i++].unicode()));
            anyDigit = true;
        }
    };
    takeDigits();
    if (i < n && text[i] == u'.') {
        number.append('.');
        ++i;
        takeDigits();
    }
    // A lone sign or point holds no digit and reads as 0, while "-.5" and "5." are accepted. An
    // exponent is not taken, so "1e5" reads as 1.
    if (!anyDigit)
        return 0.0;
    // QByteArray::toDouble always reads the C locale, whatever setlocale() says.
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

QString numberText(int value)
{
    return QString::number(value);
}

QString numberText(double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral("0");
    // Fifteen significant digits drop the noise of binary arithmetic
    // (-1.2 - 0.35 is -1.5499999999999998) while keeping small values such
    // as 0.00001 exact; fixed notation never shows an exponent.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // For 1234.5 the magnitude is 3, which gives 11 decimals; from 1e15 upwards there are none.
    const int decimals = std::clamp(14 - magnitude, 0, 40);
    QString text = QString::number(value, 'f', decimals);
    // Zeros are trimmed only after a point, or 1e15 would lose its own.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // A tiny negative such as -1e-50 rounds to zero at 40 decimals and trims to "-0".
    if (text == QLatin1String("-0"))
        return QStringLiteral("0");
    return text;
}

QString formatHashDotZeroZero(double value)
{
    if (!std::isfinite(value))
        value = 0.0;
    QString text = QString::number(value, 'f', 2);
    // -0.004 rounds to "-0.00"; dropping the sign here lets it end as ".00".
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

} // namespace platform
