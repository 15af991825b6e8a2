/*
 * Shows a text through the override if one is set, otherwise in a modal Qt box.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {
MessageOverride& messageOverride()
{
    static MessageOverride handler;
    return handler;
}
} // namespace

void showMessage(const QString& text)
{
    if (messageOverride()) {
        messageOverride()(text);
        return;
    }
    // With no active window the parent is null and the box stands alone.
    QMessageBox box(QApplication::activeWindow());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void setMessageOverride(MessageOverride handler)
{
    messageOverride() = std::move(handler);
}

} // namespace platform
