#pragma once

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>

// Replaces every platform service that could block or reach outside the test
// (message boxes, modal windows, the save dialog, the browser, the debug log)
// with a recorder, and switches timers to manual firing. Restores everything
// when it goes out of scope. One per test case, usually a fixture member.
class PlatformRecorder {
public:
    PlatformRecorder();
    ~PlatformRecorder();
    PlatformRecorder(const PlatformRecorder&) = delete;
    PlatformRecorder& operator=(const PlatformRecorder&) = delete;

    QStringList messages; // texts of the message boxes, in order
    QStringList debugLines; // lines of the system debug log
    QList<QPointer<QWidget>> modals; // windows shown modally
    QStringList saveDialogNames; // proposed names of the save dialogs
    QList<QUrl> openedUrls;

    // Answers of the save dialog, taken in order; an empty queue cancels.
    QQueue<QString> saveAnswers;

    // Runs while a message box is "open", before it returns.
    std::function<void(const QString&)> onMessage;
    // Runs while a modal window is "shown", before it returns.
    std::function<void(QWidget*)> onModal;

    void clear();
};
