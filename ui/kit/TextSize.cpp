#include "ui/kit/TextSize.h"

#include "ui/kit/Registries.h"
#include "ui/kit/scaleableWindow.h"

#include <QFont>
#include <QWidget>
#include <cmath>

namespace kit::TextSize {

namespace {
double product(const scaleableWindow& window)
{
    const double heightRatio = double(window.Height()) / double(window.compiledHeight);
    return double(Registries::targetTextSize) * heightRatio;
}

// Qt rejects font sizes of zero and below with a warning.
double drawable(float size)
{
    return size < 1.0f ? 1.0 : double(size);
}
} // namespace

float scaled(const scaleableWindow& window)
{
    return float(product(window));
}

float labelScaled(const scaleableWindow& window)
{
    // std::round takes halves away from zero.
    return float(std::round(product(window)) - 1.0);
}

void applyDesignSize(QWidget& widget, float size)
{
    // Design sizes are pixels: convert to points so the text is as many
    // pixels high on any screen.
    QFont font = widget.font();
    font.setPointSizeF(drawable(size) * 72.0 / double(widget.logicalDpiY()));
    widget.setFont(font);
}

void applyPixelSize(QWidget& widget, float size)
{
    QFont font = widget.font();
    font.setPixelSize(int(std::lround(drawable(size))));
    widget.setFont(font);
}

} // namespace kit::TextSize
