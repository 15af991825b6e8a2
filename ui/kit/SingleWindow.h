#pragma once

#include <QPointer>

namespace kit {

// The one live window of a kind, behind the window's instance() and ifOpen()
// accessors. instance() makes the window on first use; once a close of the
// window has been accepted the accessors no longer see it, though Qt deletes
// it only later, so the next instance() makes a new one in its design state.
// A window deleted without a close goes with its deletion.
//
// Window is a scaleableWindow kind that keeps its constructor private and
// names SingleWindow<Window> its friend.
template <class Window> class SingleWindow {
public:
    static Window& instance()
    {
        if (!ifOpen())
            live() = new Window;
        return *live();
    }

    // The live window, or nullptr: for code that must only touch an open one.
    static Window* ifOpen()
    {
        Window* window = live().data();
        return window && !window->hasClosed() ? window : nullptr;
    }

private:
    static QPointer<Window>& live()
    {
        static QPointer<Window> window;
        return window;
    }
};

} // namespace kit
