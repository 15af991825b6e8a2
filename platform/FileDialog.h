#pragma once

#include <QString>
#include <functional>

namespace platform {

// The save-file dialog with a proposed name and no file-type filter.
// Returns the chosen path, or an empty text when the user cancelled.
QString saveFileName(const QString& defaultName);

// Tests answer the dialog: the override receives the proposed name and
// returns the path (empty for a cancelled dialog).
using SaveDialogOverride = std::function<QString(const QString& defaultName)>;
void setSaveDialogOverride(SaveDialogOverride handler);

} // namespace platform
