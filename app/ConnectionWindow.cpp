/*
 * Lets the user pick a serial port from a list and open it. Each activation of the window rebuilds
 * the list from the system's ports, and Connect or a double-click passes the selected row's
 * number, not the port's name, to Globals::connectToPort. Rows therefore have to keep the order in
 * which the ports were listed. ShowModal guards against a second modal display and against the
 * window being destroyed while it is shown.
 */
#include "app/ConnectionWindow.h"

#include "link/Globals.h"
#include "platform/DebugLog.h"
#include "platform/ModalWindow.h"
#include "platform/Numbers.h"
#include "platform/SerialPortList.h"
#include "platform/WebLink.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableListBox.h"
#include "app/WindowPlacement.h"
#include "ui/shell/WebAddresses.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/StatusContainer.h"

#include <QPointer>
#include <QPushButton>

ConnectionWindow::ConnectionWindow()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    // Placed last, when the design size set in Layout is already in force.
    placeOverMainWindow(*this);
}

void ConnectionWindow::Layout()
{
    // CustomizeWindowHint turns off the default title bar hints, so just the ones named here are
    // asked for: a title, a close button and a minimize button, but no maximize button. Changing
    // the flags of a visible window hides it, so this belongs before the first show.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::WindowMinimizeButtonHint);
    setDesignSize(320, 320);
    content()->setMinimumSize(320, 320);
    content()->setMaximumSize(32000, 32000);
    setWindowTitle(QStringLiteral("Connection"));
}

void ConnectionWindow::CreateControls()
{
    // The member pointers are null until this call returns, so it has to come before the
    // connections below.
    _CreateControls0();

    connect(m_DoneButton, &ScaleablePushButton::Action, this, &ConnectionWindow::DoneButton_Action);
    connect(m_TryAgainButton, &ScaleablePushButton::Action, this, &ConnectionWindow::TryAgainButton_Action);
    connect(m_WindowsDriverButton, &ScaleablePushButton::Action, this,
        &ConnectionWindow::WindowsDriverButton_Action);
    // The handler takes no model index, so Qt drops the signal's argument, and the handler's bool
    // result is ignored. ListIndex finds the row from the selection instead.
    connect(m_ConnectionList, &QAbstractItemView::clicked, this, &ConnectionWindow::ConnectionList_CellClick);
    connect(m_ConnectionList, &QAbstractItemView::doubleClicked, this,
        &ConnectionWindow::ConnectionList_DoubleClick);
    connect(m_LinkConnection, &ScaleableLabel::MouseDown, this, &ConnectionWindow::LinkConnection_MouseDown);
    connect(m_ConnectButton, &ScaleablePushButton::Action, this, &ConnectionWindow::ConnectButton_Action);
    connect(m_DisconnectButton, &QPushButton::clicked, this, &ConnectionWindow::DisconnectButton_Action);
}

void ConnectionWindow::_CreateControls0()
{
    QWidget* c = content();

    m_DoneButton = new ScaleablePushButton(c);
    m_DoneButton->setObjectName(QStringLiteral("DoneButton"));
    m_DoneButton->setText(QStringLiteral("Done"));
    m_DoneButton->setGeometry(416, 267, 110, 20);
    m_DoneButton->setDefault(true);
    m_DoneButton->setVisible(false);
    m_DoneButton->setEnabled(false);

    m_TryAgainButton = new ScaleablePushButton(c);
    m_TryAgainButton->setObjectName(QStringLiteral("TryAgainButton"));
    m_TryAgainButton->setText(QStringLiteral("Refresh List"));
    m_TryAgainButton->setGeometry(20, 280, 110, 20);

    m_WindowsDriverButton = new ScaleablePushButton(c);
    m_WindowsDriverButton->setObjectName(QStringLiteral("WindowsDriverButton"));
    m_WindowsDriverButton->setText(QStringLiteral("Install Driver"));
    m_WindowsDriverButton->setGeometry(445, 193, 110, 20);
    m_WindowsDriverButton->setVisible(false);
    m_WindowsDriverButton->setEnabled(false);

    m_SelectLabel = new ScaleableLabel(c);
    m_SelectLabel->setObjectName(QStringLiteral("SelectLabel"));
    m_SelectLabel->setText(QStringLiteral("Select Your Tarvo"));
    m_SelectLabel->setGeometry(20, 20, 110, 20);
    m_SelectLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_SelectLabel->setTextColor(Qt::black);
    setBold(m_SelectLabel);

    m_ConnectionList = new scaleableListBox(c);
    m_ConnectionList->setObjectName(QStringLiteral("ConnectionList"));
    m_ConnectionList->setGeometry(20, 52, 280, 184);
    // ListIndex relies on this mode: with at most one row selected, the first selected item is the
    // whole answer.
    m_ConnectionList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ConnectionList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_ConnectionList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ConnectionList->setDragEnabled(false);
    m_ConnectionList->setUniformItemSizes(false);

    m_ContainerControlStatus = new StatusContainer(c);
    m_ContainerControlStatus->setObjectName(QStringLiteral("ContainerControlStatus"));
    m_ContainerControlStatus->setGeometry(20, 248, 232, 20);

    m_LinkConnection = new ScaleableLabel(c);
    m_LinkConnection->setObjectName(QStringLiteral("LinkConnection"));
    m_LinkConnection->setText(QStringLiteral("Help"));
    // The status area starts at 20 and is 232 wide, so this label begins where it ends, at 252. It
    // runs to 300, level with the right edge of the list (20 + 280).
    m_LinkConnection->setGeometry(252, 248, 48, 20);
    m_LinkConnection->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Blue and underlined so that the label reads as a link; the click itself arrives through its
    // MouseDown signal.
    m_LinkConnection->setTextColor(QColor(0x00, 0x00, 0xCC));
    setUnderline(m_LinkConnection);

    m_ConnectButton = new ScaleablePushButton(c);
    m_ConnectButton->setObjectName(QStringLiteral("ConnectButton"));
    m_ConnectButton->setText(QStringLiteral("Connect"));
    // Ends at 190 + 110 = 300, in line with the list above.
    m_ConnectButton->setGeometry(190, 280, 110, 20);
    m_ConnectButton->setDefault(true);

    // A plain button: the scaling pass never moves or sizes it.
    m_DisconnectButton = new QPushButton(QStringLiteral("Disconnect"), c);
    m_DisconnectButton->setObjectName(QStringLiteral("DisconnectButton"));
    m_DisconnectButton->setGeometry(190, 19, 110, 22);
    m_DisconnectButton->setVisible(false);
    m_DisconnectButton->setEnabled(false);
}

void ConnectionWindow::AddMenuHandlers()
{
    kit::bindWindowItems(*this);
}

void ConnectionWindow::ShowModal()
{
    // The window's own status icon asks for the window again while it is up;
    // a second modal display inside the first would never let the first end.
    if (m_shownModally || (isVisible() && isModal())) {
        // This path returns at once, while the window is still up, so a caller cannot take the
        // return of ShowModal as proof that the window has closed.
        bringToFront();
        return;
    }
    // The window may be deleted when it closes, before showModal returns, so the flag below is
    // reset only if the window still exists.
    QPointer<ConnectionWindow> self(this);
    // Set before the modal display begins, so that a call arriving from inside it takes the early
    // return above.
    m_shownModally = true;
    platform::showModal(this);
    if (self)
        self->m_shownModally = false;
}

int ConnectionWindow::ListIndex() const
{
    const QList<QListWidgetItem*> selected = m_ConnectionList->selectedItems();
    // Rows count from 0, so the third row gives 2, and -1 cannot be mistaken for a row.
    return selected.isEmpty() ? -1 : m_ConnectionList->row(selected.first());
}

// --- Control handlers -------------------------------------------------------------

void ConnectionWindow::DoneButton_Action()
{
    close();
}

void ConnectionWindow::TryAgainButton_Action()
{
    populateSerialList();
}

void ConnectionWindow::WindowsDriverButton_Action()
{
}

bool ConnectionWindow::ConnectionList_CellClick()
{
    // An enabled button does not promise a selection, since a refresh clears it; openSelectedPort
    // checks again.
    m_ConnectButton->setEnabled(true);
    // The list selects the row itself.
    return false;
}

void ConnectionWindow::ConnectionList_DoubleClick()
{
    openSelectedPort(false);
}

bool ConnectionWindow::LinkConnection_MouseDown(int x, int y)
{
    // The position does not matter: a press anywhere on the label opens the support page.
    Q_UNUSED(x);
    Q_UNUSED(y);
    platform::openUrl(WebAddresses::supportPage());
    return false;
}

void ConnectionWindow::ConnectButton_Action()
{
    openSelectedPort(true);
}

void ConnectionWindow::DisconnectButton_Action()
{
    Globals::disconnectPort();
}

void ConnectionWindow::openSelectedPort(bool logIndex)
{
    const int index = ListIndex();
    // Without a selection, for example just after the list was rebuilt, the request ends here
    // without a message.
    if (index == -1)
        return;
    // The window stays open: the printer link closes it once the printer's
    // start-up line has arrived.
    Globals::connectToPort(index, logIndex);
}

void ConnectionWindow::populateSerialList()
{
    platform::debugLog(QStringLiteral("Looking for devices, attempting connection..."));
    // Old rows go first; otherwise each refresh would add the ports to the list a second time.
    m_ConnectionList->clearSelection();
    m_ConnectionList->clear();
    // The count is read again for every row: a device may come or go while
    // the list is built.
    for (int i = 0;; ++i) {
        const QList<platform::SerialPortEntry> ports = platform::serialPorts();
        // The check uses the same snapshot as the access below, so at(i) stays in range even if a
        // device has just vanished. With two ports, rows 0 and 1 are added and i = 2 ends the
        // loop; with none, 0 > -1 ends it at once.
        if (i > int(ports.size()) - 1)
            break;
        platform::debugLog(QStringLiteral("Number of ports: ") + platform::numberText(int(ports.size())));
        platform::debugLog(platform::numberText(i));
        m_ConnectionList->addItem(ports.at(i).name);
    }
    // Leaves ListIndex at -1 until the user picks a row, so a refresh never chooses a port on its
    // own.
    m_ConnectionList->clearSelection();
}

// --- Window events ------------------------------------------------------------------

void ConnectionWindow::Event_Activate()
{
    // Coming back from another window also counts as activation, so the list is rebuilt then too
    // and an earlier selection is lost.
    populateSerialList();
}

bool ConnectionWindow::Event_KeyDown(const QString& key)
{
    // Character 27 is Escape, which closes the window; other keys are reported as not consumed.
    if (key == QString(QChar(27))) {
        close();
        return true;
    }
    return false;
}

bool ConnectionWindow::event(QEvent* event)
{
    // The event is only observed here and still goes to the base class, so the normal activation
    // handling is kept.
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return scaleableWindow::event(event);
}
