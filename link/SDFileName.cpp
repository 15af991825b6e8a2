#include "link/SDFileName.h"

#include "link/ReplyFields.h"

#include <QRegularExpression>

namespace SDFileName {

namespace {

// The name up to its ".G", then the rest of its extension. A reply pattern
// ends a line at a carriage return too, so a dot never takes the CR of a
// "\r\n" ending into a name.
const char* const namePattern = R"((/{0,1}.{0,8}/{0,1}.{1,8}\.G)(.{0,2}))";

const QRegularExpression& inLine()
{
    static const QRegularExpression expression = ReplyFields::replyPattern(QLatin1String(namePattern));
    return expression;
}

const QRegularExpression& whole()
{
    static const QRegularExpression expression
        = ReplyFields::replyPattern(QRegularExpression::anchoredPattern(QLatin1String(namePattern)));
    return expression;
}

// Control characters and blanks around a listed name are line noise, never
// part of an SD file name.
bool isNameNoise(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f || c.isSpace();
}

} // namespace

QString fromListingLine(const QString& line)
{
    const QRegularExpressionMatch match = inLine().match(line);
    if (!match.hasMatch())
        return QString();
    // The firmware lists each file with its size behind a blank: a short
    // extension ("BRACELET.G 1000") must not take the blank and the first
    // digit into the name.
    qsizetype end = match.capturedStart(2);
    while (end < match.capturedEnd(2) && !isNameNoise(line[end]))
        ++end;
    // A name longer than the pattern reaches runs on at either side; it is
    // shown whole, so that nobody takes what the pattern took for it.
    if (end == match.capturedEnd(2)) {
        while (end < line.size() && !isNameNoise(line[end]))
            ++end;
    }
    qsizetype begin = match.capturedStart(0);
    while (begin > 0 && !isNameNoise(line[begin - 1]))
        --begin;
    while (begin < end && isNameNoise(line[begin]))
        ++begin;
    while (end > begin && isNameNoise(line[end - 1]))
        --end;
    return line.mid(begin, end - begin);
}

std::optional<QString> selectable(const QString& listed)
{
    if (!whole().match(listed).hasMatch())
        return std::nullopt;
    QString name = listed;
    for (QChar& c : name) {
        // The printer reads "M23" up to the end of its line: a ';' starts a
        // comment there and a '*' a checksum, so either would open a
        // different file, and a control character could end the line early.
        if (c == QLatin1Char(';') || c == QLatin1Char('*') || c.category() == QChar::Other_Control)
            return std::nullopt;
        // The firmware compares names in ASCII; folding any other letter
        // would send bytes the card does not hold.
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return name;
}

} // namespace SDFileName
