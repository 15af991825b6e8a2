#pragma once

#include "ui/kit/Registry.h"

#include <QList>
#include <QtGlobal>

class QWidget;
class scaleableWindow;
class scaleableTabPanel;
class scaleablePagePanel;
class scaleableGroupBox;

namespace kit {

// What every object of the scaling kit shares: the design geometry it records
// when it opens, its registry membership between open and close, the virtual
// rescale, and its place on a page of a tab panel, page panel or group box.
//
// Those hosts start no coordinate space: a hosted object stays a child of its
// window's content or container and is only shown while its own visible flag is
// set and every page above it is selected.
//
// An object made after its window opened, or moved into an open window, opens
// then: it records its design geometry, joins its registry, shows by the rule
// above and is scaled against its window.
class ScaleableObject {
public:
    ScaleableObject(QWidget& self, Registry registry);
    virtual ~ScaleableObject();
    ScaleableObject(const ScaleableObject&) = delete;
    ScaleableObject& operator=(const ScaleableObject&) = delete;

    qint32 compiledLeft = 0;
    qint32 compiledTop = 0;
    qint32 compiledWidth = 0;
    qint32 compiledHeight = 0;

    // Records the current geometry as the design geometry and joins the
    // registry. Runs before the window's own open.
    virtual void Event_Open();
    virtual void Event_Close();
    virtual void scale(scaleableWindow& window) = 0;

    bool isOpen() const { return m_open; }
    Registry registry() const { return m_registry; }
    QWidget& widget() const { return m_self; }
    // Objects open in the order they were created.
    quint64 creationOrder() const { return m_creationOrder; }

    void setHost(scaleableTabPanel* tabPanel, int pageIndex);
    void setHost(scaleablePagePanel* pagePanel, int pageIndex);
    void setHost(scaleableGroupBox* groupBox);
    void clearHost();
    ScaleableObject* host() const { return m_host; }
    int hostPage() const { return m_hostPage; }

    bool isDesignVisible() const { return m_designVisible; }
    void setDesignVisible(bool visible);
    // Own flag set, and every hosting page selected and shown.
    bool isShownByHosts() const;

protected:
    // Steps shared by the kit's rescales: position and size in proportion to
    // the window's current size against its size at open.
    void scaleGeometry(const scaleableWindow& window);

    // The object has come into a window (made with a parent, or moved): one
    // that is already open opens it, with its kit controls, once the code
    // that made it has given it its design values (from the event loop).
    void noteNewParent();

    // Hosts answer whether a page of theirs is the selected one, and tell
    // their guests when that or their own visibility changes.
    virtual bool showsPage(int pageIndex) const;
    void refreshGuests();

    // The widget's own show/hide, below the kit's visibility rule.
    virtual void applyWidgetVisible(bool visible) = 0;

private:
    void setHostObject(ScaleableObject* host, int pageIndex);
    void applyVisibility();
    scaleableWindow* openWindow() const;
    void openLate();

    QWidget& m_self;
    Registry m_registry;
    quint64 m_creationOrder;
    bool m_open = false;
    bool m_lateOpenQueued = false;
    bool m_designVisible = true;
    ScaleableObject* m_host = nullptr;
    int m_hostPage = 0;
    QList<ScaleableObject*> m_guests;
};

} // namespace kit
