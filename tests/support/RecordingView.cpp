/*
 * Mutators append a line to calls, and those whose value a test may want also store it, so the log
 * gives the order of effects and the fields give the final state. Colours, repaints and refreshes
 * exist only in the log. The two queries answer from the stored state and add no line.
 */
#include "RecordingView.h"

void RecordingView::setItemText(Item item, const QString& text)
{
    texts[item] = text;
    // Both values go in with one arg() call, so a "%1" inside the text stays as it is.
    calls.append(QStringLiteral("text %1=%2").arg(name(item), text));
}

void RecordingView::setItemEnabled(Item item, bool on)
{
    enabled[item] = on;
    calls.append(QStringLiteral("enabled %1=%2").arg(name(item), on ? "1" : "0"));
}

bool RecordingView::isItemEnabled(Item item) const
{
    // An item that was never set reads as disabled.
    return enabled.value(item, false);
}

void RecordingView::setItemVisible(Item item, bool on)
{
    visible[item] = on;
    calls.append(QStringLiteral("visible %1=%2").arg(name(item), on ? "1" : "0"));
}

void RecordingView::setItemTextColor(Item item, unsigned rgb)
{
    // Six hex digits, zero-padded and lower case: 0xFF00 is logged as 00ff00.
    calls.append(QStringLiteral("color %1=%2").arg(name(item)).arg(rgb, 6, 16, QLatin1Char('0')));
}

void RecordingView::setItemBarValue(Item item, int value)
{
    barValues[item] = value;
    calls.append(QStringLiteral("bar %1=%2").arg(name(item)).arg(value));
}

void RecordingView::invalidateMainWindow()
{
    calls.append(QStringLiteral("invalidate MainWindow"));
}

void RecordingView::invalidatePrintProgressPage()
{
    calls.append(QStringLiteral("invalidate PrintUI2"));
}

void RecordingView::refreshStatusIndicator()
{
    calls.append(QStringLiteral("refresh StatusIndicator"));
}

void RecordingView::refreshAndCloseConnectionWindow()
{
    calls.append(QStringLiteral("close ConnectionWindow"));
}

void RecordingView::resetOneScreen()
{
    calls.append(QStringLiteral("reset OneScreen"));
    // Goes through the setter, so the log gains a second line, "enabled NextButton=1", and
    // isItemEnabled() then agrees.
    setItemEnabled(Item::NextButton, true);
}

void RecordingView::selectMainTab(int index)
{
    mainTab = index;
    calls.append(QStringLiteral("tab %1").arg(index));
}

void RecordingView::refreshTemperatureDisplay(Display display)
{
    calls.append(QStringLiteral("display %1").arg(name(display)));
}

void RecordingView::updateAllTemperatureWidgets()
{
    calls.append(QStringLiteral("updateAllTemps"));
}

void RecordingView::clearSDFileList()
{
    fileRows.clear();
    calls.append(QStringLiteral("files clear"));
}

void RecordingView::addSDFileRow(const QString& text)
{
    fileRows.append(text);
    calls.append(QStringLiteral("files add %1").arg(text));
}

int RecordingView::sdFileRowCount() const
{
    return fileRows.size();
}

void RecordingView::appendToTerminal(const QString& text)
{
    // Pieces join without a separator; line breaks come only from the text.
    terminal += text;
    calls.append(QStringLiteral("terminal %1").arg(text));
}
