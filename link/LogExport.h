#pragma once

#include "link/LogThread.h"
#include "platform/Timer.h"

#include <QObject>
#include <QString>
#include <QStringList>

// Exports the communication log to a text file the user chooses.
//
// A request joins the ring, oldest entry first, on the log thread; the save
// timer on the user-interface thread waits until the text is complete, then
// asks for the file and writes it. The thread works on a copy of the ring
// taken when the request is made, so lines logged meanwhile never race with
// it (they go into the next export). The thread touches no control and no
// timer: it hands the text back to the user-interface thread, which marks it
// ready and switches the save timer on.
class LogExport : public QObject {
    Q_OBJECT
public:
    static LogExport& instance();

    // The export request of the Logging menu's "Export Log" item and the
    // hidden "Export Log" button. Ignored while the log is being joined.
    void ExportLog();
    // The body of the log thread.
    void logThread_Run();
    // The save step, every 10 ms while the save timer is on.
    void Timer2_Action();

    QThread& logThread() { return m_logThread; }
    platform::Timer& Timer2() { return m_timer2; }
    const QString& logArrayString() const { return m_request.logArrayString; }
    bool logArrayStringReady() const { return m_request.logArrayStringReady; }

    // Back to the start state of a run (waits for a running thread).
    void resetForTest();

private:
    // Where a request stands, from the request to the save; a reset puts
    // back these start values.
    struct Request {
        QString logArrayString;
        bool logArrayStringReady = false;
        bool assembling = false;
        // The ring and its position as they stood at the request; read only
        // by the log thread while it runs.
        QStringList ringCopy;
        int positionCopy = 0;
    };

    LogExport();

    // The save timer off, every 10 ms once switched on.
    void applyDesignSettings();
    void takeAssembledText(const QString& text);
    // Takes its own copy: the dialog's event loop may run a new request.
    void saveToChosenFile(QString text);

    LogThread m_logThread;
    platform::Timer m_timer2;
    Request m_request;
};
