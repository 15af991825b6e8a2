#pragma once

#include "ui/kit/scaleableContainerControl.h"

// The USB connection page of the Get Started flow.
class ContainerControl32 : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit ContainerControl32(QWidget* parent);
};
