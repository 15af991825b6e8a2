#pragma once

#include "ui/kit/scaleableContainerControl.h"

// Feeler-gauge levelling, second part: judging the gap at the four positions.
class FourCorner2Feeler : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit FourCorner2Feeler(QWidget* parent);
};
