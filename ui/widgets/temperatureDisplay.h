#pragma once

#include "ui/kit/Scaleable.h"

#include <QWidget>

// The one base of the temperature widgets: every widget that shows the
// printer's temperatures derives from it, and the application's refresh asks
// each of them through it. A transparent panel that records the frame its
// host gave it when its window opens, stands in the application's
// temperature-display registry while open (closing the window or destroying
// the widget takes it out), and follows its window's size with its frame only
// (its scaleable children rescale themselves). Each refresh request reaches
// Event_ContentsChanged once, where a refreshing widget rereads the
// printer-state values.
class temperatureDisplay : public kit::Scaleable<QWidget> {
    Q_OBJECT
public:
    explicit temperatureDisplay(QWidget* parent);

    void scale(scaleableWindow& window) override;
    // The refresh request: rereads the printer-state values, if the widget
    // shows any.
    virtual void updateAllTemps();

protected:
    virtual void Event_ContentsChanged() { }
};
