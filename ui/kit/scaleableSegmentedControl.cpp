/*
 * A row of checkable tool buttons, each stored with the width asked for it. Changes of width or
 * size end in layoutSegments(), which places the buttons from left to right. That layout never
 * resizes the control; sizeToFit() does, and the resize event it causes lays the buttons out again
 * without looping.
 */
#include "ui/kit/scaleableSegmentedControl.h"

#include "platform/Numbers.h"

#include <QToolButton>

scaleableSegmentedControl::scaleableSegmentedControl(QWidget* parent)
    : Scaleable(parent, kit::Registry::SegmentedControls)
{
}

void scaleableSegmentedControl::scale(scaleableWindow& window)
{
    scaleGeometry(window);
    // Last segment first; the width and the number of segments are read again
    // for every segment.
    for (int n = segmentCount() - 1; n >= 0; --n)
        setSegmentWidth(n, platform::toInt32(double(width()) / double(segmentCount())));
    // Whole-pixel widths may not fill the control exactly, as with 100 pixels over 3 segments, so
    // the control is fitted after the last width is set.
    sizeToFit();
}

void scaleableSegmentedControl::appendSegment(const QString& title, int width, bool selected)
{
    auto* button = new QToolButton(this);
    button->setText(title);
    button->setCheckable(true);
    button->setChecked(selected);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The count before the append is this segment's position. Segments are never removed, so the
    // index captured by the click handler stays right.
    const int index = int(m_segments.size());
    connect(button, &QToolButton::clicked, this, [this, index] {
        // The click has already toggled the button; setting every segment turns a clicked selected
        // one back on and the others off. setChecked() emits no clicked signal, so this does not
        // call itself.
        for (int i = 0; i < segmentCount(); ++i)
            setSegmentSelected(i, i == index);
        emit Action(index);
    });
    m_segments.append({ button, width });
    layoutSegments();
}

int scaleableSegmentedControl::segmentCount() const
{
    return int(m_segments.size());
}

QString scaleableSegmentedControl::segmentTitle(int index) const
{
    // For an index out of range, value() gives an empty Segment with a null button, hence an empty
    // title; segmentWidth() gives 0 the same way.
    return m_segments.value(index).button ? m_segments.at(index).button->text() : QString();
}

int scaleableSegmentedControl::segmentWidth(int index) const
{
    return m_segments.value(index).width;
}

void scaleableSegmentedControl::setSegmentWidth(int index, int width)
{
    if (index < 0 || index >= segmentCount())
        return;
    m_segments[index].width = width;
    layoutSegments();
}

bool scaleableSegmentedControl::isSegmentSelected(int index) const
{
    return index >= 0 && index < segmentCount() && m_segments.at(index).button->isChecked();
}

// Changes this one segment only: the others keep their state and no Action is emitted.
void scaleableSegmentedControl::setSegmentSelected(int index, bool selected)
{
    if (index >= 0 && index < segmentCount())
        m_segments.at(index).button->setChecked(selected);
}

void scaleableSegmentedControl::sizeToFit()
{
    if (m_segments.isEmpty())
        return;
    int total = 0;
    for (const Segment& segment : std::as_const(m_segments))
        total += qMax(0, segment.width);
    resize(total, height());
}

void scaleableSegmentedControl::resizeEvent(QResizeEvent* event)
{
    layoutSegments();
    QWidget::resizeEvent(event);
}

void scaleableSegmentedControl::layoutSegments()
{
    int left = 0;
    for (const Segment& segment : std::as_const(m_segments)) {
        // A negative width is kept as given but takes no room here.
        const int width = qMax(0, segment.width);
        segment.button->setGeometry(left, 0, width, height());
        left += width;
    }
}
