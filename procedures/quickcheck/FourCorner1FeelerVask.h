#pragma once

#include "ui/kit/scaleableContainerControl.h"

// The taper-gauge twin of the first feeler-gauge levelling page.
class FourCorner1FeelerVask : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit FourCorner1FeelerVask(QWidget* parent);
};
