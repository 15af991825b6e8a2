#include "ui/kit/scaleableComboBox.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <algorithm>

namespace {
// A combo box given a line edit without a completer makes a completer of
// its own over its rows; one that already has one is left as it is. This
// stand-in is lent to each new line edit for that moment only, and it
// belongs to the application.
QCompleter& standInCompleter()
{
    static QPointer<QCompleter> completer;
    if (!completer)
        completer = new QCompleter(QCoreApplication::instance());
    return *completer;
}

// The list popup is the one window among the box's children; the box
// builds it when the list first opens.
bool hasListPopup(const QComboBox& box)
{
    const QObjectList& children = box.children();
    return std::any_of(children.cbegin(), children.cend(), [](const QObject* child) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        return widget && widget->isWindow();
    });
}
} // namespace

scaleableComboBox::scaleableComboBox(QWidget* parent)
    : TextScaleable(parent, kit::Registry::ComboBoxes)
{
    // Editable through a line edit handed over directly: the combo box then
    // builds its list popup when the list first opens, not now.
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    // What is typed is what is sent: completing "2" to "220" would send a
    // target the user never typed, so the line edit ends with no completer.
    edit->setCompleter(&standInCompleter());
    setLineEdit(edit);
    edit->setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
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

void scaleableComboBox::changeEvent(QEvent* event)
{
    // QComboBox hands a new font on to its list popup, building the popup
    // for it; the scaling pass sets the font of every box, shown or not. A
    // popup built later takes the box's font as it is then, so until the
    // list first opens the new font stays with the box and its line edit.
    if (event->type() == QEvent::FontChange && !hasListPopup(*this)) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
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
