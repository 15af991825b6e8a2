// libFuzzer target: the program's one set of number conversions, text to
// number and number to text, with any text and any double (NaN, infinities
// and denormals included).
//
// Input layout: eight bytes of a double (its bits), then a text read as
// Latin-1.

#include "FuzzCheck.h"
#include "platform/Numbers.h"

#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// Plain decimal text: an optional minus sign, digits, an optional point and
// digits. No exponent, no blank, no group separator, whatever the locale.
bool isPlainDecimal(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("\\A-?[0-9]+(\\.[0-9]+)?\\z"));
    return plain.match(text).hasMatch();
}

void checkToInt32(double value)
{
    const int n = platform::toInt32(value);
    if (std::isnan(value)) {
        FUZZ_CHECK(n == 0);
    } else if (value >= 2147483647.0) {
        FUZZ_CHECK(n == std::numeric_limits<int>::max());
    } else if (value <= -2147483648.0) {
        FUZZ_CHECK(n == std::numeric_limits<int>::min());
    } else {
        // The nearest whole number, halves away from zero.
        FUZZ_CHECK(std::fabs(double(n) - value) <= 0.5);
        if (std::fabs(double(n) - value) == 0.5)
            FUZZ_CHECK(std::fabs(double(n)) > std::fabs(value));
    }
}

void checkNumberText(double value)
{
    const QString text = platform::numberText(value);
    FUZZ_CHECK(isPlainDecimal(text));
    FUZZ_CHECK(text != QLatin1String("-0"));
    if (!std::isfinite(value)) {
        FUZZ_CHECK(text == QLatin1String("0"));
        return;
    }
    // Read back, it is the value to fifteen significant digits; values too
    // small for the decimals kept come back as something smaller still.
    const double back = platform::readNumber(text);
    if (std::fabs(value) >= 1e-20)
        FUZZ_CHECK(std::fabs(back - value) <= 1e-13 * std::fabs(value));
    else
        FUZZ_CHECK(std::fabs(back) <= 1e-20);
}

void checkHashDotZeroZero(double value)
{
    const QString text = platform::formatHashDotZeroZero(value);
    static const QRegularExpression pattern(QStringLiteral("\\A-?([1-9][0-9]*)?\\.[0-9][0-9]\\z"));
    FUZZ_CHECK(pattern.match(text).hasMatch());
    FUZZ_CHECK(text != QLatin1String("-.00"));
    if (std::isfinite(value) && std::fabs(value) < 1e12)
        FUZZ_CHECK(std::fabs(platform::readNumber(text) - value) <= 0.005 + 1e-9 * std::fabs(value));
}

void checkReadNumber(const QString& text)
{
    const double value = platform::readNumber(text);
    FUZZ_CHECK(!std::isnan(value));
    FUZZ_CHECK(isPlainDecimal(platform::numberText(value)));
    // A whole number of a few digits is read exactly, whatever follows it.
    static const QRegularExpression small(QStringLiteral("\\A[ \\t]*([-+]?[0-9]{1,9})(?![0-9.])"));
    const QRegularExpressionMatch match = small.match(text);
    if (match.hasMatch())
        FUZZ_CHECK(value == double(match.captured(1).toInt()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < sizeof(double))
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    checkToInt32(value);
    checkNumberText(value);
    checkHashDotZeroZero(value);
    const int whole = platform::toInt32(value);
    FUZZ_CHECK(isPlainDecimal(platform::numberText(whole)));
    FUZZ_CHECK(platform::readNumber(platform::numberText(whole)) == double(whole));

    const QString text = QString::fromLatin1(
        reinterpret_cast<const char*>(data + sizeof value), qsizetype(size - sizeof value));
    checkReadNumber(text);
    return 0;
}
