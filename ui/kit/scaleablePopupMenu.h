#pragma once

#include "ui/kit/TextScaleable.h"

#include <QComboBox>

// A drop-down list that starts with no row chosen.
class scaleablePopupMenu : public kit::TextScaleable<QComboBox> {
    Q_OBJECT
public:
    explicit scaleablePopupMenu(QWidget* parent);

    // Adds a row without choosing it.
    void addRow(const QString& row);
};
