/*
 * Keeps a selected page index within the page count and has the hosted controls refreshed when
 * either changes.
 */
#include "ui/kit/scaleablePagePanel.h"

scaleablePagePanel::scaleablePagePanel(QWidget* parent)
    : Scaleable(parent, kit::Registry::PagePanels)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void scaleablePagePanel::scale(scaleableWindow& window)
{
    scaleGeometry(window);
}

void scaleablePagePanel::setPageCount(int count)
{
    m_pageCount = qMax(0, count);
    // With page 4 selected, a count of 3 selects page 2; a count of 0 leaves the index at 0.
    if (m_value >= m_pageCount)
        m_value = qMax(0, m_pageCount - 1);
    refreshGuests();
}

void scaleablePagePanel::setValue(int pageIndex)
{
    if (pageIndex < 0 || pageIndex >= m_pageCount || pageIndex == m_value)
        return;
    m_value = pageIndex;
    // Guests are refreshed first, so Change listeners find the new page in place.
    refreshGuests();
    emit Change();
}

bool scaleablePagePanel::showsPage(int pageIndex) const
{
    return m_pageCount > 0 && pageIndex == m_value;
}
