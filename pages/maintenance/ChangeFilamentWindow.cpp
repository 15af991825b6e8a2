/*
 * Hosts the unload and load pages in one window and keeps a global flag telling the printer link
 * when to refresh it. The single live window is held in a file-level pointer that instance() fills
 * and closeEvent empties. The Done button, Escape and the menu command all go through close(), so
 * they share the clean-up in closeEvent. The flag is raised on activation, not on construction,
 * and lowered on every way out, including the destructor.
 */
#include "pages/maintenance/ChangeFilamentWindow.h"

#include "link/Globals.h"
#include "pages/getstarted/ContainerControl10.h"
#include "pages/maintenance/ChangeFilamentContainer.h"
#include "ui/kit/MenuRouter.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/WindowTextSize.h"
#include "ui/shell/Shell.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>

namespace {
// A QPointer turns null by itself when the window is deleted, so the accessors cannot hand out a
// dangling pointer.
QPointer<ChangeFilamentWindow> openWindow;
} // namespace

// The pointer is assigned only after the constructor has returned. Code that the constructor calls
// must therefore not use instance(), which would start building a second window.
ChangeFilamentWindow& ChangeFilamentWindow::instance()
{
    if (!openWindow)
        openWindow = new ChangeFilamentWindow;
    return *openWindow;
}

ChangeFilamentWindow* ChangeFilamentWindow::ifOpen()
{
    return openWindow.data();
}

// The order matters: Layout sets the size, CreateControls fills the content area, and the window
// is placed last, when its size is known.
ChangeFilamentWindow::ChangeFilamentWindow()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    Shell::instance().placeOverMainWindow(*this);
}

// After a normal close, openWindow is already null or points to a newer window, so the test fails
// and the flag is left alone. Without it, the late deletion of an old window could switch off the
// refresh for its successor.
ChangeFilamentWindow::~ChangeFilamentWindow()
{
    // Gone without a close (deleted as the program ends): the link must not
    // go on refreshing a display that no longer exists.
    if (openWindow == this)
        Globals::changeFilamentWindowVisible = false;
}

void ChangeFilamentWindow::Layout()
{
    // CustomizeWindowHint drops the default decorations, so just the ones listed appear: title,
    // close and minimize, with no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::WindowMinimizeButtonHint);
    // The pages take the upper 400 pixels, and the remaining 40 hold the Done button, which starts
    // at y 400.
    setDesignSize(510, 440);
    content()->setMinimumSize(510, 400);
    content()->setMaximumSize(32000, 32000);
    setWindowTitle(QStringLiteral("Change Filament"));
}

void ChangeFilamentWindow::CreateControls()
{
    _CreateControls0();

    // Both pages must exist by now; this link is what lets "Load Filament >" reveal the second
    // one.
    m_ChangeFilamentUI->setLoadPage(m_NewFilamentUI);
    connect(m_DoneButton, &ScaleablePushButton::Action, this, &ChangeFilamentWindow::DoneButton_Action);
}

void ChangeFilamentWindow::_CreateControls0()
{
    QWidget* c = content();

    m_DoneButton = new ScaleablePushButton(c);
    m_DoneButton->setObjectName(QStringLiteral("DoneButton"));
    m_DoneButton->setText(QStringLiteral("Done"));
    m_DoneButton->setGeometry(330, 400, 160, 20);

    // The two pages lie on top of each other; one is shown at a time.
    m_ChangeFilamentUI = new ChangeFilamentContainer(c);
    m_ChangeFilamentUI->setObjectName(QStringLiteral("ChangeFilamentUI"));
    m_ChangeFilamentUI->setGeometry(0, 0, 510, 400);

    m_NewFilamentUI = new ContainerControl10(c);
    m_NewFilamentUI->setObjectName(QStringLiteral("NewFilamentUI"));
    m_NewFilamentUI->setGeometry(0, 0, 510, 400);
    // Created last, this page would cover the unload page if it were visible, so it starts hidden.
    m_NewFilamentUI->setVisible(false);
}

void ChangeFilamentWindow::AddMenuHandlers()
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

void ChangeFilamentWindow::DoneButton_Action()
{
    Globals::changeFilamentWindowVisible = false;
    close();
}

// --- Window events ------------------------------------------------------------------

void ChangeFilamentWindow::Event_Activate()
{
    // Runs at each activation, so the flag is simply set again. Losing the focus does not clear
    // it, and the display goes on being refreshed behind another window.
    Globals::changeFilamentWindowVisible = true;
}

// Always answers false, so closeEvent never takes its refusing branch and the window can always be
// closed.
bool ChangeFilamentWindow::Event_CancelClose(bool appQuitting)
{
    Q_UNUSED(appQuitting);
    // Cleared before the window goes, whatever closes it.
    Globals::changeFilamentWindowVisible = false;
    return false;
}

void ChangeFilamentWindow::Event_Close()
{
    Globals::changeFilamentWindowVisible = false;
}

bool ChangeFilamentWindow::Event_KeyDown(const QString& key)
{
    if (key == QString(QChar(27))) {
        close();
        return true;
    }
    return false;
}

// Only watches for the activation; the event still goes to the base class, which needs it for its
// own handling.
bool ChangeFilamentWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return scaleableWindow::event(event);
}

void ChangeFilamentWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape is mapped to character 27 explicitly, so Event_KeyDown can compare text alone and
    // does not depend on what the platform supplies as the key's text.
    const QString key = event->key() == Qt::Key_Escape ? QString(QChar(27)) : event->text();
    if (Event_KeyDown(key))
        return;
    scaleableWindow::keyPressEvent(event);
}

// Asks first, and a refusal leaves both the window and openWindow untouched. Once accepted, the
// pointer is cleared at once, so a call to instance() before the deferred deletion builds a fresh
// window on the unload page instead of returning the closing one.
void ChangeFilamentWindow::closeEvent(QCloseEvent* event)
{
    if (Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    event->accept();
    Event_Close();
    // Closed means gone for the accessors, even before Qt deletes it.
    if (openWindow == this)
        openWindow = nullptr;
}

// --- Menu handlers ------------------------------------------------------------------

bool ChangeFilamentWindow::_CloseWindow_Action()
{
    close();
    return false;
}

// The three text-size handlers differ only in the kit function they apply to this window, and each
// answers true, where _CloseWindow_Action answers false.
bool ChangeFilamentWindow::_FontAdjustmentDecrease_Action()
{
    kit::decreaseTextSize(*this);
    return true;
}

bool ChangeFilamentWindow::_FontAdjustmentDefault_Action()
{
    kit::defaultTextSize(*this);
    return true;
}

bool ChangeFilamentWindow::_FontAdjustmentIncrease_Action()
{
    kit::increaseTextSize(*this);
    return true;
}
