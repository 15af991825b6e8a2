#pragma once

#include "ui/kit/Scaleable.h"

#include <QWidget>

class QPainter;

// A drawing area that keeps the aspect ratio of its design whenever its
// window's aspect ratio has changed; its position follows each axis.
class scaleableCanvas : public kit::Scaleable<QWidget> {
    Q_OBJECT
public:
    explicit scaleableCanvas(QWidget* parent);

    void scale(scaleableWindow& window) override;

signals:
    void Paint(QPainter& g);
    void MouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
