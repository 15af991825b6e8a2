#pragma once

#include "ui/kit/TextScaleable.h"

#include <QComboBox>

class QKeyEvent;

// An editable combo box that starts with no row chosen.
class scaleableComboBox : public kit::TextScaleable<QComboBox> {
    Q_OBJECT
public:
    explicit scaleableComboBox(QWidget* parent);

    // Adds a row without choosing it or changing the text.
    void addRow(const QString& row);

signals:
    // Every change of the text, typed or chosen.
    void TextChanged();
    // Return or Enter in the box. The key is the box's own and goes no
    // further: left to the window, it would press the default button of
    // the page in front.
    void ReturnPressed();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
