#pragma once

#include "ui/kit/scaleableContainerControl.h"

// The load-filament page of the Get Started flow.
class ContainerControl10 : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit ContainerControl10(QWidget* parent);
};
