/*
 * Bodies of the shared menu handlers, each paired with its fixed answer to the menu.
 */
#include "ui/kit/WindowItems.h"

#include "ui/kit/WindowTextSize.h"

#include <QWidget>

namespace kit {

bool closeWindowItem(QWidget& window)
{
    // A window may refuse to close; the answer is false either way.
    window.close();
    return false;
}

bool decreaseTextSizeItem(scaleableWindow& window)
{
    decreaseTextSize(window);
    return true;
}

bool defaultTextSizeItem(scaleableWindow& window)
{
    defaultTextSize(window);
    return true;
}

bool increaseTextSizeItem(scaleableWindow& window)
{
    increaseTextSize(window);
    return true;
}

} // namespace kit
