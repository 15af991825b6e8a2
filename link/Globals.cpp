/*
 * Defines the printer link's shared state with its start values, and the function that restores
 * them. The variables are plain globals: MonitorTimer_Action() steers its rotation by them and
 * LogExport copies the log from them. Apart from ConnectionCount, each start value stands both in
 * its definition and in resetLinkState(), so the two must change together.
 */
#include "link/Globals.h"

namespace Globals {

bool mflagCommPortReady = false;
int PortBeingTried = -1;
int NumberOfPorts = -1;
int PortConnected = -1;
int ConnectionCount = 0;

bool SDFileWriteOpen = false;

// Zero marks that no poll tick has been handled yet; that tick stores 3, so the next starts the
// rotation at index (3 - 1 + 1) % 3 = 0, "M114".
int lastUpdateSent = 0;
bool MonitorPosition = true;
bool MonitorTemperature = true;
bool MonitorSD = false;

double mBedCurrent = 0.0;
int mBedSet = 0;
double mT0Current = 0.0;
int mT0Set = 0;
double mT1Current = 0.0;
int mT1Set = 0;
bool mT1Present = false;
double mXPosition = 0.0;
double mYPosition = 0.0;
double mZPosition = 0.0;
double mEPosition = 0.0;
int mSDPrintState = 0;
int mSDPrintSize = 0;
double mSDPrintPercent = 0.0;

bool flagPrinting = false;
bool changeFilamentWindowVisible = false;
bool commWindowVisible = false;

bool ReceivingFiles = false;
bool SDFilesPresent = false;
bool SDFileListCut = false;
double OldZOffset = 0.0;
int ZOffsetReportCount = 0;

QStringList logArray;
int logArrayMaxSize = 10000;
// Index where an export starts reading before wrapping round: with five entries and position 2 the
// order is 2, 3, 4, 0, 1.
int logArrayPosition = 0;
int loggingLevel = 4;
QString logExportName;

void resetLinkState()
{
    mflagCommPortReady = false;
    PortBeingTried = -1;
    NumberOfPorts = -1;
    PortConnected = -1;
    SDFileWriteOpen = false;
    lastUpdateSent = 0;
    MonitorPosition = true;
    MonitorTemperature = true;
    MonitorSD = false;
    mBedCurrent = 0.0;
    mBedSet = 0;
    mT0Current = 0.0;
    mT0Set = 0;
    mT1Current = 0.0;
    mT1Set = 0;
    mT1Present = false;
    mXPosition = mYPosition = mZPosition = mEPosition = 0.0;
    mSDPrintState = 0;
    mSDPrintSize = 0;
    mSDPrintPercent = 0.0;
    flagPrinting = false;
    changeFilamentWindowVisible = false;
    commWindowVisible = false;
    ReceivingFiles = false;
    SDFilesPresent = false;
    SDFileListCut = false;
    OldZOffset = 0.0;
    ZOffsetReportCount = 0;
    logArray.clear();
    logArrayMaxSize = 10000;
    logArrayPosition = 0;
    loggingLevel = 4;
    logExportName.clear();
}

} // namespace Globals
