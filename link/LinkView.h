#pragma once

#include <QObject>
#include <QString>

// What the printer link shows on screen. The link never touches a widget:
// it asks this interface, which the main window implements and installs at
// start. Tests install a recording fake. Every call names one screen element
// so that the link keeps the order of its steps itself. The elements are
// named after what they are; where the main window's member has another
// name, the comment gives it. Both enums know their names (QMetaEnum), so a
// recording can print them.
class LinkView {
    Q_GADGET
public:
    // Screen elements the link writes.
    enum class Item {
        StatusLabel, // the main window's connection status label
        NextButton, // the Get Started "Next >" button
        BedCurrentLabel, // hidden "Platform now at ..." label
        T0CurrentLabel, // hidden "Extruder now at ..." label
        T1CurrentLabel, // second-extruder temperature label
        T1SetPoint, // second-extruder target combo box
        T1Label, // second-extruder target caption
        XPositionLabel,
        YPositionLabel,
        ZPositionLabel,
        HeatPlatformButton, // heating page
        HeatExtruderButton, // heating page
        PrintNowButton, // print progress page
        PrintingBar, // print progress page, maximum 100
        PrintingStatus, // print progress page status label
        LogLabel, // last logged line at log level 5
        FileChooser, // the SD file chooser page, MainWindow::PrintUI1()
        PrintProgressPage, // MainWindow::PrintUI2()
        FinishedPrintPage, // MainWindow::PrintContainer1()
    };
    Q_ENUM(Item)

    // Temperature widgets the printer-state setters refresh directly.
    enum class Display {
        HeatingBed, // heating page bed display
        PrintBed, // print progress page bed display
        HeatingExtruder, // heating page extruder display
        PrintExtruder, // print progress page extruder display
        ChangeFilamentExtruder, // change-filament window (only while it is open)
    };
    Q_ENUM(Display)

    virtual ~LinkView() = default;

    virtual void setItemText(Item item, const QString& text) = 0;
    virtual void setItemEnabled(Item item, bool enabled) = 0;
    virtual bool isItemEnabled(Item item) const = 0;
    virtual void setItemVisible(Item item, bool visible) = 0;
    virtual void setItemTextColor(Item item, unsigned rgb) = 0;
    virtual void setItemBarValue(Item item, int value) = 0;

    // Redraws the main window, or the print progress page, erasing first.
    virtual void invalidateMainWindow() = 0;
    virtual void invalidatePrintProgressPage() = 0;

    // The main window's status indicator repaints (icon and its own text).
    virtual void refreshStatusIndicator() = 0;
    // Redraws the connection window's indicator and closes that window,
    // when it is open.
    virtual void refreshAndCloseConnectionWindow() = 0;
    // Returns the one-screen levelling procedure to its first state
    // (enables Next; sends nothing).
    virtual void resetOneScreen() = 0;

    virtual void selectMainTab(int index) = 0;

    virtual void refreshTemperatureDisplay(Display display) = 0;
    // Every registered temperature widget rereads the printer state.
    virtual void updateAllTemperatureWidgets() = 0;

    // The Print tab's SD file list.
    virtual void clearSDFileList() = 0;
    virtual void addSDFileRow(const QString& text) = 0;
    virtual int sdFileRowCount() const = 0;

    // Appends text to the terminal window's log area (only called while
    // that window is open).
    virtual void appendToTerminal(const QString& text) = 0;
};
