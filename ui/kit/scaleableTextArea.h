#pragma once

#include "ui/kit/TextScaleable.h"

#include <QPlainTextEdit>

class scaleableTextArea : public kit::TextScaleable<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit scaleableTextArea(QWidget* parent);

    // Adds the text at the very end, as it is (no line break of its own).
    void appendText(const QString& text);
};
