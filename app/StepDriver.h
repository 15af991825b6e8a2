#pragma once

class MainWindow;

// The Get Started tab's step driver: turns Globals::gStep into what the tab
// shows. It selects the step page, picks the inner page of the two pages that
// hold one note per platform, marks the current step label, disables Next on
// the steps that must be completed first and shows Back on every step but the
// first. At the last step it hands over to the Print tab's first-print view.
// It never enables Next: the pages and the printer link do.
class StepDriver {
public:
    // The one place that picks this platform's inner pages. The program runs
    // on Linux: the driver note that tells about the "dialout" group
    // (page 1 of the driver and power page's panel) and the Linux port hint
    // (page 1 of the USB connection page's panel).
    static constexpr int driverNotePage = 1;
    static constexpr int portHintPage = 1;

    explicit StepDriver(MainWindow& window);

    void showStep();

private:
    void leaveForPrintTab();
    void markStepLabel();
    void selectStepPage();

    MainWindow& m_window;
};
