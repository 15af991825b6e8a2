#pragma once

#include "ui/kit/scaleableContainerControl.h"

// Feeler-gauge levelling, third part: adjusting the levelling screws.
class FourCorner3Feeler : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit FourCorner3Feeler(QWidget* parent);
};
