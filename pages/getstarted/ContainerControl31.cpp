/*
 * Shows the driver instructions for one operating system at a time, above a power step and two
 * pictures common to all. The three driver texts occupy the same place and are tied to pages of
 * one panel, so the panel's value alone decides which is seen. The constructor gives the panel its
 * page count first, then places each text and assigns it to its page. The pictures are drawn when
 * their canvases ask for painting.
 */
#include "pages/getstarted/ContainerControl31.h"

#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/PicturePart.h"

namespace {

const QString headingText
    = QStringLiteral("This step enables your Tarvo and your computer to communicate data and commands.");
// The step letters run on across two pages: A and B here, C and D in ContainerControl32. A step
// added here shifts the letters there, and the Mac text below also refers to Step B by name.
const QString powerText = QStringLiteral("B.  Flip the power switch on before connecting the USB cable. Make "
                                         "sure the SD card is inserted in the Tarvo.");
// Quotes the caption of the button below it; the two must be changed together.
const QString windowsText = QStringLiteral(
    "A.  Windows users will need to click \"Install Driver\" below to install the printer communication "
    "driver; click \"Yes\" in the window that pops up to install the driver.");
// Two paragraphs with an empty line between them.
const QString linuxText = QStringLiteral(
    "A.  Linux users do not need to install a driver to communicate with the Tarvo, however, your user "
    "account will need to be a member of the \"dialout\" group to access the serial port.\r\rPlease open a "
    "terminal, and send \"sudo usermod -a -G dialout $USER\", (replacing $USER with your username) then log "
    "out and log in, before proceeding.");
const QString macText = QStringLiteral(
    "A.  Mac users do not need to install a driver to communicate with the Tarvo - continue to Step B.");

} // namespace

const QString ContainerControl31::PowerImage = QStringLiteral("PowerImage.jpg");
const QString ContainerControl31::SDImage = QStringLiteral("SDImage.jpg");
// Skips the top 15 rows of the picture and takes the next 220. The 450 by 220 part is exactly
// twice the 225 by 110 canvases, so the proportions match.
const QRect ContainerControl31::PictureSource(0, 15, 450, 220);

ContainerControl31::ContainerControl31(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_Label1(new ScaleableLabel(this))
    , m_PowerCanvas(new scaleableCanvas(this))
    , m_SDCanvas(new scaleableCanvas(this))
    , m_ScaleableLabel1(new ScaleableLabel(this))
    , m_PagePanel1(new scaleablePagePanel(this))
    , m_DriverLabelMac(new ScaleableLabel(this))
    , m_DriverLabelWindows(new ScaleableLabel(this))
    , m_WindowsDriverButton(new ScaleablePushButton(this))
    , m_DriverLabelLinux(new ScaleableLabel(this))
{
    resize(510, 400);

    designText(m_Label1, QRect(20, 183, 470, 36), powerText);
    m_Label1->setAutoFillBackground(true);

    m_PowerCanvas->setGeometry(20, 231, 225, 110);
    m_SDCanvas->setGeometry(265, 231, 225, 110);

    designText(m_ScaleableLabel1, QRect(20, 14, 470, 20), headingText, false);
    setBold(m_ScaleableLabel1);

    // The step driver chooses the page whenever it shows this step.
    m_PagePanel1->setGeometry(20, 46, 470, 125);
    // Pages count from 0, so three pages allow the numbers 0 to 2 used by the setHost calls below.
    m_PagePanel1->setPageCount(3);
    // The Windows text stands here until another page is chosen.
    m_PagePanel1->setValue(0);

    // Positions are written in the page's coordinates, not the panel's: (30, 53) lies 10 to the
    // right of and 7 below the panel's corner at (20, 46).
    designText(m_DriverLabelMac, QRect(30, 53, 450, 73), macText);
    m_DriverLabelMac->setHost(m_PagePanel1, 2);

    designText(m_DriverLabelWindows, QRect(30, 53, 450, 73), windowsText);
    m_DriverLabelWindows->setHost(m_PagePanel1, 0);

    m_WindowsDriverButton->setGeometry(200, 131, 110, 20);
    m_WindowsDriverButton->setText(QStringLiteral("Install Driver"));
    // On the same page as the Windows text, so that the button comes and goes with the instruction
    // that mentions it.
    m_WindowsDriverButton->setHost(m_PagePanel1, 0);

    // Taller than the other two texts: it reaches y = 151 and so covers the place of the driver
    // button (131 to 151). That works only because the two are on different pages.
    designText(m_DriverLabelLinux, QRect(30, 53, 450, 98), linuxText);
    m_DriverLabelLinux->setHost(m_PagePanel1, 1);

    connect(m_PowerCanvas, &scaleableCanvas::Paint, this, &ContainerControl31::PowerCanvas_Paint);
    connect(m_SDCanvas, &scaleableCanvas::Paint, this, &ContainerControl31::SDCanvas_Paint);
    connect(m_WindowsDriverButton, &ScaleablePushButton::Action, this,
        &ContainerControl31::WindowsDriverButton_Action);
}

void ContainerControl31::PowerCanvas_Paint(QPainter& g)
{
    drawPicturePart(g, *m_PowerCanvas, PowerImage, PictureSource);
}

void ContainerControl31::SDCanvas_Paint(QPainter& g)
{
    drawPicturePart(g, *m_SDCanvas, SDImage, PictureSource);
}

void ContainerControl31::WindowsDriverButton_Action()
{
}
