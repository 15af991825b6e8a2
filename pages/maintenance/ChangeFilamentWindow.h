#pragma once

#include "ui/kit/scaleableWindow.h"

class ChangeFilamentContainer;
class ContainerControl10;
class QCloseEvent;
class QKeyEvent;
class ScaleablePushButton;

// Walks the user through changing the filament: the unload page first, then
// the load page in its place. While it is open it keeps
// Globals::changeFilamentWindowVisible set, so that the printer link
// refreshes its extruder display at every temperature report. Shown
// modally; one live window at a time, deleted when it closes.
class ChangeFilamentWindow : public scaleableWindow {
    Q_OBJECT
public:
    // The open window, or a new one on its unload page.
    static ChangeFilamentWindow& instance();
    // The open window, or nullptr: for code that must only touch an open one.
    static ChangeFilamentWindow* ifOpen();

    ~ChangeFilamentWindow() override;

    ScaleablePushButton* DoneButton() const { return m_DoneButton; }
    ChangeFilamentContainer* ChangeFilamentUI() const { return m_ChangeFilamentUI; }
    ContainerControl10* NewFilamentUI() const { return m_NewFilamentUI; }

    void DoneButton_Action();

    void Event_Activate();
    // Answers whether the window stays open.
    bool Event_CancelClose(bool appQuitting);
    void Event_Close();
    // The key as text; answers whether the key was consumed.
    bool Event_KeyDown(const QString& key);

    bool _CloseWindow_Action();
    bool _FontAdjustmentDecrease_Action();
    bool _FontAdjustmentDefault_Action();
    bool _FontAdjustmentIncrease_Action();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ChangeFilamentWindow();

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void AddMenuHandlers();

    ScaleablePushButton* m_DoneButton = nullptr;
    ChangeFilamentContainer* m_ChangeFilamentUI = nullptr;
    ContainerControl10* m_NewFilamentUI = nullptr;
};
