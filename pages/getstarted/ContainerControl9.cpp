/*
 * Builds a page that heats the printer in two clicks, platform first and extruder second. Each
 * click hands one temperature command to Globals::serialWrite and then changes which control can
 * be used next: the platform's click unlocks the extruder's button, and the extruder's click locks
 * Next in the shell. Nothing here reads a temperature or changes a caption after construction, so
 * progress reaches the page only through the widgets its accessors hand out.
 */
#include "pages/getstarted/ContainerControl9.h"

#include "link/Globals.h"
#include "link/LinkTexts.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/shell/Shell.h"
#include "ui/widgets/BedTemperatureDisplay.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/ExtruderTemperatureContainer.h"
#include "ui/widgets/ExtruderTemperatureDisplay.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/PicturePart.h"

#include <QProgressBar>

namespace {

// The 70 °C is wording only: the target sent is the literal in HeatPlatformButton_Action, so the
// two must be changed together, along with platformStepText.
const QString platformHelpTag
    = QStringLiteral("Click to begin heating the build platform to 70 °C, so it "
                     "will be ready for a test print after the filament is loaded.");
const QString platformStepText = QStringLiteral("A.  Click to begin heating the build platform to 70 °C, so "
                                                "it will be ready for a test print after the filament is "
                                                "loaded.");
// The 220 °C appears again in the M104 command, in the hidden bar's range and in the hidden target
// label.
const QString extruderHelpTag
    = QStringLiteral("Click to heat the extruder to 220 °C, the correct temperature "
                     "for the PLA filament included with your Tarvo.");
const QString nextText = QStringLiteral(
    "The \"Next\" button will be disabled until the extruder is hot and bed is heating; fans on the printer "
    "will turn on once the extruder is above 50 °C.");
// Two lines.
const QString warningText
    = QStringLiteral("This step will heat the printer so it is ready to feed filament and then print.\rThe "
                     "bed and nozzle will be hot during and after this step - Do Not Touch.");

} // namespace

const QString ContainerControl9::HotIcon80x80 = QStringLiteral("hbp_etch_testing_coloring.png");
// The canvases that show this part are 40 by 40, half its side length.
const QRect ContainerControl9::HotIconSource(0, 0, 80, 80);

// Every child gets this page as its parent, so Qt deletes them with it and no destructor is
// needed. Members are initialised in the order the header declares them, and siblings created
// later are stacked higher, so reordering the declarations can change which widget covers which.
ContainerControl9::ContainerControl9(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_HeatPlatformButton(new ScaleablePushButton(this))
    , m_Label8(new ScaleableLabel(this))
    , m_HeatExtruderButton(new ScaleablePushButton(this))
    , m_Label9(new ScaleableLabel(this))
    , m_ExtruderTempBar(new QProgressBar(this))
    , m_ExtruderLowTemp(new ScaleableLabel(this))
    , m_ExtruderTargetTemp(new ScaleableLabel(this))
    , m_ExtruderTemp(new ScaleableLabel(this))
    , m_ExtruderTemperatureContainer1(new ExtruderTemperatureContainer(this))
    , m_BedTemperatureDisplay1(new BedTemperatureDisplay(this))
    , m_ExtruderTemperatureDisplay1(new ExtruderTemperatureDisplay(this))
    , m_Label1(new ScaleableLabel(this))
    , m_Canvas1(new scaleableCanvas(this))
    , m_scaleableCanvas1(new scaleableCanvas(this))
{
    resize(510, 400);

    m_HeatPlatformButton->setGeometry(124, 100, 262, 40);
    m_HeatPlatformButton->setText(LinkTexts::heatPlatformOff);
    m_HeatPlatformButton->setDefault(true);
    m_HeatPlatformButton->setToolTip(platformHelpTag);

    // Off the page to the right.
    designText(m_Label8, QRect(546, 104, 470, 36), platformStepText);
    m_Label8->setAutoFillBackground(true);
    // Hidden as well as out of bounds, so widening the page past 546 would not by itself reveal
    // it.
    m_Label8->setVisible(false);

    // Usable once the platform is heating.
    m_HeatExtruderButton->setGeometry(124, 168, 262, 40);
    m_HeatExtruderButton->setText(LinkTexts::heatExtruderOff);
    m_HeatExtruderButton->setDefault(true);
    // Only the starting state: HeatPlatformButton_Action enables the button, and nothing in this
    // class disables it again.
    m_HeatExtruderButton->setEnabled(false);
    m_HeatExtruderButton->setToolTip(extruderHelpTag);

    designText(m_Label9, QRect(20, 220, 470, 52), nextText);

    // Below the page's bottom edge, left over from an earlier layout: nothing
    // shows them or writes to them.
    m_ExtruderTempBar->setGeometry(20, 448, 470, 20);
    m_ExtruderTempBar->setRange(0, 220);
    m_ExtruderTempBar->setValue(0);
    hideAndDisable(m_ExtruderTempBar);

    designText(m_ExtruderLowTemp, QRect(20, 472, 50, 20), QStringLiteral("0 °C"), false);
    hideAndDisable(m_ExtruderLowTemp);

    designText(
        m_ExtruderTargetTemp, QRect(440, 472, 50, 20), QStringLiteral("220 °C"), false, Qt::AlignRight);
    hideAndDisable(m_ExtruderTargetTemp);

    designText(m_ExtruderTemp, QRect(186, 424, 304, 20), QStringLiteral("Extruder Temperature °C"), false);
    setBold(m_ExtruderTemp);
    hideAndDisable(m_ExtruderTemp);

    m_ExtruderTemperatureContainer1->setGeometry(44, 456, 510, 108);
    hideAndDisable(m_ExtruderTemperatureContainer1);

    // The platform's box reaches below the page's bottom edge; its contents
    // stay inside. The extruder's widget lies over its top.
    m_BedTemperatureDisplay1->setGeometry(0, 328, 510, 108);
    // This box spans 264 to 356 and the platform's starts at 328, so they share 28 pixels; being
    // created later keeps this one on top.
    m_ExtruderTemperatureDisplay1->setGeometry(0, 264, 510, 92);

    designText(m_Label1, QRect(20, 31, 470, 61), warningText);
    setBold(m_Label1);

    // Both icons use the top and height of their button (100 and 168, 40 high), so moving a button
    // means moving its icon too.
    m_Canvas1->setGeometry(44, 100, 40, 40);
    m_scaleableCanvas1->setGeometry(44, 168, 40, 40);

    connect(m_HeatPlatformButton, &ScaleablePushButton::Action, this,
        &ContainerControl9::HeatPlatformButton_Action);
    connect(m_HeatExtruderButton, &ScaleablePushButton::Action, this,
        &ContainerControl9::HeatExtruderButton_Action);
    connect(m_Canvas1, &scaleableCanvas::Paint, this, &ContainerControl9::Canvas1_Paint);
    connect(m_scaleableCanvas1, &scaleableCanvas::Paint, this, &ContainerControl9::scaleableCanvas1_Paint);
}

// The result of serialWrite is ignored because it reports failures to the user itself. The text
// already ends in a line feed, so it is sent unchanged, and a repeated click merely sends the same
// target again.
void ContainerControl9::HeatPlatformButton_Action()
{
    // The platform heats without the printer waiting for it. The caption is
    // not touched: it changes once the printer reports the new target, so a
    // refused command leaves it at "(Off)".
    Globals::serialWrite(QStringLiteral("M140 S70\n"), Globals::ReplyTimeoutSeconds);
    // The extruder's turn comes next, whatever the write path did; Return
    // now belongs to the extruder's button.
    m_HeatExtruderButton->setEnabled(true);
    m_HeatExtruderButton->setDefault(true);
    m_HeatPlatformButton->setDefault(false);
}

void ContainerControl9::HeatExtruderButton_Action()
{
    // M104 sets the target without making the printer wait. The text holds neither "G28" nor "G1",
    // so serialWrite does not refuse it during a print.
    Globals::serialWrite(QStringLiteral("M104 T0 S220\n"), Globals::ReplyTimeoutSeconds);
    // Held back until the printer reports the extruder hot enough.
    Shell::instance().setNextEnabled(false);
}

void ContainerControl9::Canvas1_Paint(QPainter& g)
{
    drawPicturePart(g, *m_Canvas1, HotIcon80x80, HotIconSource);
}

// Differs from Canvas1_Paint only in the canvas passed; both icons share one picture, so replacing
// it changes both.
void ContainerControl9::scaleableCanvas1_Paint(QPainter& g)
{
    drawPicturePart(g, *m_scaleableCanvas1, HotIcon80x80, HotIconSource);
}
