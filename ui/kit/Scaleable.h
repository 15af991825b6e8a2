#pragma once

#include "ui/kit/ScaleableObject.h"

#include <QEvent>

namespace kit {

// A Qt widget class made a scaleable kit object. setVisible (and so show()
// and hide()) sets the object's own visible flag; what Qt shows also depends
// on the pages that host the object.
template <class QtBase> class Scaleable : public QtBase, public ScaleableObject {
public:
    Scaleable(QWidget* parent, Registry registry)
        : QtBase(parent)
        , ScaleableObject(*this, registry)
    {
    }

    void setVisible(bool visible) override { setDesignVisible(visible); }

protected:
    void applyWidgetVisible(bool visible) override { QtBase::setVisible(visible); }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ParentChange)
            noteNewParent();
        return QtBase::event(event);
    }
};

} // namespace kit
