/*
 * A separator line whose position and size follow its window.
 */
#pragma once

#include "ui/kit/Scaleable.h"

#include <QFrame>

class scaleableSeparator : public kit::Scaleable<QFrame> {
    Q_OBJECT
public:
    explicit scaleableSeparator(QWidget* parent);

    void scale(scaleableWindow& window) override;
};
