/*
 * Turns calls to platform services into list entries a test can read afterwards. Message and modal
 * overrides record first and then run the test's hook, so a hook already finds its own call
 * listed.
 */
#include "PlatformRecorder.h"

#include "platform/DebugLog.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/ModalWindow.h"
#include "platform/Timer.h"
#include "platform/WebLink.h"

PlatformRecorder::PlatformRecorder()
{
    platform::Timer::setManualFiring(true);
    platform::setMessageOverride([this](const QString& text) {
        messages.append(text);
        if (onMessage)
            onMessage(text);
    });
    platform::setDebugLogOverride([this](const QString& line) { debugLines.append(line); });
    platform::setModalOverride([this](QWidget* window) {
        modals.append(window);
        if (onModal)
            onModal(window);
    });
    platform::setSaveDialogOverride([this](const QString& name) {
        saveDialogNames.append(name);
        // With one answer queued, the first dialog takes it and a second gets a null string.
        return saveAnswers.isEmpty() ? QString() : saveAnswers.dequeue();
    });
    platform::setOpenUrlOverride([this](const QUrl& url) { openedUrls.append(url); });
}

// The overrides capture this object, so they are removed before its lists go.
PlatformRecorder::~PlatformRecorder()
{
    platform::setMessageOverride({});
    platform::setDebugLogOverride({});
    platform::setModalOverride({});
    platform::setSaveDialogOverride({});
    platform::setOpenUrlOverride({});
    platform::Timer::setManualFiring(false);
}

// Hooks and queued save answers stay in place.
void PlatformRecorder::clear()
{
    messages.clear();
    debugLines.clear();
    modals.clear();
    saveDialogNames.clear();
    openedUrls.clear();
}
