#pragma once

#include "ui/kit/scaleableContainerControl.h"

class QPainter;
class ScaleableLabel;
class ScaleablePushButton;
class scaleableCanvas;
class scaleablePagePanel;

// The driver and power page of the Get Started flow, instructions only:
// whether the computer needs a driver (one text per system on the pages of
// PagePanel1: 0 Windows, 1 Linux, 2 macOS), then power on and SD card in
// before the USB cable goes in.
class ContainerControl31 : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit ContainerControl31(QWidget* parent);

    // The pictures and the part of each that is drawn, in picture pixels.
    static const QString PowerImage;
    static const QString SDImage;
    static const QRect PictureSource;

    ScaleableLabel* Label1() const { return m_Label1; }
    scaleableCanvas* PowerCanvas() const { return m_PowerCanvas; }
    scaleableCanvas* SDCanvas() const { return m_SDCanvas; }
    ScaleableLabel* ScaleableLabel1() const { return m_ScaleableLabel1; }
    scaleablePagePanel* PagePanel1() const { return m_PagePanel1; }
    ScaleableLabel* DriverLabelMac() const { return m_DriverLabelMac; }
    ScaleableLabel* DriverLabelWindows() const { return m_DriverLabelWindows; }
    ScaleablePushButton* WindowsDriverButton() const { return m_WindowsDriverButton; }
    ScaleableLabel* DriverLabelLinux() const { return m_DriverLabelLinux; }

    void PowerCanvas_Paint(QPainter& g);
    void SDCanvas_Paint(QPainter& g);
    void WindowsDriverButton_Action();

private:
    ScaleableLabel* m_Label1;
    scaleableCanvas* m_PowerCanvas;
    scaleableCanvas* m_SDCanvas;
    ScaleableLabel* m_ScaleableLabel1;
    scaleablePagePanel* m_PagePanel1;
    ScaleableLabel* m_DriverLabelMac;
    ScaleableLabel* m_DriverLabelWindows;
    ScaleablePushButton* m_WindowsDriverButton;
    ScaleableLabel* m_DriverLabelLinux;
};
