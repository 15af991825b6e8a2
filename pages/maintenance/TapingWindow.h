#pragma once

#include "ui/kit/scaleableWindow.h"

class ContainerControl2;
class QKeyEvent;
class ScaleablePushButton;

// Shows how to cover the glass build plate with fresh tape: text only, no
// printer involved. Shown modally; one live window at a time, deleted when
// it closes.
class TapingWindow : public scaleableWindow {
    Q_OBJECT
public:
    // The open window, or a new one.
    static TapingWindow& instance();
    // The open window, or nullptr: for code that must only touch an open one.
    static TapingWindow* ifOpen();

    ScaleablePushButton* DoneButton() const { return m_DoneButton; }
    ContainerControl2* TapingUI() const { return m_TapingUI; }

    void DoneButton_Action();

    // The key as text; answers whether the key was consumed.
    bool Event_KeyDown(const QString& key);

    bool _CloseWindow_Action();
    bool _FontAdjustmentDecrease_Action();
    bool _FontAdjustmentDefault_Action();
    bool _FontAdjustmentIncrease_Action();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TapingWindow();

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void AddMenuHandlers();

    ScaleablePushButton* m_DoneButton = nullptr;
    ContainerControl2* m_TapingUI = nullptr;
};
