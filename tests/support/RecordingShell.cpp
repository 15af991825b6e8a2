/*
 * Installs itself as the Shell and logs each call as a line of text, in order of arrival; the
 * latest Next state and tab are also kept as values.
 */
#include "RecordingShell.h"

#include "ui/shell/ShellState.h"

namespace {
QString onOff(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

RecordingShell::RecordingShell()
{
    Shell::install(this);
}

RecordingShell::~RecordingShell()
{
    // A shell installed since then stays in place.
    if (&Shell::instance() == this)
        Shell::install(nullptr);
}

void RecordingShell::setNextEnabled(bool enabled)
{
    nextEnabled = enabled;
    calls.append(QStringLiteral("setNextEnabled ") + onOff(enabled));
}

void RecordingShell::selectMainTab(int index)
{
    tab = index;
    calls.append(QStringLiteral("selectMainTab %1").arg(index));
}

void RecordingShell::showStep()
{
    // The step is read at call time: gStep 2 logs "showStep 2".
    calls.append(QStringLiteral("showStep %1").arg(Globals::gStep));
}

void RecordingShell::showConnectionWindow()
{
    calls.append(QStringLiteral("showConnectionWindow"));
}

void RecordingShell::enableOneScreenButton()
{
    calls.append(QStringLiteral("enableOneScreenButton"));
    // The hook is optional and runs after the call is logged.
    if (onEnableOneScreenButton)
        onEnableOneScreenButton();
}

void RecordingShell::placeOverMainWindow(QWidget&)
{
    calls.append(QStringLiteral("placeOverMainWindow"));
}
