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
    // Labels size their text in pixels from the start; a font change moves
    // nothing, so the geometry the common open records is the designed one.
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
