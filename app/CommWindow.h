#pragma once

#include "ui/kit/SingleWindow.h"
#include "ui/kit/WindowItems.h"
#include "ui/kit/scaleableWindow.h"

#include <QList>

class QCloseEvent;
class ScaleablePushButton;
class scaleableCheckBox;
class scaleablePopupMenu;
class scaleableTextArea;

// The G-code terminal: the user types a command and sends it to the printer,
// and reads a log of the lines typed here and of the printer's replies (the
// newest lines, as many as the communication log keeps). Its check boxes choose which status queries the poll
// timer may send. Not modal; one live window at a time, deleted (with its
// log) when it closes.
class CommWindow : public scaleableWindow {
    Q_OBJECT
public:
    // The open terminal, or a new one, which shows itself.
    static CommWindow& instance();
    // The open terminal, or nullptr: for code that must only touch an open one.
    static CommWindow* ifOpen() { return kit::SingleWindow<CommWindow>::ifOpen(); }

    scaleablePopupMenu* UpdateTime() const { return m_UpdateTime; }
    scaleableCheckBox* MonitorSD() const { return m_MonitorSD; }
    scaleableCheckBox* MonitorTemp() const { return m_MonitorTemp; }
    scaleableCheckBox* MonitorPosition() const { return m_MonitorPosition; }
    ScaleablePushButton* ClearButton() const { return m_ClearButton; }
    scaleableTextArea* CommRx() const { return m_CommRx; }
    scaleableTextArea* CommTX() const { return m_CommTX; }
    ScaleablePushButton* SendButton() const { return m_SendButton; }
    ScaleablePushButton* SendButton1() const { return m_SendButton1; }

    // Adds text at the end of the log, as it is, and shows the newest text.
    // Each text is a line of the log; the log keeps as many of the newest as the
    // communication log does.
    void appendToLog(const QString& text);

    void UpdateTime_Change();
    void MonitorSD_Action();
    void MonitorTemp_Action();
    void MonitorPosition_Action();
    void ClearButton_Action();
    // The key as text; answers whether the key was consumed.
    bool CommTX_KeyDown(const QString& key);
    void SendButton_Action();
    void SendButton1_Action();

    void Event_Activate();
    // Answers whether the window stays open.
    bool Event_CancelClose(bool appQuitting);

    bool _CloseWindow_Action() { return kit::closeWindowItem(*this); }
    bool _FontAdjustmentDecrease_Action() { return kit::decreaseTextSizeItem(*this); }
    bool _FontAdjustmentDefault_Action() { return kit::defaultTextSizeItem(*this); }
    bool _FontAdjustmentIncrease_Action() { return kit::increaseTextSizeItem(*this); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class kit::SingleWindow<CommWindow>;
    CommWindow();

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void AddMenuHandlers();

    // Sends the input line by line, each with the ending, echoes each line
    // sent to the log (also when the write path refused it), and empties
    // the input. A line too long for the printer is not sent: a message
    // says so.
    void sendLines(const QString& ending);
    // A ticked box allows its query and switches polling on; an unticked one
    // only stops its query.
    void monitorBoxChanged(bool& flag, bool ticked);

    scaleablePopupMenu* m_UpdateTime = nullptr;
    scaleableCheckBox* m_MonitorSD = nullptr;
    scaleableCheckBox* m_MonitorPosition = nullptr;
    scaleableCheckBox* m_MonitorTemp = nullptr;
    ScaleablePushButton* m_ClearButton = nullptr;
    scaleableTextArea* m_CommRx = nullptr;
    scaleableTextArea* m_CommTX = nullptr;
    ScaleablePushButton* m_SendButton = nullptr;
    ScaleablePushButton* m_SendButton1 = nullptr;
    // The length in the log's document of each line the log holds, oldest
    // first.
    QList<int> m_logLineLengths;
};
