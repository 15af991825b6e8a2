#include "pages/print/PrintContainer2.h"

#include "link/Globals.h"
#include "pages/print/PrintContainer1.h"
#include "pages/print/PrintState.h"
#include "platform/Numbers.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableProgressBar.h"
#include "ui/widgets/BedTemperatureDisplay.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/ExtruderTemperatureDisplay.h"
#include "ui/widgets/Fonts.h"

#include <QPushButton>

namespace {

const QString noFileToPause = QStringLiteral("No file is being printed, so there is nothing to pause.");

// Each line goes to the printer as a command of its own, every one tried
// whatever became of the one before. The lines carry no line feed: the write
// path adds it, and the communication log shows each line as written here.
void sendEach(const QStringList& lines)
{
    for (const QString& line : lines)
        Globals::serialWrite(line, Globals::ReplyTimeoutSeconds);
}

// Pauses the SD print, heaters off, motors off, then releases and
// initialises the card so that it can be listed and chosen from again.
QStringList cancelLines()
{
    return { QStringLiteral("M25"), QStringLiteral("M104 S0"), QStringLiteral("M140 S0"),
        QStringLiteral("M84"), QStringLiteral("M22"), QStringLiteral("M21") };
}

// A cold pause of the print of `file`, stopped at byte `bytePosition`, with
// the set-points and the head's position the printer reported: the print
// paused and the printer asked to report, the resume file written to the
// card, the printer parked cold.
QStringList coldPauseLines(const QString& file, double bytePosition, int bedTarget, int extruderTarget,
    double x, double y, double z, double e)
{
    using platform::numberText;
    const QStringList pauseAndAsk { QStringLiteral("M25"), QStringLiteral("M400"), QStringLiteral("M105"),
        QStringLiteral("M114"), QStringLiteral("M27") };
    // Every line up to "M29" is stored in the resume file, unexecuted.
    const QStringList resumeFile {
        QStringLiteral("M28 recover.g"),
        QStringLiteral("G28 Z"),
        QStringLiteral("M190 S") + numberText(bedTarget),
        QStringLiteral("M109 S") + numberText(extruderTarget),
        QStringLiteral("G28"),
        QStringLiteral("G1 F2000 X") + numberText(x) + QStringLiteral(" Y") + numberText(y)
            + QStringLiteral(" Z") + numberText(z),
        QStringLiteral("G92 E") + numberText(e),
        QStringLiteral("M23 ") + file,
        // The printer reads the byte position as a whole number.
        QStringLiteral("M26 S") + numberText(platform::toInt32(bytePosition)),
        // The resume file deletes itself before it starts the print again.
        QStringLiteral("M30 recover.g"),
        QStringLiteral("M400"),
        QStringLiteral("M24"),
        QStringLiteral("M29 recover.g"),
    };
    // Parked cold: Z homed, heaters, fan and motors off.
    const QStringList coldPark { QStringLiteral("M400"), QStringLiteral("G28 Z"), QStringLiteral("M104 S0"),
        QStringLiteral("M140 S0"), QStringLiteral("M106 S0"), QStringLiteral("M84") };
    return pauseAndAsk + resumeFile + coldPark;
}

void designBar(scaleableProgressBar* bar, int left, int top, int maximum)
{
    bar->setGeometry(left, top, 470, 20);
    bar->setMaximum(maximum);
    bar->setValue(0);
}

} // namespace

PrintContainer2::PrintContainer2(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_PrintNowButton(new ScaleablePushButton(this))
    , m_CancelPrintButton(new ScaleablePushButton(this))
    , m_PlatformTempBar(new scaleableProgressBar(this))
    , m_PlatformLowTemp(new ScaleableLabel(this))
    , m_PlatformTargetTemp(new ScaleableLabel(this))
    , m_PlatformTemp(new ScaleableLabel(this))
    , m_ExtruderTempBar(new scaleableProgressBar(this))
    , m_ExtruderLowTemp(new ScaleableLabel(this))
    , m_ExtruderTargetTempLabel(new ScaleableLabel(this))
    , m_ExtruderTemp(new ScaleableLabel(this))
    , m_PrintingBar(new scaleableProgressBar(this))
    , m_PrintingStatus(new ScaleableLabel(this))
    , m_PrintDoneButton(new ScaleablePushButton(this))
    , m_FilamentType(new ScaleableLabel(this))
    , m_ExtruderTemperatureDisplay1(new ExtruderTemperatureDisplay(this))
    , m_BedTemperatureDisplay1(new BedTemperatureDisplay(this))
    , m_Label1(new ScaleableLabel(this))
    , m_ColdPause(new QPushButton(this))
{
    resize(680, 425);
    m_PrintNowButton->setGeometry(265, 230, 150, 22);
    m_PrintNowButton->setText(QStringLiteral("Print Now"));
    m_PrintNowButton->setDefault(true);
    m_PrintNowButton->setEnabled(false);
    m_CancelPrintButton->setGeometry(265, 396, 150, 20);
    m_CancelPrintButton->setText(QStringLiteral("Cancel Print"));
    m_CancelPrintButton->setEnabled(false);

    // An older temperature read-out that the two displays below replaced;
    // never shown.
    designBar(m_PlatformTempBar, 105, 54, 70);
    hideAndDisable(m_PlatformTempBar);
    designLabel(m_PlatformLowTemp, QRect(105, 78, 50, 20), QStringLiteral("0 °C"));
    hideAndDisable(m_PlatformLowTemp);
    designLabel(m_PlatformTargetTemp, QRect(525, 78, 50, 20), QStringLiteral("70 °C"));
    m_PlatformTargetTemp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hideAndDisable(m_PlatformTargetTemp);
    designLabel(m_PlatformTemp, QRect(105, 30, 470, 20), QStringLiteral("Platform Temperature  °C"));
    setBold(m_PlatformTemp);
    hideAndDisable(m_PlatformTemp);
    designBar(m_ExtruderTempBar, 105, 134, 220);
    hideAndDisable(m_ExtruderTempBar);
    designLabel(m_ExtruderLowTemp, QRect(105, 158, 50, 20), QStringLiteral("0 °C"));
    hideAndDisable(m_ExtruderLowTemp);
    designLabel(m_ExtruderTargetTempLabel, QRect(525, 158, 50, 20), QStringLiteral("220 °C"));
    m_ExtruderTargetTempLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hideAndDisable(m_ExtruderTargetTempLabel);
    designLabel(m_ExtruderTemp, QRect(105, 110, 470, 20), QStringLiteral("Extruder Temperature  °C"));
    setBold(m_ExtruderTemp);
    hideAndDisable(m_ExtruderTemp);

    designBar(m_PrintingBar, 105, 324, 100);
    m_PrintingBar->setEnabled(false);
    // Greyed until the first progress report of the run wakes it.
    designLabel(m_PrintingStatus, QRect(105, 300, 470, 20), QStringLiteral("Printing Progress"));
    setBold(m_PrintingStatus);
    m_PrintingStatus->setAlignment(Qt::AlignCenter);
    m_PrintingStatus->setTextColor(Qt::black);
    m_PrintingStatus->setEnabled(false);

    m_PrintDoneButton->setGeometry(510, 396, 150, 20);
    m_PrintDoneButton->setText(QStringLiteral("Done"));
    m_PrintDoneButton->setEnabled(false);
    designLabel(m_FilamentType, QRect(190, 158, 300, 20), QStringLiteral("Filament Type: PLA"));
    m_FilamentType->setAlignment(Qt::AlignCenter);

    m_ExtruderTemperatureDisplay1->setGeometry(85, 90, 510, 108);
    m_BedTemperatureDisplay1->setGeometry(85, 10, 510, 108);

    designLabel(m_Label1, QRect(37, 364, 606, 20),
        QStringLiteral(
            "To choose a different file to print, or to enable manual controls, click \"Cancel Print\" "
            "to cancel the current print."));
    m_Label1->setAlignment(Qt::AlignCenter);

    // A plain button, outside the scaling kit: no pass moves it.
    m_ColdPause->setGeometry(20, 395, 80, 22);
    m_ColdPause->setText(QStringLiteral("Cold Pause"));
    m_ColdPause->setVisible(false);
    m_ColdPause->setEnabled(false);

    connect(m_PrintNowButton, &ScaleablePushButton::Action, this, &PrintContainer2::PrintNowButton_Action);
    connect(
        m_CancelPrintButton, &ScaleablePushButton::Action, this, &PrintContainer2::CancelPrintButton_Action);
    connect(m_PrintDoneButton, &ScaleablePushButton::Action, this, &PrintContainer2::PrintDoneButton_Action);
    connect(m_ColdPause, &QPushButton::clicked, this, &PrintContainer2::ColdPause_Action);
}

void PrintContainer2::showPrepared()
{
    setVisible(true);
    // The extruder's next report that passes the temperature gate enables
    // "Print Now".
    m_PrintNowButton->setEnabled(false);
    m_PrintingStatus->setText(QStringLiteral("Printing Progress"));
    m_PrintingBar->setValue(0);
    m_PrintingBar->setEnabled(false);
    m_CancelPrintButton->setVisible(true);
    m_PrintDoneButton->setVisible(false);
}

void PrintContainer2::showChooser()
{
    if (m_chooserPage)
        m_chooserPage->setVisible(true);
    setVisible(false);
}

void PrintContainer2::PrintNowButton_Action()
{
    m_PrintNowButton->setEnabled(false);
    // "M24" starts the file "Prepare Print >" selected with "M23". A
    // refused line started nothing: the print flags stay as they were.
    if (!Globals::serialWrite(QStringLiteral("M24"), Globals::ReplyTimeoutSeconds))
        return;
    // The status poll now also asks for the SD progress, and the write path
    // keeps moves away from the running print.
    Globals::MonitorSD = true;
    Globals::flagPrinting = true;
    Globals::printStoppedSincePrintNow = false;
    m_CancelPrintButton->setEnabled(true);
}

void PrintContainer2::CancelPrintButton_Action()
{
    showChooser();
    sendEach(cancelLines());
    Globals::flagPrinting = false;
    Globals::printStoppedSincePrintNow = true;
    m_CancelPrintButton->setEnabled(false);
}

void PrintContainer2::PrintDoneButton_Action()
{
    showChooser();
}

void PrintContainer2::ColdPause_Action()
{
    // Without a file the resume file would select none ("M23 " alone) and
    // could never carry the print on.
    if (Globals::SDFilePrinting.isEmpty()) {
        Globals::showMessage(noFileToPause);
        return;
    }

    // Cleared first: the homing and move lines must pass the write path's
    // printing guard, and the interrupted print has no end to see.
    Globals::flagPrinting = false;
    Globals::printStoppedSincePrintNow = true;

    // The values are those of the click: the printer's answers to the
    // pause's queries come only after this handler, so the resume file
    // carries what the printer reported before.
    sendEach(
        coldPauseLines(Globals::SDFilePrinting, Globals::SDPrintState(), Globals::BedSet(), Globals::T0Set(),
            Globals::XPosition(), Globals::YPosition(), Globals::ZPosition(), Globals::EPosition()));
}
