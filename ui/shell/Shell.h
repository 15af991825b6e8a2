#pragma once

class QWidget;

// What the Get Started pages and the procedures ask of the main window. They
// never include the main window: it implements this interface in a class of
// its own and installs it at start; page tests install a recording fake.
// Each call names one element of the main window or one of its actions.
class Shell {
public:
    virtual ~Shell() = default;

    // The Get Started tab's "Next >" button.
    virtual void setNextEnabled(bool enabled) = 0;

    // The main tab panel: 0 "Get Started", 1 "Print", 2 "Advanced". A tab
    // chosen here runs the tab handler as a click on it does.
    virtual void selectMainTab(int index) = 0;

    // The step driver: shows the page of Globals::gStep and brings the step
    // labels and the Next and Back buttons in line with it.
    virtual void showStep() = 0;

    // Shows the connection window modally; returns once it has closed. When
    // it is up already, it only comes to the front.
    virtual void showConnectionWindow() = 0;

    // Enables the one-screen page's main button; every bed-motion panel,
    // wherever it is hosted, asks for it after each click.
    virtual void enableOneScreenButton() = 0;

    // Places a secondary window over the main window as it opens.
    virtual void placeOverMainWindow(QWidget& window) = 0;

    // The installed shell; one that does nothing until one is installed.
    static Shell& instance();
    // The main window installs itself at start; nullptr goes back to none.
    static void install(Shell* shell);
};
