#pragma once

#include "ui/kit/Scaleable.h"
#include "ui/kit/TextSize.h"

namespace kit {

// A scaleable control that shows text in the design unit: its rescale sets
// the geometry and the text size target × (current height / height at open),
// unrounded and unbounded.
template <class QtBase> class TextScaleable : public Scaleable<QtBase> {
public:
    TextScaleable(QWidget* parent, Registry registry)
        : Scaleable<QtBase>(parent, registry)
    {
    }

    void scale(scaleableWindow& window) override
    {
        this->scaleGeometry(window);
        m_textSize = TextSize::scaled(window);
        TextSize::applyDesignSize(*this, m_textSize);
    }

    float textSize() const { return m_textSize; }

private:
    float m_textSize = 0;
};

} // namespace kit
