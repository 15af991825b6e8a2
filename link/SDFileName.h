#pragma once

#include <QString>
#include <optional>

// The names of the files on the printer's SD card: how a line of the
// printer's listing names one, and how a listed name goes back to the
// printer in "M23".
namespace SDFileName {

// The file a listing line names: what the listing's name pattern takes (up
// to eighteen characters with an optional folder before ".G", and up to two
// after it), widened to the whole name where the name runs on beyond the
// pattern, without the blanks and control characters around it. Empty when
// the line names no file.
QString fromListingLine(const QString& line);

// The text "M23 " is followed by to select a listed file: its ASCII letters
// in lower case, every other character as listed, so a Latin-1 byte goes
// back to the printer as it came. None when the printer would read the line
// as another file's name: a name longer than the listing's pattern takes
// (what the pattern took of it names another file), or one holding ';' (a
// comment follows), '*' (a checksum follows) or a control character.
std::optional<QString> selectable(const QString& listed);

} // namespace SDFileName
