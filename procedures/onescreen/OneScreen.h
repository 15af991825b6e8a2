#pragma once

#include "ui/kit/scaleableContainerControl.h"

// The one-screen levelling page: checks the starting height and the bed level, one click at a time.
class OneScreen : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit OneScreen(QWidget* parent);
};
