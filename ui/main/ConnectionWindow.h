#pragma once

#include "ui/kit/scaleableWindow.h"

// The manual connection window: the user picks a serial port and connects.
// One live window at a time, deleted when it closes.
class ConnectionWindow : public scaleableWindow {
    Q_OBJECT
public:
    // The open window, or a new one in its design state when none is open.
    static ConnectionWindow& instance();
    // The open window, or nullptr: for code that must only touch an open one.
    static ConnectionWindow* ifOpen();

private:
    ConnectionWindow();
};
