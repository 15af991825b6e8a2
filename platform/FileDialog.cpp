/*
 * Asks for a save path through the override if one is set, otherwise through Qt's file dialog.
 */
#include "platform/FileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace platform {

namespace {
SaveDialogOverride& saveOverride()
{
    static SaveDialogOverride handler;
    return handler;
}
} // namespace

QString saveFileName(const QString& defaultName)
{
    if (saveOverride())
        return saveOverride()(defaultName);
    // The proposed name is joined to the home folder, so the dialog opens there.
    return QFileDialog::getSaveFileName(
        QApplication::activeWindow(), QString(), QDir::home().filePath(defaultName));
}

void setSaveDialogOverride(SaveDialogOverride handler)
{
    saveOverride() = std::move(handler);
}

} // namespace platform
