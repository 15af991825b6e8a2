#pragma once

#include <QString>
#include <QStringList>

class MainWindow;
class SimulatedPrinter;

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
    FirstRunPictures(MainWindow& window, SimulatedPrinter& printer, const QString& directory);

    // True when every step was reached and every picture saved.
    bool run();

    QStringList saved() const { return m_saved; }

private:
    bool save(const char* name);
    bool tick();
    template <typename Condition> bool tickUntil(Condition condition);

    bool welcome();
    bool connect();
    bool quickCheck();
    bool heat();
    bool loadFilament();
    bool chooseFile();
    bool print();
    bool advanced();

    MainWindow& m_window;
    SimulatedPrinter& m_printer;
    QString m_directory;
    QStringList m_saved;
};
