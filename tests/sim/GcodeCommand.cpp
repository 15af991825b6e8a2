/*
 * Splits one line into command word, argument text and parameters, all in the constructor; the
 * accessors then only look up. Words must be separated by whitespace, so "G1X5" is a single word.
 */
#include "GcodeCommand.h"

#include <cctype>

namespace {

bool isDigits(const QByteArray& text)
{
    // A lone "N" or "G" must not pass as numbered.
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

} // namespace

GcodeCommand::GcodeCommand(const QByteArray& line)
{
    QByteArray text = line;
    // The comment goes first, so a '*' inside it is not taken for the checksum.
    const int comment = text.indexOf(';');
    if (comment >= 0)
        text.truncate(comment);
    const int checksum = text.lastIndexOf('*');
    if (checksum >= 0)
        text.truncate(checksum);
    text = text.trimmed();

    QList<QByteArray> words = text.simplified().split(' ');
    if (!words.isEmpty() && words.first().size() > 1 && (words.first()[0] == 'N' || words.first()[0] == 'n')
        && isDigits(words.first().mid(1))) {
        words.removeFirst();
        text = text.mid(text.indexOf(words.isEmpty() ? QByteArray() : words.first()));
    }
    m_text = text.trimmed();
    if (words.isEmpty() || words.first().isEmpty())
        return;

    const QByteArray word = words.first();
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    if (!std::isalpha(static_cast<unsigned char>(letter)))
        return;
    // "g01" becomes "G1"; a word such as "G92.1" is only upper-cased.
    if (isDigits(word.mid(1)))
        m_code = letter + QByteArray::number(word.mid(1).toInt());
    else
        m_code = word.toUpper();
    // Cut from the text, not the words, so a file name keeps its case and inner spaces.
    m_argument = m_text.mid(m_text.indexOf(word) + word.size()).trimmed();

    for (int i = 1; i < words.size(); ++i) {
        const QByteArray& w = words[i];
        // "X" alone is kept without a value: has() finds it, value() returns nothing.
        Parameter parameter { static_cast<char>(std::toupper(static_cast<unsigned char>(w[0]))), std::nullopt };
        bool ok = false;
        const double v = w.mid(1).toDouble(&ok);
        if (ok)
            parameter.value = v;
        m_parameters.append(parameter);
    }
}

bool GcodeCommand::has(char letter) const
{
    for (const Parameter& p : m_parameters) {
        if (p.letter == letter)
            return true;
    }
    return false;
}

// The first of repeated letters wins; letters are stored in upper case.
std::optional<double> GcodeCommand::value(char letter) const
{
    for (const Parameter& p : m_parameters) {
        if (p.letter == letter)
            return p.value;
    }
    return std::nullopt;
}
