#pragma once

#include "ui/kit/scaleableContainerControl.h"

// The taper-gauge twin of the second feeler-gauge levelling page.
class FourCorner2FeelerVask : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit FourCorner2FeelerVask(QWidget* parent);
};
