#pragma once

#include "link/Globals.h"

#include <cstdint>

// The link's state before a fuzz input's bytes arrive, from the input's
// first byte: bit 0 printing, bit 1 terminal open, bit 2 inside an SD
// listing, bit 3 change-filament window open, bit 4 connected, bit 5
// polling the SD progress, bit 6 a print this program stopped.
inline void setStartingState(uint8_t state)
{
    Globals::flagPrinting = state & 1;
    Globals::commWindowVisible = state & 2;
    Globals::ReceivingFiles = state & 4;
    Globals::changeFilamentWindowVisible = state & 8;
    Globals::mflagCommPortReady = state & 16;
    Globals::MonitorSD = state & 32;
    Globals::printStoppedSincePrintNow = state & 64;
}
