#pragma once

#include <QByteArray>
#include <QString>

class PrinterLink;

// Acts on one reply line of the printer. Every step but the boot line's
// looks for its marker anywhere in the line, ignoring letter case; the boot
// line must be "start" with nothing around it but white space, control
// bytes and 8-bit noise. Every step runs for every line in a fixed order,
// so one line can act in several steps (firmware glues "ok" to temperature
// reports, for instance). The fields of a report are read by ReplyFields;
// the dispatcher hands them to the printer-state setters in the order those
// must run.
class ReplyDispatcher {
public:
    // The most rows one listing puts into the SD file list.
    static constexpr int maxListedFiles = 10000;

    explicit ReplyDispatcher(PrinterLink& link);

    void dispatch(const QByteArray& bytes);

private:
    // Marker tests, ignoring letter case; the marker is given in lower case.
    bool has(const char* marker) const;

    void connectionStep();
    // The line answers a command as far as the poll and the reply deadline
    // go: it holds "ok", but is no "SD card ok".
    bool isAcknowledgement() const;
    void acknowledgementStep();
    void fileListStep();
    void fileNameStep();
    void openFailedStep();
    void temperatureReport();
    void positionReport();
    void zOffsetReport();
    void progressReport();
    void printEnd();
    void echoAndLog(const QByteArray& bytes);
    // The reply time-out after the line: off once the printer has answered,
    // started afresh by any other line while it runs.
    void settleReplyDeadline();

    // The view is asked for afresh at every use: a message box or a tab
    // change runs a nested event loop, after which it may be another.
    PrinterLink& m_link;
    QString m_line;
    // The line's bytes with ASCII letters in lower case: the markers are
    // ASCII, and no other Latin-1 character folds to an ASCII letter.
    QByteArray m_folded;
    // The line was taken for the printer's boot line.
    bool m_bootLine = false;
};
