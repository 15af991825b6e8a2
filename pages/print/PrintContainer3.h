#pragma once

#include "ui/kit/scaleableContainerControl.h"

// The finished-print page of the Print tab.
class PrintContainer3 : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit PrintContainer3(QWidget* parent);
};
