// libFuzzer target: a line of the printer's SD listing on its way to the
// "M23" line that selects the file: the name the listing shows, the checks
// that keep a name the printer would misread from being sent, and the bytes
// the write path sends for it to a pseudo-terminal.
//
// Input layout: one byte (bit 0: the rest is any text, given as UTF-8, put
// to the name checks as if listed; otherwise the rest is the listing line's
// bytes), then the text.

#include "FuzzCheck.h"
#include "PrinterPty.h"
#include "link/Globals.h"
#include "link/SDFileName.h"

#include <cstddef>
#include <cstdint>

namespace {

bool isNoise(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f || c.isSpace();
}

// The listing shows a name as the line holds it, without the noise around.
void checkShownName(const QString& line, const QString& shown)
{
    if (shown.isEmpty())
        return;
    FUZZ_CHECK(line.contains(shown));
    FUZZ_CHECK(shown.contains(QLatin1String(".G"), Qt::CaseInsensitive));
    FUZZ_CHECK(!isNoise(shown.front()) && !isNoise(shown.back()));
}

// What may follow "M23 ": the name with ASCII letters in lower case and every
// other character kept, nothing the printer reads as the end of the name.
void checkSelectable(const QString& listed, const QString& name)
{
    FUZZ_CHECK(name.size() == listed.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = listed.at(i);
        const bool upper = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        FUZZ_CHECK(name.at(i) == (upper ? QChar(c.unicode() + 32) : c));
        FUZZ_CHECK(c != QLatin1Char(';') && c != QLatin1Char('*') && c.category() != QChar::Other_Control);
    }
}

// The line the printer gets: "M23 ", the name's bytes, one line feed.
void checkSent(const QString& name)
{
    const QByteArray expected = "M23 " + name.toLatin1() + '\n';
    FUZZ_CHECK(Globals::serialWrite(QStringLiteral("M23 ") + name, Globals::ReplyTimeoutSeconds));
    FUZZ_CHECK(printer().takeWritten(expected.size()) == expected);
    FUZZ_CHECK(expected.indexOf('\n') == expected.size() - 1 && !expected.contains('\r'));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startWithPrinter(argc, argv, [](const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    Globals::resetLinkState();
    FUZZ_CHECK(printer().reopenPort());
    Globals::mflagCommPortReady = true;

    QString listed;
    if (data[0] & 1) {
        listed = QString::fromUtf8(bytes);
    } else {
        const QString line = QString::fromLatin1(bytes);
        listed = SDFileName::fromListingLine(line);
        checkShownName(line, listed);
    }
    const std::optional<QString> name = SDFileName::selectable(listed);
    if (!name)
        return 0;
    FUZZ_CHECK(!listed.isEmpty());
    checkSelectable(listed, *name);
    checkSent(*name);
    return 0;
}
