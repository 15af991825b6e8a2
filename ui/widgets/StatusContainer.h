#pragma once

#include "ui/kit/scaleableContainerControl.h"

class QPainter;
class ScaleableLabel;
class scaleableCanvas;

// The connection status indicator: an icon and a text that say whether the
// printer is connected.
class StatusContainer : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit StatusContainer(QWidget* parent);

    scaleableCanvas* StatusCanvas() const { return m_StatusCanvas; }
    ScaleableLabel* StatusLabel() const { return m_StatusLabel; }

    // Brings icon and text in line with the connection state.
    void refresh();

    void StatusCanvas_Paint(QPainter& g);

private:
    scaleableCanvas* m_StatusCanvas;
    ScaleableLabel* m_StatusLabel;
};
