#include "link/LogExport.h"

#include "link/Globals.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <algorithm>
#include <utility>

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
        m_logArrayStringReady = false;
        saveToChosenFile();
        m_logArrayString.clear();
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
    saveToChosenFile();
}

void LogExport::saveToChosenFile()
{
    const QString text = m_logArrayString;
    const QString path = platform::saveFileName(Globals::logExportName);
    if (path.isEmpty())
        return;

    // The entries hold the printer's bytes as Latin-1 characters and the
    // time stamps whatever the locale writes; UTF-8 keeps all of them.
    const QByteArray bytes = text.toUtf8();
    QSaveFile file(path);
    // An existing file is replaced only once the whole text is on disk.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return;
    platform::showMessage(QStringLiteral("Couldn't save the log to %1: %2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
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
