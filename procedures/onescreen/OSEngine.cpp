#include "procedures/onescreen/OSEngine.h"

#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "platform/Numbers.h"
#include "procedures/onescreen/OSProcess.h"
#include "procedures/onescreen/OneScreen.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/widgets/BedMotionButtons.h"

namespace OSEngine {

namespace {

// The parser's report count when the procedure last sent "M503", and the
// number of that line on the port.
int reportsAtQuery = 0;
qint64 queryLine = 0;

struct Position {
    double x;
    double y;
    double zOffset;
};

const Position& position(int number)
{
    static const Position positions[] = {
        { Globals::OSPosition1X, Globals::OSPosition1Y, 0 },
        { Globals::OSPosition2X, Globals::OSPosition2Y, Globals::OSPosition2ZOffset },
        { Globals::OSPosition3X, Globals::OSPosition3Y, Globals::OSPosition3ZOffset },
        { Globals::OSPosition4X, Globals::OSPosition4Y, Globals::OSPosition4ZOffset },
        { Globals::OSPosition5X, Globals::OSPosition5Y, Globals::OSPosition5ZOffset },
    };
    return positions[number - 1];
}

} // namespace

bool send(const QString& line)
{
    Globals::sendLines({ line });
    // A write error has disconnected, and the disconnection has reset the
    // procedure.
    return Globals::flagCommPortReady();
}

QString xyMoveLine(int number)
{
    return QStringLiteral("G1 F2000 X") + millimetreText(positionX(number)) + QStringLiteral(" Y")
        + millimetreText(positionY(number));
}

bool sendXYMove(int number)
{
    return send(xyMoveLine(number));
}

bool sendZMove(double height)
{
    return send(QStringLiteral("G1 F2000 Z") + millimetreText(height));
}

bool askForSettings()
{
    reportsAtQuery = Globals::ZOffsetReportCount;
    const bool sent = send(QStringLiteral("M503"));
    queryLine = PrinterLink::instance().Serial1().linesWritten();
    return sent;
}

bool settingsReportedSinceQuery()
{
    return Globals::ZOffsetReportCount != reportsAtQuery;
}

bool settingsQueryAnswered()
{
    // The report's lines come before the "ok" of the same command.
    return PrinterLink::instance().Serial1().linesAcknowledged() >= queryLine;
}

QString millimetreText(double mm)
{
    return platform::numberText(thousandths(mm) / 1000.0);
}

int thousandths(double mm)
{
    return platform::toInt32(mm * 1000.0);
}

double positionX(int number)
{
    return position(number).x;
}

double positionY(int number)
{
    return position(number).y;
}

double zOffset(int number)
{
    return position(number).zOffset;
}

double& measuredHeight(int number)
{
    double* heights[] = { &Globals::OSPosition1Z, &Globals::OSPosition2Z, &Globals::OSPosition3Z,
        &Globals::OSPosition4Z, &Globals::OSPosition5Z };
    return *heights[number - 1];
}

void showPage(int page)
{
    // The page's rule switches between the bed panel and the main button at
    // once, also when the page is already showing.
    if (OneScreen* onePage = Globals::OSPage())
        onePage->selectPage(page);
}

void setCaption(const QString& caption)
{
    if (OneScreen* onePage = Globals::OSPage())
        onePage->PushButton1()->setText(caption);
}

void setStatus(const QString& status)
{
    if (OneScreen* onePage = Globals::OSPage())
        onePage->StatusLabel()->setText(status);
}

void setMainButtonEnabled(bool enabled)
{
    if (OneScreen* onePage = Globals::OSPage())
        onePage->PushButton1()->setEnabled(enabled);
}

void setBedPanelEnabled(bool enabled)
{
    if (OneScreen* onePage = Globals::OSPage())
        onePage->BedMotionButtons1()->setEnabled(enabled);
}

} // namespace OSEngine
