#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

class GcodeCommand;

// The firmware's side of the conversation, without any device: the printer
// state and the reply lines each received line produces.
class FirmwareModel {
public:
    struct Reply {
        QByteArray line; // without its line ending
        int delayMs = 0; // how long the firmware is busy before this line
    };

    QList<Reply> boot() const;
    // One received line without its line feed.
    QList<Reply> handle(const QByteArray& line);

    bool omitOk = false;
    int homingDelayMs = 0;
    int printStep = 50;

    double hotend = 20;
    double hotendTarget = 0;
    double bed = 20;
    double bedTarget = 0;
    bool secondExtruder = false;
    double t1 = 20;
    double t1Target = 0;
    double heatingStep = 0;
    bool waitForm = false;

    double offsetX = 0;
    double offsetY = 0;
    double offsetZ = 0;
    bool reportsOffset = true; // M503 holds the "M206" line

    // How long a print heats before it goes on, in seconds (0: it starts at
    // once), and whether the heater then runs away and the firmware halts.
    int heatUpSeconds = 0;
    bool heatUpHalts = false;

    // Command words ("M503") the firmware carries out without a word of reply.
    QSet<QByteArray> silentTo;
    // Command words whose first reply line comes this many ms late.
    QHash<QByteArray, int> replyDelays;

    double position(char axis) const;
    void setPosition(char axis, double value);
    void setSdFiles(const QList<QPair<QString, int>>& files);
    QStringList sdFileNames() const;
    bool isPrinting() const { return m_printing; }
    QHash<QString, QStringList> writtenFiles() const { return m_written; }

private:
    QList<Reply> answer(const GcodeCommand& command);
    void ok(QList<Reply>& replies, int delayMs = 0) const;
    void temperatureReport(QList<Reply>& replies);
    void heatUp(QList<Reply>& replies);
    void move(const GcodeCommand& command);
    void home(const GcodeCommand& command);
    void positionReport(QList<Reply>& replies) const;
    void settingsReport(QList<Reply>& replies) const;
    void listFiles(QList<Reply>& replies) const;
    void selectFile(const QByteArray& name, QList<Reply>& replies);
    void printProgress(QList<Reply>& replies);
    void deleteFile(const QByteArray& name, QList<Reply>& replies);
    int findFile(const QByteArray& name) const;

    double m_position[4] = { 0, 0, 0, 0 }; // X Y Z E
    bool m_relative = false;

    QList<QPair<QByteArray, int>> m_files;
    int m_selected = -1; // index into m_files of the open file
    int m_printPosition = 0;
    bool m_printing = false;
    // Halted for good: nothing received is answered any more.
    bool m_halted = false;

    bool m_writing = false;
    QString m_writeName;
    QHash<QString, QStringList> m_written;
};
