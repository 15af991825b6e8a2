/*
 * A tool button that passes clicks on as Action and fits its icon to its own size.
 */
#include "ui/kit/scaleableBevelButton.h"

#include <QIcon>
#include <QResizeEvent>

scaleableBevelButton::scaleableBevelButton(QWidget* parent)
    : TextScaleable(parent, kit::Registry::BevelButtons)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connect(this, &QToolButton::clicked, this, &scaleableBevelButton::Action);
}

void scaleableBevelButton::setIcon(const QIcon& picture)
{
    QToolButton::setIcon(picture);
    // The style follows the caption as it is now, so set the caption first.
    setToolButtonStyle(text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
}

void scaleableBevelButton::resizeEvent(QResizeEvent* event)
{
    // The picture grows and shrinks with the button.
    const QSize room = event->size() - QSize(8, 8);
    // A 40 by 30 button gets a 32 by 22 icon.
    setIconSize(room.expandedTo(QSize(1, 1)));
    QToolButton::resizeEvent(event);
}
