#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// One received G-code line as the firmware reads it: the line number ("N12"),
// the checksum ("*71") and a comment (";...") dropped, the command word
// ("G1", "M104") upper-cased without leading zeros, and its parameters.
class GcodeCommand {
public:
    explicit GcodeCommand(const QByteArray& line);

    bool isEmpty() const { return m_code.isEmpty(); }
    QByteArray code() const { return m_code; }
    // The command as the firmware echoes it back ("M999 X1").
    QByteArray text() const { return m_text; }
    // Everything after the command word, trimmed: the file name of M23, M28, M30.
    QByteArray argument() const { return m_argument; }

    bool has(char letter) const;
    std::optional<double> value(char letter) const;

private:
    struct Parameter {
        char letter;
        std::optional<double> value;
    };
    QByteArray m_text;
    QByteArray m_code;
    QByteArray m_argument;
    QList<Parameter> m_parameters;
};
