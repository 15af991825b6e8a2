/*
 * Builds a 368 by 199 panel whose visible part is a title above two temperature controls, and
 * wires three further controls to the windows or page they open. The constructor places and
 * connects everything once, and the widgets are Qt children, so their parent deletes them. Both
 * window openers go through platform::showModal, which normally holds the caller until the window
 * is closed, hidden or destroyed, while the link goes to platform::openUrl.
 */
#include "pages/print/PrintContainerFull.h"

#include "link/Globals.h"
#include "pages/maintenance/ChangeFilamentWindow.h"
#include "pages/maintenance/TapingWindow.h"
#include "platform/ModalWindow.h"
#include "platform/WebLink.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/TextSize.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/kit/scaleableRadioButton.h"
#include "ui/shell/WebAddresses.h"
#include "ui/widgets/BedTemperatureControl.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/ExtruderTemperatureControl.h"
#include "ui/widgets/Fonts.h"

// The canvas is built before the two radio buttons because it is their parent. Members are
// initialised in the order the header declares them, so m_FilamentRadios must stay declared above
// both.
PrintContainerFull::PrintContainerFull(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_FilamentLabel(new ScaleableLabel(this))
    , m_FilamentRadios(new scaleableCanvas(this))
    , m_FilamentABS(new scaleableRadioButton(m_FilamentRadios))
    , m_FilamentPLA(new scaleableRadioButton(m_FilamentRadios))
    , m_LinkChecklist(new ScaleableLabel(this))
    , m_PushButton1(new ScaleablePushButton(this))
    , m_PushButton2(new ScaleablePushButton(this))
    , m_BedTemperatureControl1(new ::BedTemperatureControl(this))
    , m_ExtruderTemperatureControl1(new ::ExtruderTemperatureControl(this))
    , m_Label1(new ScaleableLabel(this))
{
    resize(368, 199);

    designText(m_FilamentLabel, QRect(20, 0, 150, 20), QStringLiteral("Filament Type"), false);
    hideAndDisable(m_FilamentLabel);

    // The filament type is one radio group inside this canvas, which draws
    // nothing; places in the canvas's coordinates (the panel's 92, 28 and
    // 30, 28). Nothing reads the choice.
    m_FilamentRadios->setGeometry(20, 18, 160, 40);
    hideAndDisable(m_FilamentRadios);
    // The canvas starts at 20, 18, so the panel's x of 92 becomes 72 and its y of 28 becomes 10.
    m_FilamentABS->setGeometry(92 - 20, 28 - 18, 50, 20);
    m_FilamentABS->setText(QStringLiteral("ABS"));
    hideAndDisable(m_FilamentABS);
    m_FilamentPLA->setGeometry(30 - 20, 28 - 18, 50, 20);
    m_FilamentPLA->setText(QStringLiteral("PLA"));
    m_FilamentPLA->setChecked(true);
    hideAndDisable(m_FilamentPLA);

    designLabel(m_LinkChecklist, QRect(230, 8, 150, 20), QStringLiteral("Pre-Print Checklist"));
    m_LinkChecklist->setTextColor(QColor(0x00, 0x00, 0xCC));
    hideAndDisable(m_LinkChecklist);

    m_PushButton1->setGeometry(20, 37, 150, 20);
    m_PushButton1->setText(QStringLiteral("Change Filament..."));
    hideAndDisable(m_PushButton1);
    m_PushButton2->setGeometry(182, 37, 150, 20);
    m_PushButton2->setText(QStringLiteral("Apply Fresh Tape..."));
    hideAndDisable(m_PushButton2);

    // Both are 154 wide: 20 + 154 ends at 174, a gap of 20 leads to 194, and ending at 348 leaves
    // 20 to the right edge.
    m_BedTemperatureControl1->setGeometry(20, 60, 154, 119);
    m_ExtruderTemperatureControl1->setGeometry(194, 60, 154, 119);

    // The title's area spans y 8 to 48 and overlaps the hidden link and buttons, which would
    // collide with it if shown again.
    designText(m_Label1, QRect(72, 8, 223, 40), QStringLiteral("Temperature Controls"), false);
    setBold(m_Label1);
    kit::TextSize::applyPixelSize(*m_Label1, 14);

    connect(m_LinkChecklist, &ScaleableLabel::MouseDown, this, &PrintContainerFull::LinkChecklist_MouseDown);
    connect(m_PushButton1, &ScaleablePushButton::Action, this, &PrintContainerFull::PushButton1_Action);
    connect(m_PushButton2, &ScaleablePushButton::Action, this, &PrintContainerFull::PushButton2_Action);
}

bool PrintContainerFull::LinkChecklist_MouseDown(int, int)
{
    platform::openUrl(WebAddresses::supportPage());
    return false;
}

void PrintContainerFull::PushButton1_Action()
{
    // Set before the window shows: its extruder display follows the
    // printer's reports from the first one on. Its close clears the flag.
    Globals::changeFilamentWindowVisible = true;
    platform::showModal(&ChangeFilamentWindow::instance());
}

void PrintContainerFull::PushButton2_Action()
{
    // Unlike the other opener, this one sets no flag first.
    platform::showModal(&TapingWindow::instance());
}
