#pragma once

#include "ui/kit/TextScaleable.h"

#include <QGroupBox>

// A frame with a caption; controls hosted on it (its one page) are children of
// the window or container and show while the group box does.
class scaleableGroupBox : public kit::TextScaleable<QGroupBox> {
    Q_OBJECT
public:
    explicit scaleableGroupBox(QWidget* parent);

protected:
    bool showsPage(int pageIndex) const override;
};
