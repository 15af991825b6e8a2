/*
 * Fits the shared set-point panel to the extruder: the base class builds the controls and sends
 * the target, while this code supplies the heater name, command prefix and presets, and passes on
 * the T0 readings held by Globals.
 */
#include "ui/widgets/ExtruderTemperatureControl.h"

#include "link/Globals.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableComboBox.h"

ExtruderTemperatureControl::ExtruderTemperatureControl(QWidget* parent)
    : SetPointPanel(parent, QStringLiteral("Extruder"), QStringLiteral("M104 S"), { "0", "220", "245" })
{
    connect(ExtSetPoint(), &scaleableComboBox::TextChanged, this,
        &ExtruderTemperatureControl::ExtSetPoint_TextChanged);
    connect(
        ExtSetButton(), &ScaleablePushButton::Action, this, &ExtruderTemperatureControl::ExtSetButton_Action);
}

void ExtruderTemperatureControl::ExtSetPoint_TextChanged()
{
}

void ExtruderTemperatureControl::ExtSetButton_Action()
{
    // With 220 in the box, the line sent is "M104 S220".
    sendTarget();
}

void ExtruderTemperatureControl::updateTemp()
{
    showPair(Globals::T0Current(), Globals::T0Set());
}

void ExtruderTemperatureControl::Event_ContentsChanged()
{
    updateTemp();
}
