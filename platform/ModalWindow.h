#pragma once

#include <functional>

class QWidget;

namespace platform {

// Shows a window modally and returns when it has been closed (hidden or
// destroyed). The window keeps its own delete-on-close setting.
void showModal(QWidget* window);

// Tests replace the modal display: the override receives the window and
// returns at once, leaving the window as it is.
using ModalOverride = std::function<void(QWidget* window)>;
void setModalOverride(ModalOverride handler);

} // namespace platform
