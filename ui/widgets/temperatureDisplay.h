#pragma once

#include "ui/kit/Scaleable.h"
#include "ui/widgets/TemperatureWidget.h"

#include <QWidget>

// Base of the temperature widgets: a transparent panel that records its frame
// when its window opens, stands in the application's temperature-display
// registry while open, and follows its window's size with its frame only (its
// scaleable children rescale themselves). Asked to refresh, a widget rereads
// the printer-state values in Event_ContentsChanged.
class temperatureDisplay : public kit::Scaleable<QWidget>, public TemperatureWidget {
    Q_OBJECT
public:
    explicit temperatureDisplay(QWidget* parent);

    void scale(scaleableWindow& window) override;
    void updateAllTemps() override;

protected:
    virtual void Event_ContentsChanged() { }
};
