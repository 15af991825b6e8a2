#pragma once

#include "link/Globals.h"
#include "sim/SimulatedPrinter.h"
#include "support/LinkTestSupport.h"
#include "support/RecordingShell.h"
#include "ui/shell/ShellState.h"

#include <QString>

// One test case of a page or a panel on its own: the printer link as
// LinkFixture leaves it, a recording shell in place of the main window, the
// Get Started flow's values as a run starts them, and a simulated printer on
// a pseudo-terminal to connect to. The window that hosts the page
// (PageHost) is the test's own: built after the fixture, destroyed before
// it. Construct one per test case in init() and destroy it in cleanup().
class PageFixture : public LinkFixture {
public:
    RecordingShell shell;
    SimulatedPrinter sim;

    PageFixture() { Globals::resetShellState(); }
    ~PageFixture() { Globals::resetShellState(); }

    // Connects the link to the printer and forgets what connecting
    // recorded: the messages, what the link showed and the printer's bytes.
    bool connect()
    {
        if (!connectTo(sim))
            return false;
        recorder.clear();
        view.calls.clear();
        sim.clearReceived();
        return true;
    }

    // The port open but no "start" from the printer: the link stays
    // disconnected, and what reaches the printer can still be seen.
    bool openWithoutStart()
    {
        sim.setStartOnOpen(false);
        SerialPort& port = link().Serial1();
        port.setPort(QStringLiteral("sim"), sim.path());
        return port.open() && !Globals::flagCommPortReady();
    }

    // After openWithoutStart(): the printer starts while a "Not Connected!"
    // box is up, as when the user connects meanwhile; what it received before
    // is forgotten.
    void startWhenNotConnectedShows()
    {
        recorder.onMessage = [this](const QString& text) {
            if (text != QStringLiteral("Not Connected!"))
                return;
            sim.sendStart();
            QVERIFY(awaitStart());
            sim.clearReceived();
        };
    }
};
