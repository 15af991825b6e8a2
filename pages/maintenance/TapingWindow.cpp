/*
 * Runs the single window that shows the taping instructions. Callers reach it through the static
 * accessors, which share one guarded pointer; construction sets the size, builds the page and
 * button, binds the menu commands and then places the window. The Done button, Escape and the
 * close command all end in close(), so the close event is the one place where the window is given
 * up.
 */
#include "pages/maintenance/TapingWindow.h"

#include "pages/maintenance/ContainerControl2.h"
#include "ui/kit/MenuRouter.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/WindowTextSize.h"
#include "ui/shell/Shell.h"

#include <QKeyEvent>
#include <QPointer>

namespace {
// QPointer turns null by itself when the window is destroyed, so neither accessor can hand out a
// dangling pointer.
QPointer<TapingWindow> openWindow;
} // namespace

TapingWindow& TapingWindow::instance()
{
    if (!openWindow)
        openWindow = new TapingWindow;
    return *openWindow;
}

TapingWindow* TapingWindow::ifOpen()
{
    return openWindow.data();
}

TapingWindow::TapingWindow()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    Shell::instance().placeOverMainWindow(*this);
}

void TapingWindow::Layout()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::WindowMinimizeButtonHint);
    setDesignSize(510, 440);
    content()->setMinimumSize(510, 400);
    content()->setMaximumSize(32000, 32000);
    setWindowTitle(QStringLiteral("Apply Fresh Tape"));
}

void TapingWindow::CreateControls()
{
    _CreateControls0();

    connect(m_DoneButton, &ScaleablePushButton::Action, this, &TapingWindow::DoneButton_Action);
}

void TapingWindow::_CreateControls0()
{
    QWidget* c = content();

    m_DoneButton = new ScaleablePushButton(c);
    m_DoneButton->setObjectName(QStringLiteral("DoneButton"));
    m_DoneButton->setText(QStringLiteral("Done"));
    // Sits directly under the page, which ends at y = 400. In the 510 by 440 design it leaves 20
    // on the right (510 - 330 - 160) and 20 below (440 - 400 - 20).
    m_DoneButton->setGeometry(330, 400, 160, 20);

    m_TapingUI = new ContainerControl2(c);
    m_TapingUI->setObjectName(QStringLiteral("TapingUI"));
    m_TapingUI->setGeometry(0, 0, 510, 400);
}

void TapingWindow::AddMenuHandlers()
{
    MenuRouter::bind(this, QStringLiteral("CloseWindow"), [this] { return _CloseWindow_Action(); });
    MenuRouter::bind(
        this, QStringLiteral("FontAdjustmentDecrease"), [this] { return _FontAdjustmentDecrease_Action(); });
    MenuRouter::bind(
        this, QStringLiteral("FontAdjustmentDefault"), [this] { return _FontAdjustmentDefault_Action(); });
    MenuRouter::bind(
        this, QStringLiteral("FontAdjustmentIncrease"), [this] { return _FontAdjustmentIncrease_Action(); });
}

// --- Control handlers -------------------------------------------------------------

void TapingWindow::DoneButton_Action()
{
    close();
}

// --- Window events ------------------------------------------------------------------

bool TapingWindow::Event_KeyDown(const QString& key)
{
    if (key == QString(QChar(27))) {
        close();
        return true;
    }
    return false;
}

bool TapingWindow::event(QEvent* event)
{
    // The base class goes first because isAccepted() only tells whether the close went through
    // once the event has been handled. A refused close keeps the window registered, and the
    // comparison with this keeps a late close of an old window from dropping a newer one.
    const bool handled = scaleableWindow::event(event);
    // Closed means gone for the accessors, even before Qt deletes it.
    if (event->type() == QEvent::Close && event->isAccepted() && openWindow == this)
        openWindow = nullptr;
    return handled;
}

void TapingWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape is mapped to character 27 explicitly, so Event_KeyDown can compare plain text
    // whatever text the event carries.
    const QString key = event->key() == Qt::Key_Escape ? QString(QChar(27)) : event->text();
    if (Event_KeyDown(key))
        return;
    scaleableWindow::keyPressEvent(event);
}

// --- Menu handlers ------------------------------------------------------------------

bool TapingWindow::_CloseWindow_Action()
{
    close();
    return false;
}

bool TapingWindow::_FontAdjustmentDecrease_Action()
{
    kit::decreaseTextSize(*this);
    return true;
}

bool TapingWindow::_FontAdjustmentDefault_Action()
{
    kit::defaultTextSize(*this);
    return true;
}

bool TapingWindow::_FontAdjustmentIncrease_Action()
{
    kit::increaseTextSize(*this);
    return true;
}
