/*
 * Builds the unload page and turns its clicks into printer commands or a change of page. The user
 * reads the steps from top to bottom, sets a temperature in the embedded control, retracts the
 * filament and moves on to the load page. That page is not created here: the owner hands it over
 * through setLoadPage, and the two swap by visibility alone. Hidden controls from the older layout
 * are still built, and the set-point box among them stays connected to its handler.
 */
#include "pages/maintenance/ChangeFilamentContainer.h"

#include "link/Globals.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableComboBox.h"
#include "ui/kit/scaleableProgressBar.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/ExtruderTemperatureControl.h"
#include "ui/widgets/ExtruderTemperatureDisplay.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/SetPointBox.h"

namespace {

// The texts are numbered in reading order, but the labels are not: textT1 goes to m_Label3 at the
// top, followed by textT2 in m_Label1, textT3 in m_Label2 and textT4 in m_Label4.
const QString textT1 = QStringLiteral("To unload the current filament and load new filament:");
const QString textT2 = QStringLiteral("A. Choose the correct temperature for the type of filament currently "
                                      "loaded (e.g. 220 °C for PLA) and allow the extruder to heat up.");
const QString textT3 = QStringLiteral("B. Once the extruder reaches the target temperature, click \"Retract "
                                      "50mm\" to retract the filament.  Repeat if the filament does not pull "
                                      "free easily.");
const QString textT4
    = QStringLiteral("C.  If the next filament type will be different, be sure to change the "
                     "temperature above.  Then click \"Load Filament >\" to load the new "
                     "filament.");

} // namespace

// All the children belong to this page through their Qt parent. The load page is only pointed to,
// and stays null until setLoadPage is called.
ChangeFilamentContainer::ChangeFilamentContainer(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_ExtruderTemp(new ScaleableLabel(this))
    , m_ExtruderTempBar(new scaleableProgressBar(this))
    , m_ExtruderTargetTemp(new ScaleableLabel(this))
    , m_ExtruderLowTemp(new ScaleableLabel(this))
    , m_Label1(new ScaleableLabel(this))
    , m_LoadNewButton(new ScaleablePushButton(this))
    , m_T0Label(new ScaleableLabel(this))
    , m_RetractButton(new ScaleablePushButton(this))
    , m_Label2(new ScaleableLabel(this))
    , m_Label3(new ScaleableLabel(this))
    , m_T0SetPoint(new scaleableComboBox(this))
    , m_Label4(new ScaleableLabel(this))
    , m_ExtruderTemperatureDisplay1(new ::ExtruderTemperatureDisplay(this))
    , m_ExtruderTemperatureControl1(new ::ExtruderTemperatureControl(this))
{
    // The same size as the geometry ChangeFilamentWindow gives this page, so the fixed positions
    // below fit without being rescaled.
    resize(510, 400);

    // The temperature labels, bar and set-point box of an older layout stand
    // to the right of the page, hidden; the embedded widgets replaced them.
    designText(
        m_ExtruderTemp, QRect(566, 119, 470, 20), QStringLiteral("Extruder Temperature 91.7 °C"), false);
    setBold(m_ExtruderTemp);
    hideAndDisable(m_ExtruderTemp);

    m_ExtruderTempBar->setGeometry(575, 151, 470, 20);
    m_ExtruderTempBar->setMaximum(220);
    m_ExtruderTempBar->setValue(91);
    hideAndDisable(m_ExtruderTempBar);

    designText(m_ExtruderTargetTemp, QRect(714, 178, 50, 20), QStringLiteral("220 °C"), false);
    hideAndDisable(m_ExtruderTargetTemp);

    designText(m_ExtruderLowTemp, QRect(714, 178, 50, 20), QStringLiteral("0 °C"), false);
    hideAndDisable(m_ExtruderLowTemp);

    // Kept to 304 pixels so that it ends at x 324, leaving a 12 pixel gap before the temperature
    // control, which starts at 336. The other texts use the full 470.
    designText(m_Label1, QRect(20, 52, 304, 59), textT2);

    m_LoadNewButton->setGeometry(20, 360, 160, 20);
    m_LoadNewButton->setText(QStringLiteral("Load Filament >"));

    designText(m_T0Label, QRect(650, 256, 60, 20), QStringLiteral("°C Target"), false);
    hideAndDisable(m_T0Label);

    m_RetractButton->setGeometry(20, 270, 160, 20);
    m_RetractButton->setText(QStringLiteral("Retract 50 mm"));

    designText(m_Label2, QRect(20, 222, 470, 36), textT3);

    designText(m_Label3, QRect(20, 20, 470, 20), textT1, false);
    setBold(m_Label3);

    designSetPointBox(m_T0SetPoint, QRect(596, 255, 50, 20), { "0", "220", "240" });
    hideAndDisable(m_T0SetPoint);

    designText(m_Label4, QRect(20, 308, 470, 36), textT4);

    // Fills the band between step A and step B: it runs from y 144 to 210, below the temperature
    // control's end at 139 and above m_Label2 at 222.
    m_ExtruderTemperatureDisplay1->setGeometry(0, 144, 510, 66);
    m_ExtruderTemperatureControl1->setGeometry(336, 20, 154, 119);

    connect(
        m_LoadNewButton, &ScaleablePushButton::Action, this, &ChangeFilamentContainer::LoadNewButton_Action);
    connect(
        m_RetractButton, &ScaleablePushButton::Action, this, &ChangeFilamentContainer::RetractButton_Action);
    // Connected after the box has been filled, so that text changes made while building the page
    // cannot reach the handler and send the printer a target.
    connect(m_T0SetPoint, &scaleableComboBox::TextChanged, this,
        &ChangeFilamentContainer::T0SetPoint_TextChanged);
}

// Hides this page before showing the other, so the two are never visible together. The owner must
// have called setLoadPage before the button can be used, as hiding happens in either case.
void ChangeFilamentContainer::LoadNewButton_Action()
{
    // Nothing leads back: the load page stays until the window closes.
    setVisible(false);
    if (m_loadPage)
        m_loadPage->setVisible(true);
}

// Sends one extruder move of -50, where the minus sign means pulling back rather than feeding. At
// 250 mm/min the pull takes 50 / 250 = 0.2 minutes, or 12 seconds. Each click sends a further
// move, which is how step B's repeat works.
void ChangeFilamentContainer::RetractButton_Action()
{
    // The printer takes the feed of E (250 mm/min) for the pull; T2 and T3
    // ask the user to let the extruder reach its target first.
    Globals::sendMove(QStringLiteral("E"), QStringLiteral("-50"), 0);
}

void ChangeFilamentContainer::T0SetPoint_TextChanged()
{
    // The prefix ends in S so that the value can follow directly: an entry of 220 gives "M104 T0
    // S220".
    sendSetPoint(QStringLiteral("M104 T0 S"), *m_T0SetPoint);
}
