#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"

namespace Globals {

namespace {
bool passesLevelFilter(const QString& text)
{
    const auto holds
        = [&text](const char* word) { return text.contains(QLatin1String(word), Qt::CaseInsensitive); };
    switch (loggingLevel) {
    case 1:
        return holds("Sent");
    case 2:
        return holds("Sent") || holds("Received");
    case 3:
        return holds("Sent") || holds("Received") || holds("User");
    case 4:
    case 5:
    case 6:
        return true;
    default:
        return false;
    }
}
} // namespace

void prepLog(const QString& text)
{
    if (!passesLevelFilter(text))
        return;
    doLog(text);
    if (loggingLevel == 5)
        PrinterLink::instance().view().setItemText(LinkView::Item::LogLabel, text);
}

void doLog(const QString& text)
{
    QString entry = platform::longTimeOfDay() + QLatin1Char(' ');
    // A reply without line feeds arrives in pieces of 64 KiB; ten thousand
    // of those would hold more than a gigabyte.
    if (text.size() > logEntryMaxLength) {
        entry += text.left(logEntryMaxLength)
            + QStringLiteral(" [cut, %1 characters in all]").arg(platform::numberText(int(text.size())));
        if (text.endsWith(QLatin1Char('\n')))
            entry += QLatin1Char('\n');
    } else {
        entry += text;
    }
    // A text that brings line feeds of its own keeps them as they are, even
    // when none of them ends it.
    if (!entry.contains(QLatin1Char('\n')))
        entry += QLatin1Char('\n');

    if (logArray.size() < logArrayMaxSize)
        logArray.append(entry);
    else
        logArray[logArrayPosition] = entry;

    ++logArrayPosition;
    if (logArrayPosition >= logArrayMaxSize)
        logArrayPosition = 0;
}

} // namespace Globals
