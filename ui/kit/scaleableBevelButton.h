#pragma once

#include "ui/kit/TextScaleable.h"

#include <QToolButton>

class QIcon;

// A button showing a picture and/or a caption.
class scaleableBevelButton : public kit::TextScaleable<QToolButton> {
    Q_OBJECT
public:
    explicit scaleableBevelButton(QWidget* parent);

    void setIcon(const QIcon& picture);

signals:
    void Action();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
