#include "link/Globals.h"
#include "link/LinkTexts.h"
#include "link/PrinterLink.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace Globals {

namespace {

using Item = LinkView::Item;
using Display = LinkView::Display;

LinkView& view()
{
    return PrinterLink::instance().view();
}

QString degreesText(const char* prefix, int v)
{
    return QLatin1String(prefix) + platform::numberText(v) + QStringLiteral(" °C");
}

// Printing may start once the extruder is within a fifth of a real printing
// target. The gate only opens: a cooling extruder does not take back a
// "Print Now" the user may be about to click.
void runTemperatureGate()
{
    if (0.8 * T0Set() < mT0Current && T0Set() > 98 && !flagPrinting) {
        view().setItemEnabled(Item::PrintNowButton, true);
        view().setItemEnabled(Item::NextButton, true);
    }
}

// A size of 0 gives no finite percentage, and a bar outside 0..100 keeps its
// old value in most toolkits; neither may show a stale or wild progress.
int barValue(double percent)
{
    if (!std::isfinite(percent))
        return 0;
    return std::clamp(platform::toInt32(percent), 0, 100);
}

void refreshProgressDisplay()
{
    view().setItemEnabled(Item::PrintingBar, true);
    view().setItemBarValue(Item::PrintingBar, barValue(mSDPrintPercent));
    // The status label is built disabled (greyed) and wakes with the first
    // progress report of the run.
    if (!view().isItemEnabled(Item::PrintingStatus)) {
        view().setItemEnabled(Item::PrintingStatus, true);
        view().setItemTextColor(Item::PrintingStatus, 0x000000);
        view().invalidateMainWindow();
        view().invalidatePrintProgressPage();
    }
}

} // namespace

int BedCurrent()
{
    return platform::toInt32(mBedCurrent);
}

void setBedCurrent(int v)
{
    mBedCurrent = v;
    view().refreshTemperatureDisplay(Display::HeatingBed);
    view().refreshTemperatureDisplay(Display::PrintBed);
    view().setItemText(Item::BedCurrentLabel, degreesText("Platform now at ", v));
}

int BedSet()
{
    return mBedSet;
}

void setBedSet(int v)
{
    mBedSet = v;
    view().setItemText(
        Item::HeatPlatformButton, v >= 1 ? LinkTexts::heatPlatformOn : LinkTexts::heatPlatformOff);
}

int T0Current()
{
    return platform::toInt32(mT0Current);
}

void setT0Current(int v)
{
    mT0Current = v;
    view().setItemText(Item::T0CurrentLabel, degreesText("Extruder now at ", v));
    view().refreshTemperatureDisplay(Display::HeatingExtruder);
    view().refreshTemperatureDisplay(Display::PrintExtruder);
    // Only an open change-filament window is refreshed; this never opens one.
    if (changeFilamentWindowVisible)
        view().refreshTemperatureDisplay(Display::ChangeFilamentExtruder);
    runTemperatureGate();
}

int T0Set()
{
    return mT0Set;
}

void setT0Set(int v)
{
    mT0Set = v;
    view().refreshTemperatureDisplay(Display::HeatingExtruder);
    view().refreshTemperatureDisplay(Display::PrintExtruder);
    view().setItemText(
        Item::HeatExtruderButton, v >= 1 ? LinkTexts::heatExtruderOn : LinkTexts::heatExtruderOff);
}

void setT1Current(int v)
{
    mT1Current = v;
    // Single-extruder firmware reports a second extruder at 0 (or not at
    // all); only a real reading reveals one.
    if (mT1Current == 0.0)
        return;
    if (!T1Present())
        setT1Present(true);
    view().setItemText(Item::T1CurrentLabel, degreesText("Extruder 2 now ", v));
}

void setT1Set(int v)
{
    mT1Set = v;
}

bool T1Present()
{
    return mT1Present;
}

void setT1Present(bool b)
{
    mT1Present = b;
    view().setItemEnabled(Item::T1CurrentLabel, true);
    view().setItemEnabled(Item::T1SetPoint, true);
    view().setItemEnabled(Item::T1Label, true);
}

double XPosition()
{
    return mXPosition;
}

void setXPosition(double v)
{
    mXPosition = v;
    view().setItemText(Item::XPositionLabel, platform::formatHashDotZeroZero(v) + QStringLiteral(" X"));
}

double YPosition()
{
    return mYPosition;
}

void setYPosition(double v)
{
    mYPosition = v;
    view().setItemText(Item::YPositionLabel, platform::formatHashDotZeroZero(v) + QStringLiteral(" Y"));
}

double ZPosition()
{
    return mZPosition;
}

void setZPosition(double v)
{
    mZPosition = v;
    view().setItemText(Item::ZPositionLabel, platform::formatHashDotZeroZero(v) + QStringLiteral(" Z"));
}

double EPosition()
{
    return mEPosition;
}

void setEPosition(double v)
{
    mEPosition = v;
}

double SDPrintState()
{
    return mSDPrintState;
}

void setSDPrintState(double v)
{
    mSDPrintState = platform::toInt32(v);
}

double SDPrintSize()
{
    return mSDPrintSize;
}

void setSDPrintSize(double v)
{
    mSDPrintSize = platform::toInt32(v);
}

void setSDPrintPercent(double v)
{
    mSDPrintPercent = v;
    refreshProgressDisplay();
}

} // namespace Globals
