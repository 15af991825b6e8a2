#include "ui/kit/scaleableComboBox.h"

#include <QKeyEvent>
#include <QSignalBlocker>

scaleableComboBox::scaleableComboBox(QWidget* parent)
    : TextScaleable(parent, kit::Registry::ComboBoxes)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // What is typed is what is sent: completing "2" to "220" would send a
    // target the user never typed.
    setCompleter(nullptr);
    connect(this, &QComboBox::editTextChanged, this, &scaleableComboBox::TextChanged);
}

void scaleableComboBox::addRow(const QString& row)
{
    // QComboBox chooses its first row as it is added; a new row is only
    // offered, so the choice and the text stay as they were.
    const QSignalBlocker blocker(this);
    const int chosen = currentIndex();
    const QString text = currentText();
    addItem(row);
    if (currentIndex() != chosen) {
        setCurrentIndex(chosen);
        setEditText(text);
    }
}

void scaleableComboBox::keyPressEvent(QKeyEvent* event)
{
    // The keypad's Enter is Key_Enter.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit ReturnPressed();
        return;
    }
    TextScaleable::keyPressEvent(event);
}
