#include "ui/kit/scaleableProgressBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>

scaleableProgressBar::scaleableProgressBar(QWidget* parent)
    : Scaleable(parent, kit::Registry::ProgressBars)
{
}

void scaleableProgressBar::scale(scaleableWindow& window)
{
    scaleGeometry(window);
}

void scaleableProgressBar::setValue(int value)
{
    m_value = value;
    update();
}

void scaleableProgressBar::setMaximum(int maximum)
{
    m_maximum = maximum;
    update();
}

QSize scaleableProgressBar::sizeHint() const
{
    return QSize(100, 16);
}

void scaleableProgressBar::paintEvent(QPaintEvent*)
{
    // A style's busy animation is its drawing of minimum == maximum; the range
    // drawn is never empty, and the value drawn always inside it.
    QStyleOptionProgressBar option;
    option.initFrom(this);
    option.minimum = 0;
    option.maximum = qMax(1, m_maximum);
    option.progress = m_maximum > 0 ? qBound(0, m_value, m_maximum) : 0;
    option.textVisible = false;
    option.state |= QStyle::State_Horizontal;
    QPainter painter(this);
    style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
}
