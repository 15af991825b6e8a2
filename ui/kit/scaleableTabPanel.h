#pragma once

#include "ui/kit/TextScaleable.h"

#include <QTabWidget>

// The tabs' pages are empty: the controls shown on a page are children of the
// window or container, hosted on the page with setHost(). Tabs change by click
// and keyboard only, never by the mouse wheel: a change may open a window or
// send a command while the user only scrolls.
class scaleableTabPanel : public kit::TextScaleable<QTabWidget> {
    Q_OBJECT
public:
    explicit scaleableTabPanel(QWidget* parent);

    void appendTab(const QString& caption);
    int value() const;
    void setValue(int pageIndex);

signals:
    // Whenever the selected page changes, also when code selects it.
    void Change();

protected:
    bool showsPage(int pageIndex) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
