#include "pages/print/PrintContainer3.h"

#include "pages/print/PrintContainer1.h"
#include "pages/print/PrintContainer2.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/shell/Shell.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/PicturePart.h"

namespace {

// Paragraphs are set apart by two carriage returns.
const QString finishedText = QStringLiteral(
    "Congratulations, you have finished your first print!\r\r"
    "If the print looks similar to the one pictured to the right, your Tarvo is successfully setup and is "
    "ready to serve.  Click Done to move to the Advanced tab, where you can access manual controls for the "
    "Tarvo; or click \"Print Something Else\" to go back to the Heating step to prepare the Tarvo for "
    "another print.\r\r"
    "If the print does not look like the one pictured to the right, click \"Retry\" to go back to the "
    "Heating step, to prepare the Tarvo for a second try.\r\r"
    "If you have continued trouble, click on \"Support Site\" for information on how to contact our "
    "Support team.");

// The part of the sample picture that is shown, at twice the canvas's
// design size.
const QRect samplePictureSource(0, 0, 616, 522);

// The heating step, from which the flow leads to loading filament and the
// Print tab again.
constexpr int heatingStep = 6;

} // namespace

PrintContainer3::PrintContainer3(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_PrintDoneButton(new ScaleablePushButton(this))
    , m_Label1(new ScaleableLabel(this))
    , m_RetryPrint(new ScaleablePushButton(this))
    , m_SampleBraceletCanvas(new scaleableCanvas(this))
    , m_PrintSomethingElse(new ScaleablePushButton(this))
{
    resize(680, 425);
    designButton(m_PrintDoneButton, QRect(510, 385, 150, 20), QStringLiteral("Done"));

    designText(m_Label1, QRect(20, 20, 320, 261), finishedText);

    designButton(m_RetryPrint, QRect(20, 385, 150, 20), QStringLiteral("Retry"));
    m_SampleBraceletCanvas->setGeometry(352, 20, 308, 261);
    designButton(m_PrintSomethingElse, QRect(348, 385, 150, 20), QStringLiteral("Print A Different File"));

    connect(m_PrintDoneButton, &ScaleablePushButton::Action, this, &PrintContainer3::PrintDoneButton_Action);
    connect(m_RetryPrint, &ScaleablePushButton::Action, this, &PrintContainer3::RetryPrint_Action);
    connect(
        m_SampleBraceletCanvas, &scaleableCanvas::Paint, this, &PrintContainer3::SampleBraceletCanvas_Paint);
    connect(m_PrintSomethingElse, &ScaleablePushButton::Action, this,
        &PrintContainer3::PrintSomethingElse_Action);
}

void PrintContainer3::restoreChooser()
{
    if (m_chooserPage)
        m_chooserPage->setVisible(true);
    if (m_progressPage)
        m_progressPage->setVisible(false);
}

void PrintContainer3::backToHeating()
{
    restoreChooser();
    Shell::instance().selectMainTab(0);
    setVisible(false);
    Globals::gStep = heatingStep;
    Globals::gShowStep();
}

void PrintContainer3::PrintDoneButton_Action()
{
    restoreChooser();
    // The Advanced tab asks for the connection window itself when no
    // printer is connected.
    Shell::instance().selectMainTab(2);
    setVisible(false);
}

void PrintContainer3::RetryPrint_Action()
{
    backToHeating();
}

void PrintContainer3::SampleBraceletCanvas_Paint(QPainter& g)
{
    // The same part of the picture fills whatever size the canvas has now.
    drawPicturePart(
        g, *m_SampleBraceletCanvas, QStringLiteral("BraceletSamplePrint.jpg"), samplePictureSource);
}

void PrintContainer3::PrintSomethingElse_Action()
{
    backToHeating();
}
