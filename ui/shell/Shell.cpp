#include "ui/shell/Shell.h"

namespace {

// Before the main window stands (and in tests that install nothing) the
// pages' requests go nowhere.
class NoShell : public Shell {
public:
    void setNextEnabled(bool) override;
    void selectMainTab(int) override { }
    void showStep() override { }
    void showConnectionWindow() override;
    void enableOneScreenButton() override { }
    void placeOverMainWindow(QWidget&) override { }
};

void NoShell::setNextEnabled(bool)
{
}

void NoShell::showConnectionWindow()
{
}

NoShell noShell;
Shell* installed = nullptr;

} // namespace

Shell& Shell::instance()
{
    return installed ? *installed : noShell;
}

void Shell::install(Shell* shell)
{
    installed = shell;
}
