#include "link/LogExport.h"

#include "link/Globals.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <utility>

namespace {

// Writes every byte and pushes them out of Qt's own buffer, so that a full
// disk fails here, where the file still knows why: closing it (as a commit
// does) forgets the cause and leaves "Unknown error".
bool writeAll(QFileDevice& file, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return file.flush();
}

// Saves the bytes at the path; on failure the cause is the system's text.
bool saveFile(const QString& path, const QByteArray& bytes, QString& cause)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        // A device or a pipe takes the text as it comes: a finished copy
        // renamed over it would replace the device itself.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly) && writeAll(file, bytes))
            return true;
        cause = file.errorString();
        return false;
    }
    // An existing file is replaced only once the whole text is on disk.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && writeAll(file, bytes) && file.commit())
        return true;
    cause = file.errorString();
    return false;
}

} // namespace

LogExport& LogExport::instance()
{
    static LogExport* exporter = new LogExport;
    return *exporter;
}

LogExport::LogExport()
    : m_logThread([this] { logThread_Run(); })
{
    m_timer2.setPeriod(10);
    connect(&m_timer2, &platform::Timer::action, this, &LogExport::Timer2_Action);
}

void LogExport::ExportLog()
{
    // Starting the thread again while it joins would hand it a new copy of
    // the ring under its feet.
    if (m_assembling)
        return;

    if (m_logArrayStringReady) {
        // Taken before the dialog, whose event loop goes on handling events.
        m_logArrayStringReady = false;
        saveToChosenFile(std::exchange(m_logArrayString, QString()));
        return;
    }

    m_logArrayString.clear();
    // The thread has handed its text over already; it may still be on its
    // way out of run(), and start() does nothing on a running thread.
    m_logThread.wait();
    // Copying the list shares its data; the ring detaches from the copy when
    // the next line is logged, so the thread never reads what changes.
    m_ringCopy = Globals::logArray;
    m_positionCopy = Globals::logArrayPosition;
    m_assembling = true;
    m_logThread.start(QThread::NormalPriority);
}

void LogExport::logThread_Run()
{
    const QStringList& ring = std::as_const(m_ringCopy);
    const qsizetype oldest = std::clamp<qsizetype>(m_positionCopy, 0, ring.size());

    qsizetype length = 0;
    for (const QString& entry : ring)
        length += entry.size();

    // Oldest first: from the position to the end, then from the start up to
    // the position. Each entry brings its own line feed.
    QString text;
    text.reserve(length);
    for (qsizetype i = oldest; i < ring.size(); ++i)
        text += ring.at(i);
    for (qsizetype i = 0; i < oldest; ++i)
        text += ring.at(i);

    QMetaObject::invokeMethod(
        this, [this, text = std::move(text)] { takeAssembledText(text); }, Qt::QueuedConnection);
}

void LogExport::takeAssembledText(const QString& text)
{
    m_ringCopy.clear();
    m_logArrayString = text;
    m_assembling = false;
    m_logArrayStringReady = true;
    m_timer2.setMode(platform::Timer::Mode::Multiple);
}

void LogExport::Timer2_Action()
{
    if (m_logThread.isRunning() || !m_logArrayStringReady)
        return;
    m_timer2.setMode(platform::Timer::Mode::Off);
    // Cleared before the dialog, whose event loop could otherwise let a
    // second request save the same text again.
    m_logArrayStringReady = false;
    saveToChosenFile(m_logArrayString);
}

void LogExport::saveToChosenFile(QString text)
{
    const QString path = platform::saveFileName(Globals::logExportName);
    if (path.isEmpty())
        return;

    // The entries hold the printer's bytes as Latin-1 characters and the
    // time stamps whatever the locale writes; UTF-8 keeps all of them.
    QString cause;
    if (saveFile(path, text.toUtf8(), cause))
        return;
    platform::showMessage(
        QStringLiteral("Couldn't save the log to %1: %2").arg(QDir::toNativeSeparators(path), cause));
}

void LogExport::resetForTest()
{
    m_logThread.wait();
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    m_timer2.setMode(platform::Timer::Mode::Off);
    m_timer2.setPeriod(10);
    m_timer2.setEnabled(true);
    m_logArrayString.clear();
    m_logArrayStringReady = false;
    m_assembling = false;
    m_ringCopy.clear();
    m_positionCopy = 0;
}
