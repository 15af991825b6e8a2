#pragma once

#include "ui/kit/scaleableContainerControl.h"

class QPainter;
class ScaleableLabel;
class scaleableCanvas;

// The connection status indicator: an icon and a text that say whether the
// printer is connected. A press on the icon while no printer is connected
// asks for the connection window.
class StatusContainer : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit StatusContainer(QWidget* parent);

    ScaleableLabel* StatusLabel() const { return m_StatusLabel; }
    scaleableCanvas* StatusCanvas() const { return m_StatusCanvas; }

    // Brings the text in line with the connection state at once and redraws
    // the icon.
    void refresh();

    void StatusCanvas_Paint(QPainter& g);
    bool StatusCanvas_MouseDown(int x, int y);

private:
    ScaleableLabel* m_StatusLabel;
    scaleableCanvas* m_StatusCanvas;
};
