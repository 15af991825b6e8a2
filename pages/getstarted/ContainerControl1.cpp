/*
 * Builds the page once in the constructor and then reacts only to signals from its children.
 * Ticking or unticking the box runs one handler, which passes the new state to the shell's Next
 * button and to a global flag, so the page keeps no copy of the answer. The picture is drawn when
 * its canvas asks for painting. The children have the page as parent, so Qt deletes them with it.
 */
#include "pages/getstarted/ContainerControl1.h"

#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/shell/Shell.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/PicturePart.h"

namespace {

const QString welcomeText = QStringLiteral(
    "Now that you’ve joined the Korvane family, it’s time to get down to business!  Before printing, this "
    "app will guide you through each step of the Getting Started process.  Ideal for beginners, our "
    "Ondrello App is a simple series of steps designed to help you create a beautiful first print.  Don’t "
    "worry, it’ll only take a few minutes!");
const QString questionText = QStringLiteral(
    "Have you read the entire user guide and all included documents?  Have you unpacked your Tarvo, "
    "attached the spool holder, and set up the power supply as instructed?  If not, see our user guide "
    "before proceeding.");
const QString noteText = QStringLiteral("Note:  If this is not the first time you've powered on the printer, "
                                        "ensure that the bed and nozzle are cool before proceeding.");

} // namespace

const QString ContainerControl1::WelcomeImage = QStringLiteral("Welcome-Image.png");
// Nearly the same shape as the 165 by 151 canvas (a ratio of 1.087 against 1.093); change the two
// together.
const QRect ContainerControl1::WelcomeImageSource(0, 0, 600, 552);

ContainerControl1::ContainerControl1(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_WelcomeText(new ScaleableLabel(this))
    , m_WelcomeCanvas(new scaleableCanvas(this))
    , m_WelcomeText2(new ScaleableLabel(this))
    , m_ReadManual(new scaleableCheckBox(this))
    , m_WelcomeText3(new ScaleableLabel(this))
{
    resize(510, 400);

    designText(m_WelcomeText, QRect(58, 183, 432, 84), welcomeText);
    setBold(m_WelcomeText);

    m_WelcomeCanvas->setGeometry(172, 20, 165, 151);

    designText(m_WelcomeText2, QRect(58, 279, 432, 77), questionText);

    // Stands in the question's lower right corner, above the question text.
    m_ReadManual->setGeometry(390, 336, 50, 20);
    m_ReadManual->setText(QStringLiteral("Yes"));
    setBold(m_ReadManual);
    // Set before the connection below exists, so building the page touches neither Next nor the
    // flag.
    m_ReadManual->setChecked(false);

    // The width of 320 ends the note at x = 378, short of the box at 390. This label is created
    // after the box and would otherwise lie over it.
    designText(m_WelcomeText3, QRect(58, 331, 320, 77), noteText);

    connect(m_WelcomeCanvas, &scaleableCanvas::Paint, this, &ContainerControl1::WelcomeCanvas_Paint);
    connect(m_WelcomeCanvas, &scaleableCanvas::MouseDown, this, &ContainerControl1::WelcomeCanvas_MouseDown);
    // Qt emits toggled for changes made in code too, so unticking the box with setChecked(false)
    // also disables Next.
    connect(m_ReadManual, &QCheckBox::toggled, this, &ContainerControl1::ReadManual_Action);
}

void ContainerControl1::WelcomeCanvas_Paint(QPainter& g)
{
    drawPicturePart(g, *m_WelcomeCanvas, WelcomeImage, WelcomeImageSource);
}

bool ContainerControl1::WelcomeCanvas_MouseDown(int, int)
{
    return false;
}

void ContainerControl1::ReadManual_Action(bool checked)
{
    Shell::instance().setNextEnabled(checked);
    Globals::gHasClickedYes = checked;
}
