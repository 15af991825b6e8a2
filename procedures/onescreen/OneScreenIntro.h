#pragma once

#include "ui/kit/scaleableContainerControl.h"

// The introduction to the one-screen hardware check.
class OneScreenIntro : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit OneScreenIntro(QWidget* parent);
};
