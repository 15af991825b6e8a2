#pragma once

#include "ui/kit/MenuRouter.h"

class QWidget;
class scaleableWindow;

namespace kit {

// The menu items every window serves: File > Close Window and the three of
// Edit > Adjust Font Size. Binds "CloseWindow", "FontAdjustmentDecrease",
// "FontAdjustmentDefault" and "FontAdjustmentIncrease" to the window's
// handlers of the same names (_CloseWindow_Action, ...).
template <class Window> void bindWindowItems(Window& window)
{
    MenuRouter::bind(
        &window, QStringLiteral("CloseWindow"), [&window] { return window._CloseWindow_Action(); });
    MenuRouter::bind(&window, QStringLiteral("FontAdjustmentDecrease"),
        [&window] { return window._FontAdjustmentDecrease_Action(); });
    MenuRouter::bind(&window, QStringLiteral("FontAdjustmentDefault"),
        [&window] { return window._FontAdjustmentDefault_Action(); });
    MenuRouter::bind(&window, QStringLiteral("FontAdjustmentIncrease"),
        [&window] { return window._FontAdjustmentIncrease_Action(); });
}

// The bodies of those handlers, each with the handler's answer to the menu.
// Close Window closes only the window and answers false. The text size
// items change the application-wide target size (see WindowTextSize.h),
// rescale only the window, and answer true: the command is handled.
bool closeWindowItem(QWidget& window);
bool decreaseTextSizeItem(scaleableWindow& window);
bool defaultTextSizeItem(scaleableWindow& window);
bool increaseTextSizeItem(scaleableWindow& window);

} // namespace kit
