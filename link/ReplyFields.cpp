/*
 * Turns one printer reply line into numbers and keeps nothing from it. Each reader runs a shared,
 * precompiled pattern over the line, collects the matches in order and assigns them to fields by
 * their place, not by the letter in front of them. A place with no match gives an empty field,
 * which the dispatcher then leaves unapplied.
 */
#include "link/ReplyFields.h"

#include "platform/Numbers.h"

#include <QRegularExpression>
#include <QStringList>
#include <limits>

namespace ReplyFields {

QRegularExpression replyPattern(const QString& pattern)
{
    // PCRE honours "(*ANYCRLF)" only at the very start of a pattern, so a caller that anchors its
    // pattern must do so before passing it in.
    QRegularExpression expression(
        QLatin1String("(*ANYCRLF)") + pattern, QRegularExpression::CaseInsensitiveOption);
    expression.optimize();
    return expression;
}

namespace {

// The patterns of the reply lines, compiled once.
struct ReplyPatterns {
    // The decimal point is required, so the "0" of "E:0" is no match and "B:60.0" stays the second
    // number.
    const QRegularExpression temperature = replyPattern(QLatin1String(R"(\d{1,3}\.\d{1,2})"));
    const QRegularExpression position = replyPattern(QLatin1String(R"([-]?\d{1,3}.\d\d)"));
    const QRegularExpression zOffset = replyPattern(QLatin1String(R"(Z\-?\d{1,3}.\d{1,3})"));
    const QRegularExpression progress = replyPattern(QLatin1String(R"(\d{1,20})"));
};

const ReplyPatterns& patterns()
{
    // Built on the first call, then shared by every later line.
    static const ReplyPatterns compiled;
    return compiled;
}

// The first `count` matches of the pattern in the line, in order; the list
// is shorter when the line holds fewer.
QStringList firstMatches(const QRegularExpression& pattern, const QString& line, int count)
{
    QStringList matches;
    QRegularExpressionMatchIterator it = pattern.globalMatch(line);
    while (matches.size() < count && it.hasNext())
        matches.append(it.next().captured(0));
    return matches;
}

// The match at `index` read as a number; empty past the last match.
std::optional<double> numberAt(const QStringList& matches, int index)
{
    if (index >= matches.size())
        return std::nullopt;
    return platform::readNumber(matches[index]);
}

std::optional<int> degreesAt(const QStringList& matches, int index)
{
    const std::optional<double> number = numberAt(matches, index);
    if (!number)
        return std::nullopt;
    return platform::toInt32(*number);
}

// An absent count passes. The limits are inclusive: 2147483647 fits, 2147483648 does not.
bool fitsInt32(const std::optional<double>& count)
{
    return !count || (*count >= std::numeric_limits<int>::min() && *count <= std::numeric_limits<int>::max());
}

} // namespace

Temperatures temperatures(const QString& line)
{
    Temperatures fields;
    if (!line.contains(QLatin1Char('/'))) {
        const QStringList m = firstMatches(patterns().temperature, line, 2);
        fields.t0Current = degreesAt(m, 0);
        fields.bedCurrent = degreesAt(m, 1);
        return fields;
    }
    // "T:205.0 /210.0 B:60.0 /65.0 T0:205.0 /210.0" gives six matches: 0 and 1 are the repeated
    // pair, 2 and 3 the bed's 60 and 65, 4 and 5 the extruder's. Places 6 and 7 stay empty without
    // a second extruder.
    const QStringList m = firstMatches(patterns().temperature, line, 8);
    fields.bedCurrent = degreesAt(m, 2);
    fields.bedSet = degreesAt(m, 3);
    fields.t0Current = degreesAt(m, 4);
    fields.t0Set = degreesAt(m, 5);
    fields.t1Current = degreesAt(m, 6);
    fields.t1Set = degreesAt(m, 7);
    return fields;
}

Position position(const QString& line)
{
    const QStringList m = firstMatches(patterns().position, line, 4);
    return Position { numberAt(m, 0), numberAt(m, 1), numberAt(m, 2), numberAt(m, 3) };
}

Progress progress(const QString& line)
{
    const QStringList m = firstMatches(patterns().progress, line, 2);
    Progress fields;
    fields.printed = numberAt(m, 0);
    fields.size = numberAt(m, 1);
    // Checked here on the doubles, because the setters narrow the counts to 32 bits.
    fields.countsFit = fitsInt32(fields.printed) && fitsInt32(fields.size);
    return fields;
}

std::optional<double> zOffset(const QString& line)
{
    // From "M206 X0.00 Y0.00 Z-1.50" this takes "Z-1.50", read as -1.5.
    const QRegularExpressionMatch match = patterns().zOffset.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    // The match starts with its "Z".
    return platform::readNumber(QStringView(match.capturedView(0)).mid(1));
}

} // namespace ReplyFields
