#pragma once

#include "ui/shell/Shell.h"

#include <QStringList>
#include <functional>

// A Shell that records every call as one line of text, in order, and keeps
// the last Next switch and main tab asked for. Installs itself while it
// lives.
class RecordingShell : public Shell {
public:
    RecordingShell();
    ~RecordingShell() override;
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;

    QStringList calls;
    bool nextEnabled = false;
    int tab = 0;

    void setNextEnabled(bool enabled) override;
    void selectMainTab(int index) override;
    void showStep() override;
    void showConnectionWindow() override;
    // Records the call, then runs onEnableOneScreenButton when a test set it
    // (a page test hands the request to its own one-screen page).
    void enableOneScreenButton() override;
    std::function<void()> onEnableOneScreenButton;
    void placeOverMainWindow(QWidget& window) override;
};
