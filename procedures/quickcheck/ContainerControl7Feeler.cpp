#include "procedures/quickcheck/ContainerControl7Feeler.h"

#include "link/Globals.h"
#include "link/LinkTexts.h"
#include "platform/Numbers.h"
#include "procedures/quickcheck/FeelerPageParts.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/shell/Shell.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/BedMotionButtons.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/LevelingPictures.h"
#include "ui/widgets/PicturePart.h"

#include <QToolButton>

using namespace feeler;

namespace {

const char* const notPositionedMessage = "The platform and extruder have not been positioned since the "
                                         "printer connected, so this height can't be saved.  Please "
                                         "position them first, then set the starting height.";

// The page's own jog buttons of an earlier layout, kept off the page.
void designLegacyArrow(QToolButton* button, const char* picture, int left, int top, const QString& helpTag)
{
    hideAndDisable(designArrow(button, picture, left, top, helpTag));
}

void designLegacyHeading(ScaleableLabel* label, int left, int top, const QString& text)
{
    designText(label, QRect(left, top, 100, 20), text, false, Qt::AlignTop);
    setBold(label);
    hideAndDisable(label);
}

// The offset goes to zero (not stored) first, so that the height the user
// reaches afterwards is free of the old one; then to the bed centre, the bed
// at `startHeight`.
QStringList positioningLines(int startHeight)
{
    return QStringList { QStringLiteral("M206 Z0") } + toTheCentreLines(startHeight);
}

// The nozzle touches the gauge at `z`, measured with a zero offset: the
// negated Z makes that height the new zero, stored for good. Homing Z then
// lowers the bed from the nozzle.
QStringList savingLines(double z)
{
    return { QStringLiteral("M206 Z") + platform::numberText(-1.0 * z), QStringLiteral("M500"),
        QStringLiteral("G28 Z") };
}

} // namespace

ContainerControl7Feeler::ContainerControl7Feeler(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_PositionButton(new ScaleablePushButton(this))
    , m_Label2(new ScaleableLabel(this))
    , m_Label5(new ScaleableLabel(this))
    , m_Label8(new ScaleableLabel(this))
    , m_Label6(new ScaleableLabel(this))
    , m_Label3(new ScaleableLabel(this))
    , m_Label10(new ScaleableLabel(this))
    , m_MoveDown1(new QToolButton(this))
    , m_MoveUp1(new QToolButton(this))
    , m_MoveDown10th(new QToolButton(this))
    , m_MoveUp10th(new QToolButton(this))
    , m_ZEndstopButton(new ScaleablePushButton(this))
    , m_Label11(new ScaleableLabel(this))
    , m_MoveDown100th(new QToolButton(this))
    , m_MoveUp100th(new QToolButton(this))
    , m_BedMotionButtons1(new BedMotionButtons(this))
    , m_StartingHeightCanvas(new scaleableCanvas(this))
    , m_Label1(new ScaleableLabel(this))
    , m_ScaleableLabel1(new ScaleableLabel(this))
{
    resize(510, 400);

    designButton(m_PositionButton, QRect(149, 63, 212, 20), QStringLiteral("Position Platform and Extruder"),
        QStringLiteral("Home the X, Y and Z axes, and then move the Bed and Extruder to the Starting Height "
                       "adjustment starting position."));
    designText(m_Label2, QRect(548, 321, 212, 85),
        QStringLiteral("E. Move the platform up until the extruder tip is just touching the feeler gauge - "
                       "you will feel this as you move the gauge forward and back."));
    hideAndDisable(m_Label2);
    designText(m_Label5, QRect(555, 224, 212, 99),
        QStringLiteral("D. Move the platform to about 0.2mm from the extruder tip (so the nozzle is just a "
                       "bit away from the blue feel gauge)."));
    hideAndDisable(m_Label5);
    designText(m_Label8, QRect(20, 25, 470, 36),
        QStringLiteral("A.  Click “Position Platform and Extruder” to move the platform and extruder to the "
                       "starting height adjustment position."));
    designText(m_Label6, QRect(20, 95, 212, 122),
        QStringLiteral("B.  If there is filament on the nozzle, remove it now with the tweezers.\r\r"
                       "C.  Use the “Bed Height” controls below to move the bed up, until you can feel the "
                       "nozzle causing slight resistance on the feeler gauge as you move it back and "
                       "forth."));
    designLegacyHeading(m_Label3, 600, 108, QStringLiteral("Move 1 mm"));
    designLegacyHeading(m_Label10, 600, 192, QStringLiteral("Move 0.1 mm"));
    designLegacyArrow(
        m_MoveDown1, "ArrowDown.png", 564, 122, QStringLiteral("Click to move the bed DOWN 1mm."));
    designLegacyArrow(m_MoveUp1, "ArrowUp.png", 564, 94, QStringLiteral("Click to move the bed UP 1mm."));
    designLegacyArrow(
        m_MoveDown10th, "ArrowDown.png", 564, 206, QStringLiteral("Click to move the bed DOWN 0.1mm."));
    designLegacyArrow(
        m_MoveUp10th, "ArrowUp.png", 564, 178, QStringLiteral("Click to move the bed UP 0.1mm."));
    designButton(m_ZEndstopButton, QRect(149, 360, 212, 20), QStringLiteral("Set Starting Height"),
        QStringLiteral("Save this Starting Height to the printer."));
    designLegacyHeading(m_Label11, 600, 275, QStringLiteral("Move 0.01 mm"));
    designLegacyArrow(
        m_MoveDown100th, "ArrowDown.png", 564, 289, QStringLiteral("Click to move the bed DOWN 0.01mm."));
    designLegacyArrow(
        m_MoveUp100th, "ArrowUp.png", 564, 261, QStringLiteral("Click to move the bed UP 0.01mm."));
    embedBedPanel(m_BedMotionButtons1, QRect(93, 218, 324, 92), true);
    m_StartingHeightCanvas->setGeometry(265, 95, 225, 104);
    designText(m_Label1, QRect(20, 322, 470, 45),
        QStringLiteral("D.  After you have achieved the proper distance between your bed and nozzle, click "
                       "\"Set Starting Height\" to continue."));
    designText(m_ScaleableLabel1, QRect(20, 1, 470, 20),
        QStringLiteral("This step guarantees that your nozzle prints exactly where you tell it to."), false,
        Qt::AlignTop);
    setBold(m_ScaleableLabel1);

    connect(m_PositionButton, &ScaleablePushButton::Action, this,
        &ContainerControl7Feeler::PositionButton_Action);
    connect(m_MoveDown1, &QToolButton::clicked, this, &ContainerControl7Feeler::MoveDown1_Action);
    connect(m_MoveUp1, &QToolButton::clicked, this, &ContainerControl7Feeler::MoveUp1_Action);
    connect(m_MoveDown10th, &QToolButton::clicked, this, &ContainerControl7Feeler::MoveDown10th_Action);
    connect(m_MoveUp10th, &QToolButton::clicked, this, &ContainerControl7Feeler::MoveUp10th_Action);
    connect(m_ZEndstopButton, &ScaleablePushButton::Action, this,
        &ContainerControl7Feeler::ZEndstopButton_Action);
    connect(m_MoveDown100th, &QToolButton::clicked, this, &ContainerControl7Feeler::MoveDown100th_Action);
    connect(m_MoveUp100th, &QToolButton::clicked, this, &ContainerControl7Feeler::MoveUp100th_Action);
    connect(m_StartingHeightCanvas, &scaleableCanvas::Paint, this,
        &ContainerControl7Feeler::StartingHeightCanvas_Paint);
}

void ContainerControl7Feeler::PositionButton_Action()
{
    if (!connectedAfterAsking())
        return;
    // The write path lets "M206" through during a print, where clearing the
    // offset would move the nozzle of the running print.
    if (Globals::flagPrinting) {
        Globals::showMessage(LinkTexts::whilePrinting);
        return;
    }
    if (!Globals::sendLines(positioningLines(Globals::ZCalibrationStartPoint)))
        return;
    m_positionedOnConnection = Globals::ConnectionCount;
    m_ZEndstopButton->setEnabled(true);
    Shell::instance().setNextEnabled(false);
}

void ContainerControl7Feeler::ZEndstopButton_Action()
{
    if (!connectedAfterAsking())
        return;
    // Neither a new offset nor a store of it may reach a running print.
    if (Globals::flagPrinting) {
        Globals::showMessage(LinkTexts::whilePrinting);
        return;
    }
    // The printer restarts with every connection: it is no longer homed, and
    // the zero offset the positioning set is gone. A Z from then on would
    // store a wrong starting height for good.
    if (m_positionedOnConnection == 0 || m_positionedOnConnection != Globals::ConnectionCount) {
        Globals::showMessage(QString::fromUtf8(notPositionedMessage));
        return;
    }
    // The last reported Z: a jog whose answer is still on its way is not in
    // it.
    if (!Globals::sendLines(savingLines(Globals::ZPosition())))
        return;
    m_ZEndstopButton->setText(QStringLiteral("Starting Height Set"));
    m_ZEndstopButton->setEnabled(false);
    m_PositionButton->setText(QStringLiteral("Start Over"));
    Shell::instance().setNextEnabled(true);
    Globals::gStep += 1;
    Globals::gShowStep();
}

// The leftover jog buttons move the bed without the panel's guard; a
// negative Z brings the bed up towards the nozzle.

void ContainerControl7Feeler::MoveDown1_Action()
{
    Globals::sendMove(QStringLiteral("Z"), QStringLiteral("1"), 0);
}

void ContainerControl7Feeler::MoveUp1_Action()
{
    Globals::sendMove(QStringLiteral("Z"), QStringLiteral("-1"), 0);
}

void ContainerControl7Feeler::MoveDown10th_Action()
{
    Globals::sendMove(QStringLiteral("Z"), QStringLiteral("0.1"), 0);
}

void ContainerControl7Feeler::MoveUp10th_Action()
{
    Globals::sendMove(QStringLiteral("Z"), QStringLiteral("-0.1"), 0);
}

void ContainerControl7Feeler::MoveDown100th_Action()
{
    Globals::sendMove(QStringLiteral("Z"), QStringLiteral("0.01"), 0);
}

void ContainerControl7Feeler::MoveUp100th_Action()
{
    Globals::sendMove(QStringLiteral("Z"), QStringLiteral("-0.01"), 0);
}

void ContainerControl7Feeler::StartingHeightCanvas_Paint(QPainter& g)
{
    drawPicturePart(g, *m_StartingHeightCanvas, StartingHeightImage, levelingPictureRegion);
}
