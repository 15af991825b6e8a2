/*
 * Holds the printer-link state that the rest of the program reads and writes through the names in
 * Globals. The values live in one private struct, and each public name except the connection count
 * is a reference to one of its fields. Code that writes through a reference therefore changes the
 * struct itself, and one assignment to the struct resets them together.
 */
#include "link/Globals.h"

namespace Globals {

namespace {

// The start value of every value resetLinkState() puts back, written once.
struct LinkValues {
    bool mflagCommPortReady = false;
    int PortBeingTried = -1;
    int NumberOfPorts = -1;
    int PortConnected = -1;

    bool SDFileWriteOpen = false;

    // 0 marks that no poll tick has run yet: the first tick only shortens the period and stores 3,
    // so the next looks up index (3 - 1 + 1) % 3 = 0 and starts the rotation with M114.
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
    bool printStoppedSincePrintNow = false;
    bool changeFilamentWindowVisible = false;
    bool commWindowVisible = false;

    bool ReceivingFiles = false;
    bool SDFilesPresent = false;
    bool SDFileListCut = false;
    double OldZOffset = 0.0;
    int ZOffsetReportCount = 0;

    QStringList logArray;
    int logArrayMaxSize = 10000;
    // Index where the export starts reading: with 5 entries and position 2 it joins 2, 3, 4, 0, 1.
    int logArrayPosition = 0;
    int loggingLevel = 4;
    QString logExportName;
};

LinkValues values;

} // namespace

// A new value needs its field above, a reference here and an extern in the header; a plain
// variable here would keep its value over a reset.
bool& mflagCommPortReady = values.mflagCommPortReady;
int& PortBeingTried = values.PortBeingTried;
int& NumberOfPorts = values.NumberOfPorts;
int& PortConnected = values.PortConnected;
// Not a start value: the count runs on over every reset.
int ConnectionCount = 0;

bool& SDFileWriteOpen = values.SDFileWriteOpen;

int& lastUpdateSent = values.lastUpdateSent;
bool& MonitorPosition = values.MonitorPosition;
bool& MonitorTemperature = values.MonitorTemperature;
bool& MonitorSD = values.MonitorSD;

double& mBedCurrent = values.mBedCurrent;
int& mBedSet = values.mBedSet;
double& mT0Current = values.mT0Current;
int& mT0Set = values.mT0Set;
double& mT1Current = values.mT1Current;
int& mT1Set = values.mT1Set;
bool& mT1Present = values.mT1Present;
double& mXPosition = values.mXPosition;
double& mYPosition = values.mYPosition;
double& mZPosition = values.mZPosition;
double& mEPosition = values.mEPosition;
int& mSDPrintState = values.mSDPrintState;
int& mSDPrintSize = values.mSDPrintSize;
double& mSDPrintPercent = values.mSDPrintPercent;

bool& flagPrinting = values.flagPrinting;
bool& printStoppedSincePrintNow = values.printStoppedSincePrintNow;
bool& changeFilamentWindowVisible = values.changeFilamentWindowVisible;
bool& commWindowVisible = values.commWindowVisible;

bool& ReceivingFiles = values.ReceivingFiles;
bool& SDFilesPresent = values.SDFilesPresent;
bool& SDFileListCut = values.SDFileListCut;
double& OldZOffset = values.OldZOffset;
int& ZOffsetReportCount = values.ZOffsetReportCount;

QStringList& logArray = values.logArray;
int& logArrayMaxSize = values.logArrayMaxSize;
int& logArrayPosition = values.logArrayPosition;
int& loggingLevel = values.loggingLevel;
QString& logExportName = values.logExportName;

void resetLinkState()
{
    // Assigns in place, so the references stay bound. No setter runs, hence no connection or
    // disconnection steps.
    values = {};
}

} // namespace Globals
