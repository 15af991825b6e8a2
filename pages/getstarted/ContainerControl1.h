#pragma once

#include "ui/kit/scaleableContainerControl.h"

class QPainter;
class ScaleableLabel;
class scaleableCanvas;
class scaleableCheckBox;

// The welcome page of the Get Started flow: a picture, a welcome text, the
// question whether the guide has been read and the printer set up, and a
// note that the bed and nozzle must be cool. Its "Yes" box opens the way on:
// Next and the step labels follow it.
class ContainerControl1 : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit ContainerControl1(QWidget* parent);

    // The picture and the part of it that is drawn, in picture pixels.
    static const QString WelcomeImage;
    static const QRect WelcomeImageSource;

    ScaleableLabel* WelcomeText() const { return m_WelcomeText; }
    scaleableCanvas* WelcomeCanvas() const { return m_WelcomeCanvas; }
    ScaleableLabel* WelcomeText2() const { return m_WelcomeText2; }
    scaleableCheckBox* ReadManual() const { return m_ReadManual; }
    ScaleableLabel* WelcomeText3() const { return m_WelcomeText3; }

    void WelcomeCanvas_Paint(QPainter& g);
    // Claims nothing: the press goes on to the page.
    bool WelcomeCanvas_MouseDown(int x, int y);
    void ReadManual_Action(bool checked);

private:
    ScaleableLabel* m_WelcomeText;
    scaleableCanvas* m_WelcomeCanvas;
    ScaleableLabel* m_WelcomeText2;
    scaleableCheckBox* m_ReadManual;
    ScaleableLabel* m_WelcomeText3;
};
