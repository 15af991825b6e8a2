#include "ui/kit/scaleableListBox.h"

scaleableListBox::scaleableListBox(QWidget* parent)
    : TextScaleable(parent, kit::Registry::ListBoxes)
{
}

QItemSelectionModel::SelectionFlags scaleableListBox::selectionCommand(
    const QModelIndex& index, const QEvent* event) const
{
    const QItemSelectionModel::SelectionFlags command = TextScaleable::selectionCommand(index, event);
    const QItemSelectionModel* selection = selectionModel();
    if (!m_requiresSelection || !selection || !selection->hasSelection())
        return command;

    // A command that chooses a row leaves one chosen; every other command
    // that takes rows away would leave none.
    const bool choosesRow = index.isValid()
        && ((command & QItemSelectionModel::Select)
            || ((command & QItemSelectionModel::Toggle) && !selection->isSelected(index)));
    if (choosesRow)
        return command;
    if (command & (QItemSelectionModel::Clear | QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}
