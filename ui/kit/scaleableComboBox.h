#pragma once

#include "ui/kit/TextScaleable.h"

#include <QComboBox>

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

protected:
    void changeEvent(QEvent* event) override;
};
