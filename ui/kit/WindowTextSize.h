#pragma once

class scaleableWindow;

namespace kit {

// The "Adjust Font Size" items, the same in every window: each changes the
// application-wide target text size, then rescales only the window whose
// handler ran. The target never goes below 1: a font of no size cannot be
// drawn, and every window would become unreadable.
void increaseTextSize(scaleableWindow& window);
void defaultTextSize(scaleableWindow& window);
void decreaseTextSize(scaleableWindow& window);

} // namespace kit
