#include "ui/kit/scaleableWindow.h"

#include "platform/ModalWindow.h"
#include "ui/kit/Registries.h"
#include "ui/kit/ScaleableObject.h"
#include "ui/kit/scaleableContainerControl.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

scaleableWindow::scaleableWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_content(new QWidget(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(m_content);
    m_content->installEventFilter(this);
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, &scaleableWindow::noteFocusChange);
}

scaleableWindow::~scaleableWindow()
{
    // The Qt window goes on tearing down after this part of it is gone, and
    // the focus changes that brings must not reach it.
    disconnect(m_focusWatch);
}

void scaleableWindow::setDesignSize(int width, int height)
{
    // The size hint serves before the first layout, when the menu's real height is not settled. A
    // 320 by 320 design with a 22 pixel menu gives a window of 320 by 342.
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    m_content->resize(width, height);
    resize(width, height + menuHeight);
}

int scaleableWindow::Width() const
{
    return m_content->width();
}

int scaleableWindow::Height() const
{
    return m_content->height();
}

void scaleableWindow::Event_Open()
{
    // An override that skips this base version leaves both compiled sizes at 0.
    compiledHeight = Height();
    compiledWidth = Width();
    kit::Registries::scaleAll(*this);
}

void scaleableWindow::Event_Resized()
{
    kit::Registries::scaleAll(*this);
    kit::Registries::scaleAll(*this);
}

void scaleableWindow::bringToFront()
{
    platform::bringToFront(*this);
}

QPushButton* scaleableWindow::defaultButton() const
{
    QPushButton* windowDefault = nullptr;
    const QList<QPushButton*> buttons = m_content->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        // isVisible() is false while any ancestor is hidden, which rules out the default buttons
        // of pages behind the front one.
        if (!button->isDefault() || !button->isVisible() || !button->isEnabled())
            continue;
        // Walks up from the button to the content. Meeting a container on the way makes the button
        // a page's own, and it wins at once; otherwise the first match is kept as the fallback.
        for (QWidget* above = button->parentWidget(); above && above != m_content;
             above = above->parentWidget()) {
            if (qobject_cast<scaleableContainerControl*>(above))
                return button;
        }
        if (!windowDefault)
            windowDefault = button;
    }
    return windowDefault;
}

QAbstractButton* scaleableWindow::returnButton() const
{
    // Outside a dialog Qt's push buttons leave Return to the window. A
    // checkable button (a check box, a radio button, a segment) is ticked or
    // chosen rather than pressed, so Return there goes to the default button.
    auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
    if (focused && !m_focusMovedByQt && !focused->isCheckable() && focused->isVisible()
        && focused->isEnabled())
        return focused;
    return defaultButton();
}

void scaleableWindow::noteFocusChange(QWidget* old, QWidget* now)
{
    // The focus leaving the window and coming back (a message box shown and
    // closed) changes nothing; inside the window, Qt moves it on by itself
    // only from a control that can no longer have it.
    if (!old || !now || old->window() != this || now->window() != this)
        return;
    m_focusMovedByQt = !old->isEnabled() || !old->isVisible();
}

bool scaleableWindow::Event_KeyDown(const QString& key)
{
    Q_UNUSED(key);
    return false;
}

void scaleableWindow::setCancelButton(QPushButton* button)
{
    m_cancelButton = button;
}

QPushButton* scaleableWindow::cancelButton() const
{
    // The QPointer turns null when the button is deleted, so a stale cancel button reads as none.
    QPushButton* button = m_cancelButton.data();
    return button && button->isVisible() && button->isEnabled() ? button : nullptr;
}

void scaleableWindow::keyPressEvent(QKeyEvent* event)
{
    const QString key = event->key() == Qt::Key_Escape ? QString(QChar(27)) : event->text();
    if (Event_KeyDown(key)) {
        event->accept();
        return;
    }
    QAbstractButton* button = nullptr;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            button = returnButton();
        else if (event->key() == Qt::Key_Escape)
            button = cancelButton();
    }
    if (button) {
        button->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool scaleableWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Show && !m_open) {
        // Qt has shown the window with its layout settled, so the content
        // has its final size when the window records it.
        m_open = true;
        openObjects();
        Event_Open();
    }
    // The base runs closeEvent(), which may refuse the close, so isAccepted() is meaningful only
    // after this call.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Close && event->isAccepted()) {
        m_closed = true;
        // A window closed before it was ever shown has no opened objects to close.
        if (m_open) {
            m_open = false;
            closeObjects();
        }
    }
    return handled;
}

bool scaleableWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_content && event->type() == QEvent::Resize && m_open)
        Event_Resized();
    return QMainWindow::eventFilter(watched, event);
}

namespace {
QList<kit::ScaleableObject*> objectsOf(const QWidget& window)
{
    QList<kit::ScaleableObject*> objects;
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (auto* object = dynamic_cast<kit::ScaleableObject*>(widget))
            objects.append(object);
    }
    // findChildren() follows the widget tree, which need not match the order of creation.
    std::sort(
        objects.begin(), objects.end(), [](const kit::ScaleableObject* a, const kit::ScaleableObject* b) {
            return a->creationOrder() < b->creationOrder();
        });
    return objects;
}
} // namespace

void scaleableWindow::openObjects()
{
    for (kit::ScaleableObject* object : objectsOf(*this))
        object->Event_Open();
}

void scaleableWindow::closeObjects()
{
    // Objects close in creation order, the same order they opened in, not the reverse.
    for (kit::ScaleableObject* object : objectsOf(*this))
        object->Event_Close();
}
