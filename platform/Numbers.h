#pragma once

#include <QString>
#include <QStringView>

// The system's one set of number conversions. Nothing else converts numbers
// by hand: G-code and captions must not depend on the user's locale.
namespace platform {

// Double to Int32: nearest whole number (halves away from zero), NaN gives 0,
// values beyond the Int32 range saturate.
int toInt32(double value);

// Reads a decimal number from the start of a text, as far as its characters
// form one: optional blanks, optional sign, digits, optional point and digits.
// Always the C locale. "20.5abc" gives 20.5, "1 22" gives 1, "" gives 0.
double readNumber(QStringView text);

// Decimal text of an integer: plain digits, a minus sign when negative.
QString numberText(int value);

// Decimal text of a Double for G-code and captions: no exponent, no trailing
// zeros, at most fifteen significant digits so arithmetic noise never shows
// (-1.2 - 0.35 reads "-1.55", 1e-05 reads "0.00001"); "-0" reads "0".
QString numberText(double value);

// The "###.00" pattern: no zero before the point when the whole part is 0,
// always two decimals (0 gives ".00", -0.5 gives "-.50", 12.5 gives "12.50").
QString formatHashDotZeroZero(double value);

} // namespace platform
