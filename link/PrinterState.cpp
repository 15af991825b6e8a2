#include "link/Globals.h"
#include "link/PrinterLink.h"

namespace Globals {

int BedCurrent() { return 0; }
void setBedCurrent(int) {}
int BedSet() { return 0; }
void setBedSet(int) {}
int T0Current() { return 0; }
void setT0Current(int) {}
int T0Set() { return 0; }
void setT0Set(int) {}
void setT1Current(int) {}
void setT1Set(int) {}
bool T1Present() { return false; }
void setT1Present(bool) {}
double XPosition() { return 0; }
void setXPosition(double) {}
double YPosition() { return 0; }
void setYPosition(double) {}
double ZPosition() { return 0; }
void setZPosition(double) {}
double EPosition() { return 0; }
void setEPosition(double) {}
double SDPrintState() { return 0; }
void setSDPrintState(double) {}
double SDPrintSize() { return 0; }
void setSDPrintSize(double) {}
void setSDPrintPercent(double) {}

} // namespace Globals
