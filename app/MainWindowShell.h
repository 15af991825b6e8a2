#pragma once

#include "ui/shell/Shell.h"

class MainWindow;

// The main window as the pages' shell: Next and Back, the main tabs, the
// Get Started step page panel and the one-screen page's main button.
class MainWindowShell final : public Shell {
public:
    explicit MainWindowShell(MainWindow& window);

    void setNextEnabled(bool enabled) override;
    bool isNextEnabled() const override;
    void setBackVisible(bool visible) override;
    bool isBackVisible() const override;
    void selectMainTab(int index) override;
    int mainTab() const override;
    void setStepPage(int page) override;
    int stepPage() const override;
    void showStep() override;
    void showConnectionWindow() override;
    void enableOneScreenButton() override;
    void placeOverMainWindow(QWidget& window) override;

private:
    MainWindow& m_window;
};
