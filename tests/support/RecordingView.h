#pragma once

#include "link/LinkView.h"

#include <QHash>
#include <QMetaEnum>
#include <QStringList>

// A LinkView that records every call as one line of text, in order, and
// keeps the state the link can read back (enabled flags, the file list).
// resetOneScreen() does what the one-screen reset does for the link: it
// enables Next and sends nothing.
class RecordingView : public LinkView {
public:
    QStringList calls;
    QHash<Item, QString> texts;
    QHash<Item, bool> enabled;
    QHash<Item, bool> visible;
    QHash<Item, int> barValues;
    QStringList fileRows;
    QString terminal;
    int mainTab = 0;

    // An element's or a display's name as the enum spells it.
    template <typename Enum> static QString name(Enum value)
    {
        return QLatin1String(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
    }

    void setItemText(Item item, const QString& text) override;
    void setItemEnabled(Item item, bool on) override;
    bool isItemEnabled(Item item) const override;
    void setItemVisible(Item item, bool on) override;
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
};
