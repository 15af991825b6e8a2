/*
 * Each helper changes one style in a copy of the widget's font, keeping the rest.
 */
#include "ui/widgets/Fonts.h"

#include <QWidget>

void setBold(QWidget* widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

void setUnderline(QWidget* widget)
{
    QFont font = widget->font();
    font.setUnderline(true);
    widget->setFont(font);
}
