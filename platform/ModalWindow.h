#pragma once

#include <functional>

class QWidget;

namespace platform {

// Shows the window, restored if it was minimised (raising and activating
// alone leave a minimised window minimised), raised above the others and
// active.
void bringToFront(QWidget& window);

// Shows a window modally (restored, if it was minimised) and returns when it
// has been closed, hidden by the program or destroyed; minimising it does not
// end the display. The window keeps its own delete-on-close setting.
void showModal(QWidget* window);

// Tests replace the modal display: the override receives the window and
// returns at once, leaving the window as it is.
using ModalOverride = std::function<void(QWidget* window)>;
void setModalOverride(ModalOverride handler);

} // namespace platform
