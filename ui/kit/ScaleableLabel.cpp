#include "ui/kit/ScaleableLabel.h"

#include "ui/kit/TextSize.h"

#include <QMouseEvent>

ScaleableLabel::ScaleableLabel(QWidget* parent)
    : Scaleable(parent, kit::Registry::Labels)
{
    setAutoFillBackground(false);
}

void ScaleableLabel::Event_Open()
{
    // The common open records the geometry and joins the registry last; the
    // text unit and size come between, as the label must be in pixels before
    // any pass reaches it.
    compiledLeft = x();
    compiledWidth = width();
    compiledTop = y();
    compiledHeight = height();
    m_textSize = 12.0f;
    kit::TextSize::applyPixelSize(*this, m_textSize);
    Scaleable::Event_Open();
}

void ScaleableLabel::scale(scaleableWindow& window)
{
    scaleGeometry(window);
    m_textSize = kit::TextSize::labelScaled(window);
    kit::TextSize::applyPixelSize(*this, m_textSize);
}

QColor ScaleableLabel::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void ScaleableLabel::setTextColor(const QColor& color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

void ScaleableLabel::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit MouseDown(at.x(), at.y());
    QLabel::mousePressEvent(event);
}
