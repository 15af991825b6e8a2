#pragma once

#include "ui/kit/scaleableContainerControl.h"

class QPainter;
class ScaleableLabel;
class ScaleablePushButton;
class scaleableCanvas;
class scaleablePagePanel;

// The USB connection page of the Get Started flow: plug the cable in, then
// connect by the automatic port scan or in the connection window. The page
// only starts the attempt and holds Next back; the printer link completes
// it or gives it up, and either way enables Next again. PagePanel1 holds a
// hint on the printer's port name per system: 0 any, 1 Linux, 2 Windows,
// 3 macOS.
class ContainerControl32 : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit ContainerControl32(QWidget* parent);

    // The pictures and the part of each that is drawn, in picture pixels.
    static const QString USB1Image;
    static const QString USB2Image;
    static const QRect PictureSource;

    ScaleablePushButton* ConnectionButton() const { return m_ConnectionButton; }
    ScaleableLabel* Label2() const { return m_Label2; }
    scaleableCanvas* USB1Canvas() const { return m_USB1Canvas; }
    scaleableCanvas* USB2Canvas() const { return m_USB2Canvas; }
    ScaleableLabel* Label1() const { return m_Label1; }
    scaleablePagePanel* PagePanel1() const { return m_PagePanel1; }
    ScaleableLabel* ConnectLabelLinux() const { return m_ConnectLabelLinux; }
    ScaleableLabel* ConnectLabelWindows() const { return m_ConnectLabelWindows; }
    ScaleableLabel* ConnectLabelMac() const { return m_ConnectLabelMac; }
    ScaleableLabel* ConnectLabelGeneric() const { return m_ConnectLabelGeneric; }
    ScaleablePushButton* AutoConnectButton() const { return m_AutoConnectButton; }

    void ConnectionButton_Action();
    void USB1Canvas_Paint(QPainter& g);
    void USB2Canvas_Paint(QPainter& g);
    void AutoConnectButton_Action();

private:
    ScaleablePushButton* m_ConnectionButton;
    ScaleableLabel* m_Label2;
    scaleableCanvas* m_USB1Canvas;
    scaleableCanvas* m_USB2Canvas;
    ScaleableLabel* m_Label1;
    scaleablePagePanel* m_PagePanel1;
    ScaleableLabel* m_ConnectLabelLinux;
    ScaleableLabel* m_ConnectLabelWindows;
    ScaleableLabel* m_ConnectLabelMac;
    ScaleableLabel* m_ConnectLabelGeneric;
    ScaleablePushButton* m_AutoConnectButton;
};
