#pragma once

#include "ui/kit/scaleableContainerControl.h"

// The quick level check page, offered in place of the full procedure.
class SimpleLevelCheck : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit SimpleLevelCheck(QWidget* parent);
};
