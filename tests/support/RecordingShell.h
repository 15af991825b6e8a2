#pragma once

#include "ui/shell/Shell.h"

#include <QStringList>
#include <functional>

// A Shell that records every call as one line of text, in order, and keeps
// what the pages can read back. Installs itself while it lives.
class RecordingShell : public Shell {
public:
    RecordingShell();
    ~RecordingShell() override;
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;

    QStringList calls;
    bool nextEnabled = false;
    bool backVisible = false;
    int tab = 0;
    int page = 0;

    void setNextEnabled(bool enabled) override;
    bool isNextEnabled() const override { return nextEnabled; }
    void setBackVisible(bool visible) override;
    bool isBackVisible() const override { return backVisible; }
    void selectMainTab(int index) override;
    int mainTab() const override { return tab; }
    void setStepPage(int stepPage) override;
    int stepPage() const override { return page; }
    void showStep() override;
    void showConnectionWindow() override;
    // Records the call, then runs onEnableOneScreenButton when a test set it
    // (a page test hands the request to its own one-screen page).
    void enableOneScreenButton() override;
    std::function<void()> onEnableOneScreenButton;
    void placeOverMainWindow(QWidget& window) override;
};
