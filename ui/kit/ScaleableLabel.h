#pragma once

#include "ui/kit/Scaleable.h"

#include <QColor>
#include <QLabel>

// A label sizes its text in pixels: 12 at open, then one less than the rounded
// scaled target.
class ScaleableLabel : public kit::Scaleable<QLabel> {
    Q_OBJECT
public:
    explicit ScaleableLabel(QWidget* parent);

    void Event_Open() override;
    void scale(scaleableWindow& window) override;
    float textSize() const { return m_textSize; }

    QColor textColor() const;
    void setTextColor(const QColor& color);

signals:
    void MouseDown(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    float m_textSize = 0;
};
