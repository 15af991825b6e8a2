#pragma once

#include "ui/kit/Scaleable.h"

#include <QList>
#include <QWidget>

class QToolButton;

// A row of segments, one selected at a time. Rescaling divides the control's
// width evenly among the segments, then fits the control to them.
class scaleableSegmentedControl : public kit::Scaleable<QWidget> {
    Q_OBJECT
public:
    explicit scaleableSegmentedControl(QWidget* parent);

    void scale(scaleableWindow& window) override;

    void appendSegment(const QString& title, int width, bool selected = false);
    int segmentCount() const;
    QString segmentTitle(int index) const;
    int segmentWidth(int index) const;
    void setSegmentWidth(int index, int width);
    bool isSegmentSelected(int index) const;
    void setSegmentSelected(int index, bool selected);
    // Lays the segments out side by side and makes the control as wide as
    // they are together.
    virtual void sizeToFit();

signals:
    void Action(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Segment {
        QToolButton* button;
        int width;
    };
    void layoutSegments();

    QList<Segment> m_segments;
};
