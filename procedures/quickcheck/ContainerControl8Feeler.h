#pragma once

#include "ui/kit/scaleableContainerControl.h"

// The check-starting-height page.
class ContainerControl8Feeler : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit ContainerControl8Feeler(QWidget* parent);
};
