#pragma once

#include "link/LinkView.h"

class MainWindow;
class QWidget;

// The main window as the printer link's screen: each screen element the link
// names is a member of the window or of one of its pages.
class MainWindowLinkView final : public LinkView {
public:
    explicit MainWindowLinkView(MainWindow& window);

    void setItemText(Item item, const QString& text) override;
    void setItemEnabled(Item item, bool enabled) override;
    bool isItemEnabled(Item item) const override;
    void setItemVisible(Item item, bool visible) override;
    void setItemTextColor(Item item, unsigned rgb) override;
    void setItemBarValue(Item item, int value) override;
    void invalidateMainWindow() override;
    void invalidatePrintProgressPage() override;
    void refreshStatusIndicator() override;
    void refreshAndCloseConnectionWindow() override;
    void resetOneScreen() override;
    void selectMainTab(int index) override;
    void refreshTemperatureDisplay(Display display) override;
    void updateAllTemperatureWidgets() override;
    void clearSDFileList() override;
    void addSDFileRow(const QString& text) override;
    int sdFileRowCount() const override;
    void appendToTerminal(const QString& text) override;

private:
    QWidget* widgetFor(Item item) const;

    MainWindow& m_window;
};
