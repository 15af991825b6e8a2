#pragma once

#include "ui/kit/scaleableWindow.h"

// The G-code terminal window. One live window at a time, deleted when it
// closes.
class CommWindow : public scaleableWindow {
    Q_OBJECT
public:
    // The open window, or a new one in its design state when none is open.
    static CommWindow& instance();
    // The open window, or nullptr: for code that must only touch an open one.
    static CommWindow* ifOpen();

private:
    CommWindow();
};
