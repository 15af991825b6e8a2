/*
 * Fits the shared set-point panel to the bed: the base class builds the line, box and button, and
 * this code supplies the heater name, command prefix and presets, then passes it the bed readings
 * held by Globals.
 */
#include "ui/widgets/BedTemperatureControl.h"

#include "link/Globals.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableComboBox.h"

BedTemperatureControl::BedTemperatureControl(QWidget* parent)
    : SetPointPanel(parent, QStringLiteral("Platform"), QStringLiteral("M140 S"), { "0", "70", "110" })
{
    connect(BedSetPoint(), &scaleableComboBox::TextChanged, this,
        &BedTemperatureControl::BedSetPoint_TextChanged);
    connect(BedSetButton(), &ScaleablePushButton::Action, this, &BedTemperatureControl::BedSetButton_Action);
}

void BedTemperatureControl::BedSetPoint_TextChanged()
{
}

void BedTemperatureControl::BedSetButton_Action()
{
    // With 70 in the box, the line sent is "M140 S70".
    sendTarget();
}

void BedTemperatureControl::updateTemp()
{
    showPair(Globals::BedCurrent(), Globals::BedSet());
}

void BedTemperatureControl::Event_ContentsChanged()
{
    updateTemp();
}
