#pragma once

#include "ui/kit/scaleableContainerControl.h"

// The taper-gauge twin of the third feeler-gauge levelling page.
class FourCorner3FeelerVask : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit FourCorner3FeelerVask(QWidget* parent);
};
