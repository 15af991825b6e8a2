#pragma once

#include "ui/kit/Registry.h"
#include "ui/kit/scaleableWindow.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

namespace kit {
class ScaleableObject;
}

// The application object. It carries the scaling kit's application-wide
// values under their own names and prepares each run in its open event.
class App : public QObject {
    Q_OBJECT
public:
    using MainWindowFactory = std::function<scaleableWindow*()>;

    // The factory returns the one main window; without one, a plain kit
    // window stands in.
    explicit App(MainWindowFactory mainWindow = {}, QObject* parent = nullptr);
    ~App() override;

    // The target text size, shared with the kit.
    static int& AppTargetTextSize;

    using Entries = QList<kit::ScaleableObject*>;
    static const Entries& scaleableButtons();
    static const Entries& scaleableLabels();
    static const Entries& scaleableTabPanels();
    static const Entries& scaleableSegmentedControls();
    static const Entries& scaleableSeparators();
    static const Entries& scaleableGroupBoxes();
    static const Entries& scaleableComboBoxes();
    static const Entries& scaleableListBoxes();
    static const Entries& scaleablePopupMenus();
    static const Entries& scaleableTextAreas();
    static const Entries& scaleableTextFields();
    static const Entries& scaleablePagePanels();
    static const Entries& scaleableCheckBoxes();
    static const Entries& scaleableRadioButtons();
    static const Entries& scaleableBevelButtons();
    static const Entries& scaleableCanvases();
    static const Entries& scaleableProgressBars();
    static const Entries& scaleableContainerControls();
    static const Entries& temperatureDisplays();

    static void scaleAll(scaleableWindow& window);
    // Every registered temperature widget rereads its values, in the order
    // they opened.
    static void updateAllTempsGlobal();

    // The name the log export proposes, for a run started at this moment.
    static QString logExportNameFor(const QDateTime& start);

    void Event_Open();
    scaleableWindow* mainWindow() const { return m_mainWindow; }

private:
    MainWindowFactory m_factory;
    QPointer<scaleableWindow> m_mainWindow;
};
