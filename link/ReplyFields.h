#pragma once

#include <QString>
#include <optional>

class QRegularExpression;

// The values a reply line of the printer carries, read from the line alone:
// no link, no view, no stored state. A field the line does not hold is
// empty, and the one who applies the fields leaves its value as it was.
// Which of these a line is meant to carry (its marker) the dispatcher
// decides. The file a listing line names is SDFileName::fromListingLine.
namespace ReplyFields {

// Whole degrees of a temperature report. With targets ("T:c /s B:c /s
// T0:c /s [T1:c /s]") the leading "T:" pair repeats the active extruder and
// is skipped; without them (the heating-wait form "T:205.0 E:0 B:60.0", no
// '/' in the line) the line carries the two current values only. A number
// is found as "ddd.dd" without a sign, so a report that falls short gives
// its first fields only, in the order the report holds them.
struct Temperatures {
    std::optional<int> t0Current;
    std::optional<int> t0Set;
    std::optional<int> bedCurrent;
    std::optional<int> bedSet;
    std::optional<int> t1Current;
    std::optional<int> t1Set;
};
Temperatures temperatures(const QString& line);

// Millimetres of a position report ("X:10.00 Y:-20.50 Z:5.00 E:1.25 Count
// ..."): the first four numbers written with two decimals, in that order.
// A firmware that writes one decimal gives the count's digits instead.
struct Position {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> z;
    std::optional<double> e;
};
Position position(const QString& line);

// Bytes of an SD progress report ("SD printing byte 150/250"): the first
// two runs of digits, the printed count and the file's size.
struct Progress {
    std::optional<double> printed;
    std::optional<double> size;
    // Every count the line gives is a whole number the stored values (32
    // bits) can hold. A larger count says nothing about the progress.
    bool countsFit = true;
};
Progress progress(const QString& line);

// The Z offset of the printer's settings report ("M206 X0.00 Y0.00
// Z-1.50"), millimetres; empty when the line gives none.
std::optional<double> zOffset(const QString& line);

// A pattern for reading reply lines, case-insensitive and optimized at
// once. A carriage return ends a line for it just as a line feed does, so a
// dot in it never takes the CR of a "\r\n" ending.
QRegularExpression replyPattern(const QString& pattern);

} // namespace ReplyFields
