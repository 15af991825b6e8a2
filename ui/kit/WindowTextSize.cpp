/*
 * Changes the shared target text size first and rescales second, because the rescale computes text
 * sizes from the target.
 */
#include "ui/kit/WindowTextSize.h"

#include "ui/kit/Registries.h"

#include <algorithm>

namespace kit {

void increaseTextSize(scaleableWindow& window)
{
    Registries::targetTextSize += 1;
    Registries::scaleAll(window);
}

void defaultTextSize(scaleableWindow& window)
{
    Registries::targetTextSize = 12;
    Registries::scaleAll(window);
}

void decreaseTextSize(scaleableWindow& window)
{
    // At a target of 1 the size stays 1.
    Registries::targetTextSize = std::max(1, Registries::targetTextSize - 1);
    Registries::scaleAll(window);
}

} // namespace kit
