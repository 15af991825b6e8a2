#pragma once

class QWidget;
class scaleableWindow;

namespace kit {

// The text-size rules of the kit. Design sizes are pixels: 12 is drawn 12
// pixels high whatever the screen's dpi. The computed
// sizes are kept as they are (zero or negative included); what reaches a
// QFont is never below 1.
namespace TextSize {

// Target × (H / Ho), stored as the nearest float.
float scaled(const scaleableWindow& window);
// Round(target × (H / Ho)) − 1, a whole number of pixels.
float labelScaled(const scaleableWindow& window);

void applyDesignSize(QWidget& widget, float size);
void applyPixelSize(QWidget& widget, float size);

} // namespace TextSize

} // namespace kit
