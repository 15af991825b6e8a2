#pragma once

#include "ui/kit/scaleableContainerControl.h"

// The driver and power page of the Get Started flow.
class ContainerControl31 : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit ContainerControl31(QWidget* parent);
};
