#pragma once

#include "ui/kit/Scaleable.h"

#include <QWidget>

// An invisible panel of pages: what it shows are the controls hosted on its
// selected page. It spans other controls (the Next and Back buttons), so it
// takes no mouse clicks.
class scaleablePagePanel : public kit::Scaleable<QWidget> {
    Q_OBJECT
public:
    explicit scaleablePagePanel(QWidget* parent);

    void scale(scaleableWindow& window) override;

    int pageCount() const { return m_pageCount; }
    void setPageCount(int count);
    int value() const { return m_value; }
    // A page outside 0 .. pageCount()-1 is not selected.
    void setValue(int pageIndex);

signals:
    // Whenever the selected page changes, also when code selects it; not
    // when the page asked for is the one already selected.
    void Change();

protected:
    bool showsPage(int pageIndex) const override;

private:
    int m_pageCount = 0;
    int m_value = 0;
};
