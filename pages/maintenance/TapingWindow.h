#pragma once

#include "ui/kit/SingleWindow.h"
#include "ui/kit/WindowItems.h"
#include "ui/kit/scaleableWindow.h"

class ContainerControl2;
class ScaleablePushButton;

// Shows how to cover the glass build plate with fresh tape: text only, no
// printer involved. Shown modally; one live window at a time, deleted when
// it closes.
class TapingWindow : public scaleableWindow {
    Q_OBJECT
public:
    // The open window, or a new one.
    static TapingWindow& instance() { return kit::SingleWindow<TapingWindow>::instance(); }
    // The open window, or nullptr: for code that must only touch an open one.
    static TapingWindow* ifOpen() { return kit::SingleWindow<TapingWindow>::ifOpen(); }

    ScaleablePushButton* DoneButton() const { return m_DoneButton; }
    ContainerControl2* TapingUI() const { return m_TapingUI; }

    void DoneButton_Action();

    // The key as text; answers whether the key was consumed.
    bool Event_KeyDown(const QString& key) override;

    bool _CloseWindow_Action() { return kit::closeWindowItem(*this); }
    bool _FontAdjustmentDecrease_Action() { return kit::decreaseTextSizeItem(*this); }
    bool _FontAdjustmentDefault_Action() { return kit::defaultTextSizeItem(*this); }
    bool _FontAdjustmentIncrease_Action() { return kit::increaseTextSizeItem(*this); }

private:
    friend class kit::SingleWindow<TapingWindow>;
    TapingWindow();

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void AddMenuHandlers();

    ScaleablePushButton* m_DoneButton = nullptr;
    ContainerControl2* m_TapingUI = nullptr;
};
