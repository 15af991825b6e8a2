#pragma once

#include "ui/kit/Scaleable.h"

#include <QWidget>

// A progress bar that keeps the value and maximum it is given. A maximum of 0
// or below draws an empty bar (never a busy animation); a value above the
// maximum draws a full one; a value below 0 an empty one.
class scaleableProgressBar : public kit::Scaleable<QWidget> {
    Q_OBJECT
public:
    explicit scaleableProgressBar(QWidget* parent);

    void scale(scaleableWindow& window) override;

    int value() const { return m_value; }
    void setValue(int value);
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_value = 0;
    int m_maximum = 100;
};
