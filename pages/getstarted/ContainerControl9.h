#pragma once

#include "ui/kit/scaleableContainerControl.h"

class BedTemperatureDisplay;
class ExtruderTemperatureContainer;
class ExtruderTemperatureDisplay;
class QPainter;
class QProgressBar;
class ScaleableLabel;
class ScaleablePushButton;
class scaleableCanvas;

// The heating page of the Get Started flow: starts heating the build
// platform, then the extruder, and shows both temperatures. The page only
// sends the two targets; the printer link rewrites the buttons' captions
// from the targets the printer reports, refreshes the two temperature
// widgets and enables Next once the extruder is hot enough.
class ContainerControl9 : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit ContainerControl9(QWidget* parent);

    // The hot icon beside each heat button and the part of it that is drawn,
    // in picture pixels.
    static const QString HotIcon80x80;
    static const QRect HotIconSource;

    ScaleablePushButton* HeatPlatformButton() const { return m_HeatPlatformButton; }
    ScaleableLabel* Label8() const { return m_Label8; }
    ScaleablePushButton* HeatExtruderButton() const { return m_HeatExtruderButton; }
    ScaleableLabel* Label9() const { return m_Label9; }
    QProgressBar* ExtruderTempBar() const { return m_ExtruderTempBar; }
    ScaleableLabel* ExtruderLowTemp() const { return m_ExtruderLowTemp; }
    ScaleableLabel* ExtruderTargetTemp() const { return m_ExtruderTargetTemp; }
    ScaleableLabel* ExtruderTemp() const { return m_ExtruderTemp; }
    ExtruderTemperatureContainer* ExtruderTemperatureContainer1() const
    {
        return m_ExtruderTemperatureContainer1;
    }
    BedTemperatureDisplay* BedTemperatureDisplay1() const { return m_BedTemperatureDisplay1; }
    ExtruderTemperatureDisplay* ExtruderTemperatureDisplay1() const { return m_ExtruderTemperatureDisplay1; }
    ScaleableLabel* Label1() const { return m_Label1; }
    scaleableCanvas* Canvas1() const { return m_Canvas1; }
    scaleableCanvas* scaleableCanvas1() const { return m_scaleableCanvas1; }

    void HeatPlatformButton_Action();
    void HeatExtruderButton_Action();
    void Canvas1_Paint(QPainter& g);
    void scaleableCanvas1_Paint(QPainter& g);

private:
    ScaleablePushButton* m_HeatPlatformButton;
    ScaleableLabel* m_Label8;
    ScaleablePushButton* m_HeatExtruderButton;
    ScaleableLabel* m_Label9;
    QProgressBar* m_ExtruderTempBar;
    ScaleableLabel* m_ExtruderLowTemp;
    ScaleableLabel* m_ExtruderTargetTemp;
    ScaleableLabel* m_ExtruderTemp;
    ExtruderTemperatureContainer* m_ExtruderTemperatureContainer1;
    BedTemperatureDisplay* m_BedTemperatureDisplay1;
    ExtruderTemperatureDisplay* m_ExtruderTemperatureDisplay1;
    ScaleableLabel* m_Label1;
    scaleableCanvas* m_Canvas1;
    scaleableCanvas* m_scaleableCanvas1;
};
