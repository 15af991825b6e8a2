#pragma once

#include <QString>

class MainWindow;

// Walks the main window through a new owner's first run against a simulated
// printer in the same process, and saves a picture of the window at each main
// step: welcome, connected, quick check, heating, loading filament, the Print
// tab with the card's files, the print under way, the finished print and the
// Advanced tab.
//
// The window is the real one with its real serial port on the simulator's
// pseudo-terminal. Message boxes are answered at once (their texts are
// printed), and the status poll is ticked by the walk instead of by its
// timer, so every run shows the same temperatures and progress.
class FirstRunPictures {
public:
    // The window must be connected to nothing yet, the simulator listed as
    // the system's only serial port.
    FirstRunPictures(MainWindow& window, const QString& directory);

    // True when every step was reached and every picture saved.
    bool walk();

private:
    bool savePicture(const char* name);
    bool tickPoll();
    template <typename Condition> bool tickPollUntil(Condition condition);

    bool showWelcome();
    bool connectPrinter();
    bool passQuickCheck();
    bool heatUp();
    bool feedFilament();
    bool chooseFirstPrint();
    bool printToTheEnd();
    bool openAdvancedTab();

    MainWindow& m_window;
    QString m_directory;
};
