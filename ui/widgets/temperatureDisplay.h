#pragma once

#include "ui/kit/Scaleable.h"
#include "ui/widgets/TemperatureWidget.h"

#include <QWidget>

// Base of the temperature widgets: a transparent panel that records the frame
// its host gave it when its window opens, stands in the application's
// temperature-display registry while open (closing the window or destroying
// the widget takes it out), and follows its window's size with its frame only
// (its scaleable children rescale themselves). Each refresh request reaches
// Event_ContentsChanged once, where a refreshing widget rereads the
// printer-state values.
class temperatureDisplay : public kit::Scaleable<QWidget>, public TemperatureWidget {
    Q_OBJECT
public:
    explicit temperatureDisplay(QWidget* parent);

    void scale(scaleableWindow& window) override;
    void updateAllTemps() override;

protected:
    virtual void Event_ContentsChanged() { }
};
