#pragma once

#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableWindow.h"

// A kit button that counts the scaling passes that reach it.
class CountingButton : public ScaleablePushButton {
public:
    using ScaleablePushButton::ScaleablePushButton;
    void scale(scaleableWindow& window) override
    {
        ++passes;
        ScaleablePushButton::scale(window);
    }
    int passes = 0;
};
