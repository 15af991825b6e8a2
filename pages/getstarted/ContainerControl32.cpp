/*
 * Offers two ways to connect to the printer, with a port hint for the user's system. Both buttons
 * first ask whether the port is already open, and leave the connection and the Next button alone
 * if it is. Otherwise they disable Next and start an attempt, one through the shell's connection
 * window, the other through the scan in Globals. The result does not come back to this page: Next
 * is enabled again from elsewhere. The hints share one place on a panel, one hint per page.
 */
#include "pages/getstarted/ContainerControl32.h"

#include "link/Globals.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/shell/Shell.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/PicturePart.h"

namespace {

const QString cableText = QStringLiteral(
    "C.  After connecting the USB cable to your Tarvo, plug the other end into your computer.");
// Quotes the captions of both buttons, which are set in the constructor; keep the wording the
// same.
const QString connectText = QStringLiteral(
    "D.  Click \"Automatic Connection\" below to automatically connect to your Tarvo.  If the Automatic "
    "Connection fails, or you wish to choose which printer to connect to, click \"Manual Connection\" and "
    "use the instructions below.");

// The first paragraph of each hint; every hint ends with the same second
// paragraph.
const QString genericHint = QStringLiteral(
    "Select the COM port that has been assigned to your Tarvo - on Windows, this will usually be COM3, on "
    "Mac it will look something like \"/dev/tty/cu.modem621\", and on Linux it will look something like "
    "\"/dev/tty/ACM0\" or \"/dev/tty/USB0\". Click \"Connect\" once the correct COM port has been "
    "selected.");
const QString linuxHint = QStringLiteral(
    "Select the communication port/device ID that has been assigned to your Tarvo - for Linux users, this "
    "will look something like \"/dev/ttyACM0\" or \"/dev/ttyUSB0\".  Click \"Connect\" once the correct "
    "communication port has been selected.");
const QString windowsHint = QStringLiteral(
    "Select the COM port that has been assigned to your Tarvo - for Windows users, this will usually be "
    "COM3.  Click \"Connect\" once the correct COM port has been selected.");
const QString macHint = QStringLiteral(
    "Select the communication port that has been assigned to your Tarvo - for Mac users, this will look "
    "something like \"/dev/cu.usbmodem621\".  Click \"Connect\" once the correct COM port has been "
    "selected.");
// Kept apart from the hints so that its wording is changed in one place; designHint appends it to
// each of them.
const QString fansText = QStringLiteral(
    "Once connected, two fans on the printer will turn on and run for several seconds, then turn off - "
    "this is normal.  They will turn back on when the hotend goes above 50 °C.");

// A hint reaches down over the top edge of the buttons below it; clicks
// there belong to the buttons.
void designHint(
    ScaleableLabel* label, int height, const QString& firstParagraph, scaleablePagePanel* panel, int page)
{
    // The two carriage returns leave an empty line between the paragraphs. With a height of 122
    // the label ends at y = 367, past the panel's end at 348 and 7 pixels into the Manual
    // Connection button, which starts at 360.
    designText(label, QRect(20, 245, 470, height), firstParagraph + QStringLiteral("\r\r") + fansText);
    // Qt then delivers mouse events to whatever lies beneath the label. The manual button is
    // created before the hints and so lies under them; without this its top edge would not react
    // to clicks.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setHost(panel, page);
}

} // namespace

const QString ContainerControl32::USB1Image = QStringLiteral("USB1Image.jpg");
const QString ContainerControl32::USB2Image = QStringLiteral("USB2Image.jpg");
// Leaves out the top 15 rows; the rest is exactly twice the size of the 225 by 110 canvases.
const QRect ContainerControl32::PictureSource(0, 15, 450, 220);

ContainerControl32::ContainerControl32(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_ConnectionButton(new ScaleablePushButton(this))
    , m_Label2(new ScaleableLabel(this))
    , m_USB1Canvas(new scaleableCanvas(this))
    , m_USB2Canvas(new scaleableCanvas(this))
    , m_Label1(new ScaleableLabel(this))
    , m_PagePanel1(new scaleablePagePanel(this))
    , m_ConnectLabelLinux(new ScaleableLabel(this))
    , m_ConnectLabelWindows(new ScaleableLabel(this))
    , m_ConnectLabelMac(new ScaleableLabel(this))
    , m_ConnectLabelGeneric(new ScaleableLabel(this))
    , m_AutoConnectButton(new ScaleablePushButton(this))
{
    resize(510, 400);

    m_ConnectionButton->setGeometry(20, 360, 150, 20);
    m_ConnectionButton->setText(QStringLiteral("Manual Connection"));

    designText(m_Label2, QRect(20, 20, 470, 20), cableText, false);
    m_Label2->setAutoFillBackground(true);

    m_USB1Canvas->setGeometry(20, 52, 225, 110);
    m_USB2Canvas->setGeometry(265, 52, 225, 110);

    designText(m_Label1, QRect(20, 174, 470, 59), connectText);

    // The step driver chooses the page whenever it shows this step.
    m_PagePanel1->setGeometry(20, 245, 470, 103);
    // The pages are 0 for the generic hint, 1 Linux, 2 Windows and 3 Mac. ContainerControl31
    // numbers its panel differently (0 Windows, 1 Linux, 2 Mac), so one page number can't serve
    // both panels.
    m_PagePanel1->setPageCount(4);
    // The generic hint names ports for all three systems, so it suits any computer until a page is
    // chosen.
    m_PagePanel1->setValue(0);

    designHint(m_ConnectLabelLinux, 122, linuxHint, m_PagePanel1, 1);
    designHint(m_ConnectLabelWindows, 122, windowsHint, m_PagePanel1, 2);
    // The shorter Mac hint needs only 95, ends at y = 340 and stays clear of the buttons.
    designHint(m_ConnectLabelMac, 95, macHint, m_PagePanel1, 3);
    designHint(m_ConnectLabelGeneric, 122, genericHint, m_PagePanel1, 0);

    // Two pixels taller than the manual button and one higher, so both are centred on y = 370.
    m_AutoConnectButton->setGeometry(340, 359, 150, 22);
    m_AutoConnectButton->setText(QStringLiteral("Automatic Connection"));

    connect(
        m_ConnectionButton, &ScaleablePushButton::Action, this, &ContainerControl32::ConnectionButton_Action);
    connect(m_USB1Canvas, &scaleableCanvas::Paint, this, &ContainerControl32::USB1Canvas_Paint);
    connect(m_USB2Canvas, &scaleableCanvas::Paint, this, &ContainerControl32::USB2Canvas_Paint);
    connect(m_AutoConnectButton, &ScaleablePushButton::Action, this,
        &ContainerControl32::AutoConnectButton_Action);
}

void ContainerControl32::ConnectionButton_Action()
{
    // Returns without a message, unlike the automatic button, and before Next is touched, so a
    // connected user can still go on.
    if (Globals::flagCommPortReady())
        return;
    // Held back until the window's attempt connects or fails; closing the
    // window without one leaves it so.
    Shell::instance().setNextEnabled(false);
    // Comes after Next is disabled, so that an attempt which ends while this call is still running
    // can enable Next without being overruled.
    Shell::instance().showConnectionWindow();
}

void ContainerControl32::USB1Canvas_Paint(QPainter& g)
{
    drawPicturePart(g, *m_USB1Canvas, USB1Image, PictureSource);
}

void ContainerControl32::USB2Canvas_Paint(QPainter& g)
{
    drawPicturePart(g, *m_USB2Canvas, USB2Image, PictureSource);
}

void ContainerControl32::AutoConnectButton_Action()
{
    // Keeps a scan from starting over a working connection; Next stays as it was.
    if (Globals::flagCommPortReady()) {
        Globals::showMessage(QStringLiteral("It looks like we are already connected."));
        return;
    }
    // The scan returns at once: the printer's start-up line, or the last
    // silent port given up, enables Next again later.
    Globals::autoConnect();
    // Relies on the scan reporting its result only after autoConnect has returned. A result
    // delivered inside that call would have its enabling of Next undone here.
    Shell::instance().setNextEnabled(false);
}
