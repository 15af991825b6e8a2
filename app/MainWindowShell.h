#pragma once

#include "ui/shell/Shell.h"

class MainWindow;

// The main window as the pages' shell: Next, the main tabs, the step driver,
// the connection window and the one-screen page's main button.
class MainWindowShell final : public Shell {
public:
    explicit MainWindowShell(MainWindow& window);

    void setNextEnabled(bool enabled) override;
    void selectMainTab(int index) override;
    void showStep() override;
    void showConnectionWindow() override;
    void enableOneScreenButton() override;
    void placeOverMainWindow(QWidget& window) override;

private:
    MainWindow& m_window;
};
