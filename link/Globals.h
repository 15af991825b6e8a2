#pragma once

#include <QString>
#include <QStringList>

// The program's shared printer-link state and its central routines.
namespace Globals {

// --- Connection -----------------------------------------------------------
bool flagCommPortReady();
// Stores the value, then runs the connection (True) or disconnection (False)
// steps, every time, whatever the old value.
void setFlagCommPortReady(bool ready);
extern bool& mflagCommPortReady;
extern int& PortBeingTried;
extern int& NumberOfPorts;
extern int& PortConnected;
// The connections made since the program started, counted as each is made.
// The printer connects with its start-up line, so a new connection means a
// printer that has just restarted and does not know where its head is. The
// count only grows (resetLinkState() leaves it), so whoever homed the
// printer can tell whether it was on the connection that stands now.
extern int ConnectionCount;

void autoConnect();
void attemptConnection();

// The connection window's Connect, or a double-click on a row (which does
// not log the row index): opens the port of that index in
// platform::serialPorts() and waits 10 s for its start-up line. A row whose
// port has gone since the list was read fails as a port that won't open
// does; a negative index (no row) does nothing.
void connectToPort(int index, bool logIndex = true);
// The connection window's Disconnect; only while connected.
void disconnectPort();

// --- Command write path ---------------------------------------------------
// Sends one command line (a line feed is added when it holds none) and arms
// the reply time-out. Returns whether the command was written.
bool serialWrite(const QString& cmd, int timeoutSeconds);
// How long the printer has to answer an ordinary command, in seconds.
constexpr int ReplyTimeoutSeconds = 45;
// How long it has to answer a homing, which can take far longer.
constexpr int HomingReplyTimeoutMilliseconds = 120000;
// How long a port opened by hand is given to print the start-up line; the
// reply time-out rests at this period while disconnected.
constexpr int ManualConnectionWaitMilliseconds = 10000;
// How long a printer that has just connected may stay quiet.
constexpr int ConnectionReplyTimeoutMilliseconds = 3000;
// How long a port the scan opened is given to print the start-up line, and
// the scan timer's period at rest.
constexpr int ScanPortWaitMilliseconds = 2500;
constexpr int ScanRestPeriodMilliseconds = 5000;
// The status poll's period while disconnected and up to its first tick
// after connecting (the printer's boot chatter), and from then on.
constexpr int PollFirstTickMilliseconds = 2000;
constexpr int PollPeriodMilliseconds = 650;
// The speed of the printer's serial port.
constexpr int PrinterBaudRate = 115200;
// Sends each line as its own command (a line feed added to each), in order,
// every one through the write path's checks, and goes on after a line that
// was refused. Returns whether every line was written.
bool sendLines(const QStringList& lines, int timeoutSeconds = ReplyTimeoutSeconds);
// A message box for the user, raised by a page or a procedure (a refusal
// such as "Not Connected!", or a message of its own). The reply time-out is
// held while it is up, as for the link's own messages: a person reading a
// box is not a silent printer.
void showMessage(const QString& text);
// One relative move of one axis, then a position query.
void sendMove(const QString& axis, const QString& distance, int feed);
// Set while the printer stores the lines it receives in a file on its SD
// card: from a sent "M28 <file>" up to the sent "M29 <file>". Every line sent
// meanwhile becomes part of the file, so the status poll holds its queries.
// A connection or disconnection clears it.
extern bool& SDFileWriteOpen;

// --- Handlers ---------------------------------------------------------------
// The link connects its port's and timers' signals to these itself.
void Serial1_DataAvailable();
// The port's device went away (a pulled USB cable): while connected, the
// disconnection steps and the write error's message, as a write that
// fails would give them; before that, the port is closed.
void Serial1_DeviceLost();
void MonitorTimer_Action();
void TimeoutTimer_Action();
void AutoConnectionTimer_Action();
// File > Disconnect; the main window's menu calls it.
bool Disconnect_Action();

// --- Status polling ---------------------------------------------------------
extern int& lastUpdateSent;
extern bool& MonitorPosition;
extern bool& MonitorTemperature;
extern bool& MonitorSD;

// --- Printer-state values -----------------------------------------------------
int BedCurrent();
void setBedCurrent(int v);
int BedSet();
void setBedSet(int v);
int T0Current();
void setT0Current(int v);
int T0Set();
void setT0Set(int v);
void setT1Current(int v);
void setT1Set(int v);
bool T1Present();
void setT1Present(bool b);
double XPosition();
void setXPosition(double v);
double YPosition();
void setYPosition(double v);
double ZPosition();
void setZPosition(double v);
double EPosition();
void setEPosition(double v);
double SDPrintState();
void setSDPrintState(double v);
double SDPrintSize();
void setSDPrintSize(double v);
void setSDPrintPercent(double v);

extern double& mBedCurrent;
extern int& mBedSet;
extern double& mT0Current;
extern int& mT0Set;
extern double& mT1Current;
extern int& mT1Set;
extern bool& mT1Present;
extern double& mXPosition;
extern double& mYPosition;
extern double& mZPosition;
extern double& mEPosition;
extern int& mSDPrintState;
extern int& mSDPrintSize;
extern double& mSDPrintPercent;

extern bool& flagPrinting;
// This program stopped the print ("Cancel Print", the cold pause) since its
// last "Print Now". The printer may still report the stopped file, with the
// count it stopped at or what it read just before: no such report counts as
// a print running. Neither a connection nor a print's end clears it.
extern bool& printStoppedSincePrintNow;
extern bool& changeFilamentWindowVisible;
extern bool& commWindowVisible;

// --- Reply parser -------------------------------------------------------------
extern bool& ReceivingFiles;
extern bool& SDFilesPresent;
// The listing under way has named more files than the list keeps.
extern bool& SDFileListCut;
// The Z offset the printer reported last (its "M206" line), millimetres.
extern double& OldZOffset;
// How many Z-offset reports the parser has taken: one who asked the printer
// for its settings can tell whether the answer has arrived since.
extern int& ZOffsetReportCount;

// --- Communication log ----------------------------------------------------------
extern QStringList& logArray;
extern int& logArrayMaxSize;
extern int& logArrayPosition;
extern int& loggingLevel;
extern QString& logExportName;

// The longest text an entry keeps; a longer one is cut there and marked.
constexpr qsizetype logEntryMaxLength = 1000;

void prepLog(const QString& text);
void doLog(const QString& text);

// Every value above back to its start value (tests run many cases in one
// program).
void resetLinkState();

} // namespace Globals
