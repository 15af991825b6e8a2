#pragma once

#include "ui/kit/scaleableContainerControl.h"

// Feeler-gauge levelling, first part: positioning and the check of the gap at four positions.
class FourCorner1Feeler : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit FourCorner1Feeler(QWidget* parent);
};
