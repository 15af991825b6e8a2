#pragma once

#include "ui/kit/scaleableContainerControl.h"

// The file chooser's first-print guidance.
class PrintContainerSimple : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit PrintContainerSimple(QWidget* parent);
};
