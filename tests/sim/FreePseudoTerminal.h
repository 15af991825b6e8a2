#pragma once

#include <QString>

// A pseudo-terminal whose number no serial port holds a lock on.
//
// A serial port removes its lock file only after it has closed the device,
// so a terminal number just given up by another process may still carry
// that process's lock, and opening it would fail. Such numbers are held (so
// they are not handed out again) until a free one turns up.
struct FreePseudoTerminal {
    int master = -1;
    int slave = -1;
    // The slave side's device ("/dev/pts/3").
    QString path;

    // Opens one; false (and both sides -1) when none could be had.
    bool open();
};
