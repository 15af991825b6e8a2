// The Advanced tab's manual controls: jog, home, extrude and retract, the
// platform fan, the utilities and the hidden set-point boxes. The handlers
// check nothing themselves: the write path and the jog routine refuse every
// command while no printer is connected, and moves while a print runs, each
// with its own message.
#include "link/Globals.h"
#include "platform/Numbers.h"
#include "platform/Pictures.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/kit/scaleableComboBox.h"
#include "ui/kit/scaleableTabPanel.h"
#include "ui/kit/scaleableTextField.h"
#include "app/CommWindow.h"
#include "app/MainWindow.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/SetPointBox.h"

#include <QPainter>
#include <iterator>

namespace {

// Every line these controls send gets the printer's usual 45 s to answer;
// the write path arms 120 s for homing by itself.
constexpr int replyTimeout = 45;

void send(const QString& command)
{
    Globals::serialWrite(command + QLatin1Char('\n'), replyTimeout);
}

// One jog of the chosen step; feed 0 lets the jog routine take the axis's
// own speed.
void jog(const char* axis, double direction)
{
    Globals::sendMove(QLatin1String(axis), platform::numberText(Globals::gMoveIncrement * direction), 0);
}

// Homing, then a position query whose reply rewrites the position labels.
void home(const QString& command)
{
    send(command);
    send(QStringLiteral("M114"));
}

} // namespace

// --- Position Control --------------------------------------------------------

void MainWindow::IncrementControl_Action(int index)
{
    static const double steps[] = { 0.1, 1.0, 10.0, 20.0 };
    if (index >= 0 && index < int(std::size(steps)))
        Globals::gMoveIncrement = steps[index];
}

void MainWindow::MoveLeft_Action()
{
    jog("X", -1.0);
}

void MainWindow::MoveRight_Action()
{
    jog("X", 1.0);
}

void MainWindow::MoveBack_Action()
{
    jog("Y", -1.0);
}

void MainWindow::MoveForward_Action()
{
    jog("Y", 1.0);
}

// A negative Z move raises the bed towards the nozzle.
void MainWindow::MoveUp_Action()
{
    jog("Z", -1.0);
}

void MainWindow::MoveDown_Action()
{
    jog("Z", 1.0);
}

void MainWindow::HomeX_Action()
{
    home(QStringLiteral("G28 X"));
}

void MainWindow::HomeY_Action()
{
    home(QStringLiteral("G28 Y"));
}

void MainWindow::HomeZ_Action()
{
    home(QStringLiteral("G28 Z"));
}

void MainWindow::HomeAll_Action()
{
    home(QStringLiteral("G28"));
}

void MainWindow::paintAxisPicture(scaleableCanvas* canvas, QPainter& g, const QString& fileName)
{
    // The picture's useful part, stretched to the canvas as it is now.
    g.drawPixmap(
        QRect(0, 0, canvas->width(), canvas->height()), platform::picture(fileName), QRect(0, 0, 250, 268));
}

void MainWindow::CanvasX_Paint(QPainter& g)
{
    paintAxisPicture(m_CanvasX, g, QStringLiteral("TarvoViewX.png"));
}

void MainWindow::CanvasY_Paint(QPainter& g)
{
    paintAxisPicture(m_CanvasY, g, QStringLiteral("TarvoViewY.png"));
}

void MainWindow::CanvasZ_Paint(QPainter& g)
{
    paintAxisPicture(m_CanvasZ, g, QStringLiteral("TarvoViewZ.png"));
}

// --- Filament Control ----------------------------------------------------------

void MainWindow::ExtrudeButton_Action()
{
    const int feed = platform::toInt32(platform::readNumber(m_ExtruderManualSpeed->text()));
    // The distance goes out as typed ("025" stays "025").
    Globals::sendMove(QStringLiteral("E"), m_ExtruderManualDistance->text(), feed);
}

void MainWindow::RetractButton_Action()
{
    const int feed = platform::toInt32(platform::readNumber(m_ExtruderManualSpeed->text()));
    const double distance = platform::readNumber(m_ExtruderManualDistance->text());
    Globals::sendMove(QStringLiteral("E"), platform::numberText(distance * -1.0), feed);
}

// --- Temperature Control -----------------------------------------------------

void MainWindow::FanControl_Action(int index)
{
    if (index == 0)
        send(QStringLiteral("M106 S255"));
    else if (index == 1)
        send(QStringLiteral("M106 S0"));
}

// The hidden boxes send their whole text at every change.
void MainWindow::T0SetPoint_TextChanged()
{
    sendSetPoint(QStringLiteral("M104 T0 S"), *m_T0SetPoint);
}

void MainWindow::T1SetPoint_TextChanged()
{
    sendSetPoint(QStringLiteral("M104 T1 S"), *m_T1SetPoint);
}

void MainWindow::BedSetPoint_TextChanged()
{
    sendSetPoint(QStringLiteral("M140 S"), *m_BedSetPoint);
}

// --- Utilities -----------------------------------------------------------------

void MainWindow::CommButton_Action()
{
    // Not modal: the terminal and the main window are used side by side. An
    // open terminal comes to the front, minimised or not, instead of a
    // second one opening.
    CommWindow::instance().bringToFront();
}

void MainWindow::StopButton_Action()
{
    send(QStringLiteral("M84"));
}

void MainWindow::LevelButton_Action()
{
    enterGetStartedAt(Globals::gLevelStep);
}

void MainWindow::StartHeightButton_Action()
{
    enterGetStartedAt(Globals::gZEndstopStep);
}

void MainWindow::enterGetStartedAt(int step)
{
    m_MainTabs->setValue(0);
    // Enabled first: the step driver disables Next again on the steps that
    // must be finished before going on.
    m_NextButton->setEnabled(true);
    Globals::gStep = step;
    Globals::gShowStep();
    // From now on the step labels answer clicks, as after the welcome tick.
    Globals::gHasClickedYes = true;
}
