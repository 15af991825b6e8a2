#include "platform/ModalWindow.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {
ModalOverride& modalOverride()
{
    static ModalOverride handler;
    return handler;
}

// Ends a local event loop when the watched window closes or the program
// hides it. Minimising is no end: Qt tells it as a hide the window system
// made (a spontaneous one), and the window is still there to be restored
// and closed.
class CloseWatcher : public QObject {
public:
    explicit CloseWatcher(QEventLoop& loop)
        : m_loop(loop)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Hide && !event->spontaneous()) || event->type() == QEvent::Close)
            m_loop.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& m_loop;
};
} // namespace

void bringToFront(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

void showModal(QWidget* window)
{
    if (!window)
        return;
    if (modalOverride()) {
        modalOverride()(window);
        return;
    }
    QPointer<QWidget> guard(window);
    const Qt::WindowModality previousModality = window->windowModality();
    QEventLoop loop;
    CloseWatcher watcher(loop);
    window->installEventFilter(&watcher);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->setWindowModality(Qt::ApplicationModal);
    // A modal window the user cannot see would block every other window.
    bringToFront(*window);
    loop.exec(QEventLoop::DialogExec);
    if (guard) {
        guard->removeEventFilter(&watcher);
        guard->setWindowModality(previousModality);
    }
}

void setModalOverride(ModalOverride handler)
{
    modalOverride() = std::move(handler);
}

} // namespace platform
