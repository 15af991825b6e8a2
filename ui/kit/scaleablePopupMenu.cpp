/*
 * A drop-down list that offers new rows without choosing them.
 */
#include "ui/kit/scaleablePopupMenu.h"

#include <QSignalBlocker>

scaleablePopupMenu::scaleablePopupMenu(QWidget* parent)
    : TextScaleable(parent, kit::Registry::PopupMenus)
{
}

void scaleablePopupMenu::addRow(const QString& row)
{
    // QComboBox selects the first row added to an empty list; blocked signals hide that brief
    // change.
    const QSignalBlocker blocker(this);
    const int chosen = currentIndex();
    addItem(row);
    setCurrentIndex(chosen);
}
