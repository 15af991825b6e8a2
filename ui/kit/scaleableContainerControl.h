#pragma once

#include "ui/kit/Scaleable.h"

#include <QWidget>

// Base of every panel container: a transparent panel embedded in a window,
// in another container or on a page. Its controls are children of it and use
// its coordinates; it rescales only its own position and size, its controls
// being scaleable objects of their own.
class scaleableContainerControl : public kit::Scaleable<QWidget> {
    Q_OBJECT
public:
    explicit scaleableContainerControl(QWidget* parent);

    void scale(scaleableWindow& window) override;
};
