#pragma once

#include "ui/kit/scaleableContainerControl.h"

// The file chooser's full controls.
class PrintContainerFull : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit PrintContainerFull(QWidget* parent);
};
