#pragma once

#include "ui/kit/TextScaleable.h"

#include <QListWidget>

class scaleableListBox : public kit::TextScaleable<QListWidget> {
    Q_OBJECT
public:
    explicit scaleableListBox(QWidget* parent);

    // Once the user has chosen a row, no click or key of theirs leaves the
    // list with none chosen (a Ctrl+click on the chosen row keeps it). Code
    // may still clear the selection or the rows.
    void setRequiresSelection(bool required) { m_requiresSelection = required; }
    bool requiresSelection() const { return m_requiresSelection; }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;

private:
    bool m_requiresSelection = false;
};
