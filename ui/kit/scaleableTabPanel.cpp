/*
 * Tabs over empty pages: every change of the current index, by user or code, runs through
 * currentChanged, which refreshes the hosted controls before emitting Change.
 */
#include "ui/kit/scaleableTabPanel.h"

#include <QEvent>
#include <QTabBar>

scaleableTabPanel::scaleableTabPanel(QWidget* parent)
    : TextScaleable(parent, kit::Registry::TabPanels)
{
    connect(this, &QTabWidget::currentChanged, this, [this] {
        refreshGuests();
        emit Change();
    });
    tabBar()->installEventFilter(this);
}

bool scaleableTabPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true stops the wheel event before the tab bar sees it.
    if (watched == tabBar() && event->type() == QEvent::Wheel)
        return true;
    return TextScaleable::eventFilter(watched, event);
}

void scaleableTabPanel::appendTab(const QString& caption)
{
    auto* page = new QWidget;
    page->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The tab widget takes ownership of the page. The first tab added becomes current, so it emits
    // Change.
    addTab(page, caption);
}

int scaleableTabPanel::value() const
{
    return currentIndex();
}

void scaleableTabPanel::setValue(int pageIndex)
{
    setCurrentIndex(pageIndex);
}

bool scaleableTabPanel::showsPage(int pageIndex) const
{
    return pageIndex == currentIndex();
}
