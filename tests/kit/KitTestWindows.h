#pragma once

#include "ui/kit/scaleableWindow.h"

#include <QTest>
#include <memory>

// Kit windows for the kit's tests: kept alive by the test, not deleted when
// they close, opened and resized the way a user would.
inline std::unique_ptr<scaleableWindow> makeWindow(int width = 720, int height = 540)
{
    auto window = std::make_unique<scaleableWindow>();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setDesignSize(width, height);
    return window;
}

inline bool openWindow(scaleableWindow& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

inline bool resizeWindow(scaleableWindow& window, int width, int height)
{
    window.resize(width, height);
    return QTest::qWaitFor([&] { return window.Width() == width && window.Height() == height; });
}
