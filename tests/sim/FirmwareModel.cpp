/*
 * Simulates a printer's firmware in memory: a received line goes in and reply lines come out, each
 * with a delay that is only recorded here, never waited for. handle() deals with the halted state,
 * card writing and blank lines first, then passes the command to answer(), which updates the state
 * and collects the replies. Silencing and extra delays are applied to the finished replies. No
 * clock runs, so simulated heating advances on M105 and printing on M27. The card commands share
 * m_selected, an index into m_files, so M23 has to come before M24 or M26 can have an effect.
 */
#include "FirmwareModel.h"

#include "GcodeCommand.h"

#include <QtGlobal>
#include <cmath>

namespace {

// The order matches the indices of m_position. E comes last so that loops over the first three
// entries cover just the axes that can be homed.
const char kAxes[] = { 'X', 'Y', 'Z', 'E' };

// Fixed-point text in the C locale; a value that rounds to zero never shows a sign.
QByteArray fixed(double value, int decimals)
{
    QByteArray text = QByteArray::number(value, 'f', decimals);
    // In "-0.00" everything but the sign and the point is a zero: 3 zeros, length 5, so the sign
    // goes. "-0.10" has only 2 and keeps it. The test counts on a decimal point, so decimals must
    // be at least 1.
    if (text.startsWith('-') && text.count('0') == text.size() - 2)
        text.remove(0, 1);
    return text;
}

// Heaters that are switched off cool down to the room, not to zero.
double stepTowards(double current, double target, double step)
{
    const double goal = target > 0 ? target : 20.0;
    // Landing on the goal once it is within one step prevents overshoot and endless swinging
    // around it. From 20 towards 60 in steps of 15 the values are 35, 50, 60.
    if (std::abs(goal - current) <= step)
        return goal;
    return current < goal ? current + step : current - step;
}

} // namespace

// Produces text only and resets nothing, so a halted model stays halted after it.
QList<FirmwareModel::Reply> FirmwareModel::boot() const
{
    return {
        { "start" },
        { "echo: External Reset" },
        { "echo:Tarvo simulated firmware 1.0" },
        { "echo:Free Memory: 4520  PlannerBufferBytes: 1232" },
        { "echo:SD card ok" },
    };
}

void FirmwareModel::ok(QList<Reply>& replies, int delayMs) const
{
    // With omitOk the delay is dropped along with the line, so homingDelayMs then has no effect.
    if (!omitOk)
        replies.append({ "ok", delayMs });
}

QList<FirmwareModel::Reply> FirmwareModel::handle(const QByteArray& line)
{
    QList<Reply> replies;
    if (m_halted)
        return replies;
    const GcodeCommand command(line);

    // While a file is written to the card the firmware stores every line
    // unexecuted and unanswered, up to the closing M29.
    if (m_writing) {
        if (command.code() != "M29") {
            m_written[m_writeName].append(QString::fromLatin1(line));
            return replies;
        }
        m_writing = false;
        // The size counts one byte for the line feed that was stripped from each stored line:
        // "G28" and "M84" give 4 + 4 = 8.
        int size = 0;
        for (const QString& stored : std::as_const(m_written[m_writeName]))
            size += stored.size() + 1;
        // An existing entry is updated in place and a new one goes at the end, so m_selected keeps
        // pointing at the same file.
        const int existing = findFile(m_writeName.toLatin1());
        if (existing >= 0)
            m_files[existing].second = size;
        else
            m_files.append({ m_writeName.toLatin1(), size });
        replies.append({ "Done saving file." });
        ok(replies);
        return replies;
    }

    if (command.isEmpty())
        return replies;
    replies = answer(command);
    // This comes after answer() so that a silenced command still changes the state; only its
    // replies are lost.
    if (silentTo.contains(command.code()))
        replies.clear();
    // A silenced command leaves the list empty, and first() must not be called on an empty list.
    // The delay adds to one the reply already has, such as the homing delay.
    if (!replies.isEmpty())
        replies.first().delayMs += replyDelays.value(command.code());
    return replies;
}

QList<FirmwareModel::Reply> FirmwareModel::answer(const GcodeCommand& command)
{
    QList<Reply> replies;
    const QByteArray code = command.code();

    if (code == "M105") {
        // No ok() follows here because temperatureReport() adds the acknowledgement itself,
        // usually on the same line as the temperatures.
        temperatureReport(replies);
    } else if (code == "M104" || code == "M109") {
        // Without an S value the target stays as it was. M109 is answered at once, just like M104,
        // without waiting for the temperature.
        if (const auto s = command.value('S')) {
            if (command.value('T').value_or(0) == 1)
                t1Target = *s;
            else
                hotendTarget = *s;
        }
        ok(replies);
    } else if (code == "M140" || code == "M190") {
        if (const auto s = command.value('S'))
            bedTarget = *s;
        ok(replies);
    } else if (code == "G90" || code == "G91") {
        m_relative = code == "G91";
        ok(replies);
    } else if (code == "G0" || code == "G1" || code == "G92") {
        if (code == "G92") {
            // A bare G92 zeroes all four axes. Otherwise only the named axes change, and one named
            // without a value becomes 0.
            const bool any = command.has('X') || command.has('Y') || command.has('Z') || command.has('E');
            for (int i = 0; i < 4; ++i) {
                if (!any || command.has(kAxes[i]))
                    m_position[i] = command.value(kAxes[i]).value_or(0);
            }
        } else {
            move(command);
        }
        ok(replies);
    } else if (code == "G28") {
        home(command);
        ok(replies, homingDelayMs);
    } else if (code == "M114") {
        positionReport(replies);
        ok(replies);
    } else if (code == "M206") {
        offsetX = command.value('X').value_or(offsetX);
        offsetY = command.value('Y').value_or(offsetY);
        offsetZ = command.value('Z').value_or(offsetZ);
        ok(replies);
    } else if (code == "M500") {
        replies.append({ "echo:Settings Stored" });
        ok(replies);
    } else if (code == "M503") {
        settingsReport(replies);
        ok(replies);
    } else if (code == "M20") {
        listFiles(replies);
        ok(replies);
    } else if (code == "M21") {
        replies.append({ "echo:SD card ok" });
        ok(replies);
    } else if (code == "M22") {
        replies.append({ "echo:SD card released" });
        ok(replies);
    } else if (code == "M23") {
        selectFile(command.argument(), replies);
        ok(replies);
    } else if (code == "M24") {
        // Without a selected file M24 starts nothing but is still acknowledged.
        m_printing = m_selected >= 0;
        ok(replies);
        // The "ok" is already in the list, so the heating lines follow it. Resuming after M25 goes
        // through the heating again.
        if (m_printing)
            heatUp(replies);
    } else if (code == "M25") {
        m_printing = false;
        ok(replies);
    } else if (code == "M26") {
        // The position is kept within the file: S900 on a 500 byte file gives 500.
        if (m_selected >= 0 && command.value('S'))
            m_printPosition = qBound(0, qRound(*command.value('S')), m_files[m_selected].second);
        ok(replies);
    } else if (code == "M27") {
        printProgress(replies);
        ok(replies);
    } else if (code == "M28") {
        m_writing = true;
        m_writeName = QString::fromLatin1(command.argument());
        // Writing to the same name again discards the lines stored before. From the next line on,
        // handle() stores the input instead of executing it.
        m_written[m_writeName].clear();
        replies.append({ "Writing to file: " + command.argument() });
        ok(replies);
    } else if (code == "M29") {
        // Reached only when no file is being written; handle() deals with the M29 that closes one.
        ok(replies);
    } else if (code == "M30") {
        deleteFile(command.argument(), replies);
        ok(replies);
    } else if (code == "M84" || code == "M106" || code == "M107" || code == "M400") {
        ok(replies);
    } else {
        replies.append({ "echo:Unknown command: \"" + command.text() + "\"" });
        ok(replies);
    }
    return replies;
}

// The print's first lines wait for the heaters: the firmware takes no
// command meanwhile (the replies to what it receives come after these
// lines) and reports on its own, a temperature line every second and a busy
// line every two.
void FirmwareModel::heatUp(QList<Reply>& replies)
{
    // Built once before the loop, so the temperatures do not change during the wait. For 3 seconds
    // the lines are report, report, busy, report.
    const QByteArray report = "T:" + fixed(hotend, 1) + " /" + fixed(hotendTarget, 1) + " B:" + fixed(bed, 1)
        + " /" + fixed(bedTarget, 1) + " @:127 B@:0 W:?";
    for (int second = 1; second <= heatUpSeconds; ++second) {
        replies.append({ report, 1000 });
        if (second % 2 == 0)
            replies.append({ "echo:busy: processing" });
    }
    if (heatUpSeconds > 0 && heatUpHalts) {
        replies.append({ "Error:Thermal Runaway, system stopped! Heater_ID: 0", 1000 });
        replies.append({ "Error:Printer halted. kill() called!" });
        // The lines collected so far are still returned; the halt takes effect from the next call
        // of handle().
        m_halted = true;
    }
}

void FirmwareModel::temperatureReport(QList<Reply>& replies)
{
    // Each M105 moves the temperatures one step before they are reported. With a step of 0 they
    // stay where they were set.
    if (heatingStep > 0) {
        hotend = stepTowards(hotend, hotendTarget, heatingStep);
        bed = stepTowards(bed, bedTarget, heatingStep);
        if (secondExtruder)
            t1 = stepTowards(t1, t1Target, heatingStep);
    }
    if (waitForm) {
        // The form the firmware prints while it waits for heat carries no "ok".
        replies.append({ "T:" + fixed(hotend, 1) + " E:0 B:" + fixed(bed, 1) });
        ok(replies);
        return;
    }
    const QByteArray t0 = fixed(hotend, 1) + " /" + fixed(hotendTarget, 1);
    QByteArray report = "T:" + t0 + " B:" + fixed(bed, 1) + " /" + fixed(bedTarget, 1) + " T0:" + t0;
    if (secondExtruder)
        report += " T1:" + fixed(t1, 1) + " /" + fixed(t1Target, 1);
    report += " @:0 B@:0";
    replies.append({ omitOk ? report : "ok " + report });
}

void FirmwareModel::move(const GcodeCommand& command)
{
    for (int i = 0; i < 4; ++i) {
        // Axes that are not named keep their position. Relative mode applies to E as well.
        if (const auto v = command.value(kAxes[i]))
            m_position[i] = m_relative ? m_position[i] + *v : *v;
    }
}

void FirmwareModel::home(const GcodeCommand& command)
{
    const bool any = command.has('X') || command.has('Y') || command.has('Z');
    for (int i = 0; i < 3; ++i) {
        if (!any || command.has(kAxes[i]))
            m_position[i] = 0;
    }
}

double FirmwareModel::position(char axis) const
{
    for (int i = 0; i < 4; ++i) {
        // The cast is needed because std::toupper is undefined for negative char values.
        // Lower-case letters work too, and an unknown axis reads as 0.
        if (kAxes[i] == std::toupper(static_cast<unsigned char>(axis)))
            return m_position[i];
    }
    return 0;
}

void FirmwareModel::setPosition(char axis, double value)
{
    for (int i = 0; i < 4; ++i) {
        if (kAxes[i] == std::toupper(static_cast<unsigned char>(axis)))
            m_position[i] = value;
    }
}

void FirmwareModel::positionReport(QList<Reply>& replies) const
{
    // These are the X, Y and Z values of the M92 line in settingsReport(), so change both
    // together. X at 10 mm counts 800 steps, Z at 0.2 mm counts 80.
    static const double stepsPerMm[] = { 80, 80, 400 };
    QByteArray line;
    for (int i = 0; i < 4; ++i)
        line += QByteArray(1, kAxes[i]) + ':' + fixed(m_position[i], 2) + ' ';
    line += "Count";
    for (int i = 0; i < 3; ++i)
        line += ' ' + QByteArray(1, kAxes[i]) + ':'
            + QByteArray::number(qRound(m_position[i] * stepsPerMm[i]));
    replies.append({ line });
}

void FirmwareModel::settingsReport(QList<Reply>& replies) const
{
    replies.append({ "echo:Steps per unit:" });
    replies.append({ "echo:  M92 X80.00 Y80.00 Z400.00 E93.00" });
    replies.append({ "echo:Maximum feedrates (mm/s):" });
    replies.append({ "echo:  M203 X300.00 Y300.00 Z5.00 E25.00" });
    // The offset lines come last, so returning here leaves out nothing else.
    if (!reportsOffset)
        return;
    replies.append({ "echo:Home offset (mm)" });
    replies.append(
        { "echo:  M206 X" + fixed(offsetX, 2) + " Y" + fixed(offsetY, 2) + " Z" + fixed(offsetZ, 2) });
}

void FirmwareModel::setSdFiles(const QList<QPair<QString, int>>& files)
{
    m_files.clear();
    for (const auto& file : files)
        m_files.append({ file.first.toLatin1(), file.second });
    // The old index would point into the new list at an unrelated file, so the selection and the
    // print end here.
    m_selected = -1;
    m_printing = false;
    m_printPosition = 0;
}

QStringList FirmwareModel::sdFileNames() const
{
    QStringList names;
    for (const auto& file : m_files)
        names.append(QString::fromLatin1(file.first));
    return names;
}

int FirmwareModel::findFile(const QByteArray& name) const
{
    for (int i = 0; i < m_files.size(); ++i) {
        if (m_files[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void FirmwareModel::listFiles(QList<Reply>& replies) const
{
    replies.append({ "Begin file list" });
    for (const auto& file : m_files)
        replies.append({ file.first + ' ' + QByteArray::number(file.second) });
    replies.append({ "End file list" });
}

void FirmwareModel::selectFile(const QByteArray& name, QList<Reply>& replies)
{
    const int index = findFile(name);
    // A failed open leaves the earlier selection, and a print in progress, untouched.
    if (index < 0) {
        replies.append({ "open failed, File: " + name + '.' });
        return;
    }
    m_selected = index;
    m_printPosition = 0;
    m_printing = false;
    replies.append(
        { "File opened: " + m_files[index].first + " Size: " + QByteArray::number(m_files[index].second) });
    replies.append({ "File selected" });
}

void FirmwareModel::printProgress(QList<Reply>& replies)
{
    if (m_selected < 0) {
        replies.append({ "Not SD printing" });
        return;
    }
    const int size = m_files[m_selected].second;
    // Progress comes from being polled: a 120 byte file with a printStep of 50 reports 50, 100,
    // 120. A paused print reports its position without advancing.
    if (m_printing)
        m_printPosition = qMin(size, m_printPosition + printStep);
    replies.append(
        { "SD printing byte " + QByteArray::number(m_printPosition) + '/' + QByteArray::number(size) });
    // The last poll reports the full size first and then the end. Clearing the selection makes the
    // next M27 answer "Not SD printing".
    if (m_printing && m_printPosition >= size) {
        replies.append({ "Done printing file" });
        m_printing = false;
        m_selected = -1;
        m_printPosition = 0;
    }
}

void FirmwareModel::deleteFile(const QByteArray& name, QList<Reply>& replies)
{
    const int index = findFile(name);
    if (index < 0) {
        replies.append({ "Deletion failed, File: " + name + '.' });
        return;
    }
    // Deleting the open file also ends its print.
    if (index == m_selected) {
        m_selected = -1;
        m_printing = false;
        m_printPosition = 0;
    } else if (index < m_selected) {
        // Entries behind the removed one move up by one. With file 2 selected, deleting file 0
        // makes the selection 1, still the same file.
        --m_selected;
    }
    m_files.removeAt(index);
    replies.append({ "File deleted" });
}
