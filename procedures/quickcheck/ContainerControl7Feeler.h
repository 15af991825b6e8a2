#pragma once

#include "ui/kit/scaleableContainerControl.h"

// The set-starting-height page.
class ContainerControl7Feeler : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit ContainerControl7Feeler(QWidget* parent);
};
