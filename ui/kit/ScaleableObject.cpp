/*
 * Gives each kit object its design geometry, registry membership and visibility under its hosts.
 * Opening records the geometry that every later rescale starts from, and an object that arrives in
 * an open window is opened from the event loop instead. Visibility is worked out upwards through
 * the hosts and passed downwards to the guests, so both links must stay in step.
 */
#include "ui/kit/ScaleableObject.h"

#include "platform/Numbers.h"
#include "ui/kit/Registries.h"
#include "ui/kit/scaleableGroupBox.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableTabPanel.h"
#include "ui/kit/scaleableWindow.h"

#include <QWidget>
#include <algorithm>

namespace kit {

namespace {
quint64 nextCreationOrder = 0;

// Quotient first, then the product, both in double precision, so that
// every pass computes the same value from the design geometry.
int scaled(qint32 design, qint32 opening, int current)
{
    // For example, a design width of 200 in a window opened 800 wide and now 1200 wide gives 0.25
    // * 1200 = 300.
    const double ratio = double(design) / double(opening);
    return platform::toInt32(ratio * double(current));
}
} // namespace

ScaleableObject::ScaleableObject(QWidget& self, Registry registry)
    : m_self(self)
    , m_registry(registry)
    , m_creationOrder(nextCreationOrder++)
{
    // The derived class is not built yet, so its Event_Open and scale cannot run here; this call
    // at most queues them.
    noteNewParent();
}

ScaleableObject::~ScaleableObject()
{
    // Does nothing if Event_Close has already taken the object out.
    Registries::remove(m_registry, this);
    for (ScaleableObject* guest : std::as_const(m_guests))
        guest->m_host = nullptr;
    if (m_host)
        m_host->m_guests.removeOne(this);
}

void ScaleableObject::Event_Open()
{
    compiledLeft = m_self.x();
    compiledWidth = m_self.width();
    compiledTop = m_self.y();
    compiledHeight = m_self.height();
    // A second open records the geometry afresh but must not list the object twice, or each pass
    // would scale it twice.
    if (!m_open) {
        m_open = true;
        Registries::append(m_registry, this);
    }
}

void ScaleableObject::Event_Close()
{
    m_open = false;
    Registries::remove(m_registry, this);
}

void ScaleableObject::noteNewParent()
{
    // An object that is already open keeps its design geometry when it moves, and one queued call
    // covers several parent changes.
    if (m_open || m_lateOpenQueued || !openWindow())
        return;
    m_lateOpenQueued = true;
    // Queued on the widget, so that it is dropped if the widget goes first.
    QMetaObject::invokeMethod(
        &m_self, [this] { openLate(); }, Qt::QueuedConnection);
}

scaleableWindow* ScaleableObject::openWindow() const
{
    auto* window = dynamic_cast<scaleableWindow*>(m_self.window());
    return window && window->isOpen() ? window : nullptr;
}

void ScaleableObject::openLate()
{
    m_lateOpenQueued = false;
    // Checked again because the window may have closed, or the object may have been opened, while
    // the call was queued.
    scaleableWindow* window = openWindow();
    if (m_open || !window)
        return;
    // This object and its kit controls that missed the window's open, in
    // the order they were made, as the window opens its own.
    QList<ScaleableObject*> late { this };
    const QList<QWidget*> widgets = m_self.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        auto* object = dynamic_cast<ScaleableObject*>(widget);
        if (object && !object->m_open)
            late.append(object);
    }
    std::sort(late.begin(), late.end(), [](const ScaleableObject* a, const ScaleableObject* b) {
        return a->m_creationOrder < b->m_creationOrder;
    });
    // All of them open before any is scaled, so that each records its design geometry untouched by
    // another's rescale.
    for (ScaleableObject* object : std::as_const(late))
        object->Event_Open();
    for (ScaleableObject* object : std::as_const(late)) {
        object->applyVisibility();
        object->scale(*window);
    }
}

void ScaleableObject::scaleGeometry(const scaleableWindow& window)
{
    const int left = scaled(compiledLeft, window.compiledWidth, window.Width());
    const int width = scaled(compiledWidth, window.compiledWidth, window.Width());
    const int top = scaled(compiledTop, window.compiledHeight, window.Height());
    const int height = scaled(compiledHeight, window.compiledHeight, window.Height());
    m_self.setGeometry(left, top, width, height);
}

void ScaleableObject::setHost(scaleableTabPanel* tabPanel, int pageIndex)
{
    setHostObject(tabPanel, pageIndex);
}

void ScaleableObject::setHost(scaleablePagePanel* pagePanel, int pageIndex)
{
    setHostObject(pagePanel, pageIndex);
}

void ScaleableObject::setHost(scaleableGroupBox* groupBox)
{
    setHostObject(groupBox, 0);
}

void ScaleableObject::clearHost()
{
    setHostObject(nullptr, 0);
}

void ScaleableObject::setHostObject(ScaleableObject* host, int pageIndex)
{
    // Hosts further up count too: a loop would make isShownByHosts and refreshGuests recurse
    // without end. A refused call leaves the old host in place.
    for (ScaleableObject* above = host; above; above = above->m_host) {
        if (above == this)
            return; // a page cannot host its own panel
    }
    // Leaving first keeps a single guest entry even when only the page changes under the same
    // host.
    if (m_host)
        m_host->m_guests.removeOne(this);
    m_host = host;
    m_hostPage = pageIndex;
    if (m_host)
        m_host->m_guests.append(this);
    applyVisibility();
}

void ScaleableObject::setDesignVisible(bool visible)
{
    m_designVisible = visible;
    applyVisibility();
}

bool ScaleableObject::isShownByHosts() const
{
    if (!m_designVisible)
        return false;
    // Climbs until an object has no host; one unselected page or cleared flag on the way hides
    // everything below it.
    return !m_host || (m_host->showsPage(m_hostPage) && m_host->isShownByHosts());
}

bool ScaleableObject::showsPage(int) const
{
    // An object that does not override this shows no page, so its guests stay hidden.
    return false;
}

void ScaleableObject::refreshGuests()
{
    for (ScaleableObject* guest : std::as_const(m_guests))
        guest->applyVisibility();
}

void ScaleableObject::applyVisibility()
{
    // Works from the kit's own flags, not from Qt's visible state, then repeats for the guests,
    // whose answer depends on this object.
    applyWidgetVisible(isShownByHosts());
    refreshGuests();
}

} // namespace kit
