#pragma once

#include "ui/kit/scaleableContainerControl.h"

class QPainter;
class ScaleableLabel;
class ScaleablePushButton;
class scaleableBevelButton;
class scaleableCanvas;

// The load-filament page: four lettered steps beside two pictures, and one
// large button that feeds 50 mm of filament through the extruder per click.
// It keeps no state and knows nothing of its host: the Get Started tab and
// the change-filament window each hold an instance of their own.
class ContainerControl10 : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit ContainerControl10(QWidget* parent);

    // The pictures and the part of each that is drawn, in picture pixels.
    static const QString Filament1Image;
    static const QString Filament2Image;
    static const QRect PictureSource;

    ScaleablePushButton* ExtrudeButton() const { return m_ExtrudeButton; }
    ScaleableLabel* Label8() const { return m_Label8; }
    ScaleableLabel* Label9() const { return m_Label9; }
    ScaleableLabel* Label10() const { return m_Label10; }
    ScaleableLabel* Label11() const { return m_Label11; }
    ScaleableLabel* Label12() const { return m_Label12; }
    ScaleablePushButton* ExtrudeButton1() const { return m_ExtrudeButton1; }
    scaleableCanvas* Filament1Canvas() const { return m_Filament1Canvas; }
    scaleableCanvas* Filament2Canvas() const { return m_Filament2Canvas; }
    scaleableBevelButton* BevelButton1() const { return m_BevelButton1; }
    ScaleableLabel* Label13() const { return m_Label13; }

    void ExtrudeButton_Action();
    void ExtrudeButton1_Action();
    void Filament1Canvas_Paint(QPainter& g);
    void Filament2Canvas_Paint(QPainter& g);
    void BevelButton1_Action();

private:
    ScaleablePushButton* m_ExtrudeButton;
    ScaleableLabel* m_Label8;
    ScaleableLabel* m_Label9;
    ScaleableLabel* m_Label10;
    ScaleableLabel* m_Label11;
    ScaleableLabel* m_Label12;
    ScaleablePushButton* m_ExtrudeButton1;
    scaleableCanvas* m_Filament1Canvas;
    scaleableCanvas* m_Filament2Canvas;
    scaleableBevelButton* m_BevelButton1;
    ScaleableLabel* m_Label13;
};
