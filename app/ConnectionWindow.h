#pragma once

#include "ui/kit/SingleWindow.h"
#include "ui/kit/WindowItems.h"
#include "ui/kit/scaleableWindow.h"

class QPushButton;
class ScaleableLabel;
class ScaleablePushButton;
class StatusContainer;
class scaleableListBox;

// The manual connection window: lists the system's serial ports; the user
// picks the printer's and opens it. The printer counts as connected only
// once its start-up line arrives, and the printer link then closes this
// window. Always shown modally, only while no printer is connected. One live
// window at a time, deleted when it closes.
class ConnectionWindow : public scaleableWindow {
    Q_OBJECT
public:
    // The open window, or a new one in its design state when none is open.
    static ConnectionWindow& instance() { return kit::SingleWindow<ConnectionWindow>::instance(); }
    // The open window, or nullptr: for code that must only touch an open one.
    static ConnectionWindow* ifOpen() { return kit::SingleWindow<ConnectionWindow>::ifOpen(); }

    // Shows the window modally and returns once it has closed. While it is
    // already shown so, the window only comes to the front.
    void ShowModal();

    ScaleablePushButton* DoneButton() const { return m_DoneButton; }
    ScaleablePushButton* TryAgainButton() const { return m_TryAgainButton; }
    ScaleablePushButton* WindowsDriverButton() const { return m_WindowsDriverButton; }
    ScaleableLabel* SelectLabel() const { return m_SelectLabel; }
    scaleableListBox* ConnectionList() const { return m_ConnectionList; }
    StatusContainer* ContainerControlStatus() const { return m_ContainerControlStatus; }
    ScaleableLabel* LinkConnection() const { return m_LinkConnection; }
    ScaleablePushButton* ConnectButton() const { return m_ConnectButton; }
    QPushButton* DisconnectButton() const { return m_DisconnectButton; }

    // The selected row, -1 when none is.
    int ListIndex() const;

    void DoneButton_Action();
    void TryAgainButton_Action();
    void WindowsDriverButton_Action();
    bool ConnectionList_CellClick();
    void ConnectionList_DoubleClick();
    bool LinkConnection_MouseDown(int x, int y);
    void ConnectButton_Action();
    void DisconnectButton_Action();

    void Event_Activate();
    // The key as text; answers whether the key was consumed.
    bool Event_KeyDown(const QString& key) override;

    bool _CloseWindow_Action() { return kit::closeWindowItem(*this); }
    bool _FontAdjustmentDecrease_Action() { return kit::decreaseTextSizeItem(*this); }
    bool _FontAdjustmentDefault_Action() { return kit::defaultTextSizeItem(*this); }
    bool _FontAdjustmentIncrease_Action() { return kit::increaseTextSizeItem(*this); }

    // Rebuilds the port list from the system's ports, with no row selected.
    void populateSerialList();

protected:
    bool event(QEvent* event) override;

private:
    friend class kit::SingleWindow<ConnectionWindow>;
    ConnectionWindow();

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void AddMenuHandlers();

    // Connect and a double-click open the selected row's port alike; only
    // Connect writes the row to the debug log.
    void openSelectedPort(bool logIndex);

    ScaleablePushButton* m_DoneButton = nullptr;
    ScaleablePushButton* m_TryAgainButton = nullptr;
    ScaleablePushButton* m_WindowsDriverButton = nullptr;
    ScaleableLabel* m_SelectLabel = nullptr;
    scaleableListBox* m_ConnectionList = nullptr;
    StatusContainer* m_ContainerControlStatus = nullptr;
    ScaleableLabel* m_LinkConnection = nullptr;
    ScaleablePushButton* m_ConnectButton = nullptr;
    QPushButton* m_DisconnectButton = nullptr;

    bool m_shownModally = false;
};
