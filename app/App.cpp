/*
 * Prepares a run of the program and gives application-wide access to the scaling kit. Event_Open
 * is where a run starts: it sets the text size shared with the kit, fixes the proposed log name,
 * then makes the main window if none is alive and shows it. The static accessors hand out the
 * kit's registries, one list per kind of control, and updateAllTempsGlobal walks one of them to
 * refresh the temperature widgets.
 */
#include "app/App.h"

#include "link/Globals.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "ui/kit/Registries.h"
#include "ui/kit/ScaleableObject.h"
#include "ui/kit/scaleableWindow.h"
#include "ui/widgets/TemperatureWidget.h"

#include <QStringList>

using kit::Registries;
using kit::Registry;

// Bound to the kit's variable rather than copied from it, so the assignment in Event_Open changes
// the value the kit itself uses.
int& App::AppTargetTextSize = kit::Registries::targetTextSize;

App::App(MainWindowFactory mainWindow, QObject* parent)
    : QObject(parent)
    , m_factory(std::move(mainWindow))
{
}

App::~App()
{
    // The stand-in window is the application's own; a real main window
    // belongs to its class.
    if (!m_factory)
        delete m_mainWindow.data();
}

// clang-format off
const App::Entries& App::scaleableButtons() { return Registries::entries(Registry::Buttons); }
const App::Entries& App::scaleableLabels() { return Registries::entries(Registry::Labels); }
const App::Entries& App::scaleableTabPanels() { return Registries::entries(Registry::TabPanels); }
const App::Entries& App::scaleableSegmentedControls() { return Registries::entries(Registry::SegmentedControls); }
const App::Entries& App::scaleableSeparators() { return Registries::entries(Registry::Separators); }
const App::Entries& App::scaleableGroupBoxes() { return Registries::entries(Registry::GroupBoxes); }
const App::Entries& App::scaleableComboBoxes() { return Registries::entries(Registry::ComboBoxes); }
const App::Entries& App::scaleableListBoxes() { return Registries::entries(Registry::ListBoxes); }
const App::Entries& App::scaleablePopupMenus() { return Registries::entries(Registry::PopupMenus); }
const App::Entries& App::scaleableTextAreas() { return Registries::entries(Registry::TextAreas); }
const App::Entries& App::scaleableTextFields() { return Registries::entries(Registry::TextFields); }
const App::Entries& App::scaleablePagePanels() { return Registries::entries(Registry::PagePanels); }
const App::Entries& App::scaleableCheckBoxes() { return Registries::entries(Registry::CheckBoxes); }
const App::Entries& App::scaleableRadioButtons() { return Registries::entries(Registry::RadioButtons); }
const App::Entries& App::scaleableBevelButtons() { return Registries::entries(Registry::BevelButtons); }
const App::Entries& App::scaleableCanvases() { return Registries::entries(Registry::Canvases); }
const App::Entries& App::scaleableProgressBars() { return Registries::entries(Registry::ProgressBars); }
const App::Entries& App::scaleableContainerControls() { return Registries::entries(Registry::ContainerControls); }
const App::Entries& App::temperatureDisplays() { return Registries::entries(Registry::TemperatureDisplays); }
// clang-format on

void App::scaleAll(scaleableWindow& window)
{
    Registries::scaleAll(window);
}

void App::updateAllTempsGlobal()
{
    const Entries& widgets = temperatureDisplays();
    // The size is read again on each pass, so the bound follows a list that changes during an
    // update. An empty list gives 0 <= -1 and the loop never runs.
    for (int index = 0; index <= int(widgets.size()) - 1; ++index) {
        // The registry holds the general kit type; an entry that is not a TemperatureWidget casts
        // to null and is skipped.
        if (auto* widget = dynamic_cast<TemperatureWidget*>(widgets.at(index)))
            widget->updateAllTemps();
    }
}

QString App::logExportNameFor(const QDateTime& start)
{
    using platform::numberText;
    const QTime time = start.time();
    const QDate date = start.date();
    // Time comes first, then day, month and year, with a double hyphen between the two halves:
    // 14:30:45 on 12 November 2024 gives "ZIDav-Log-14-30-45--12-11-2024.txt".
    return QStringLiteral("ZIDav-Log-") + numberText(time.hour()) + QStringLiteral("-")
        + numberText(time.minute()) + QStringLiteral("-") + numberText(time.second()) + QStringLiteral("--")
        + numberText(date.day()) + QStringLiteral("-") + numberText(date.month()) + QStringLiteral("-")
        + numberText(date.year()) + QStringLiteral(".txt");
}

void App::Event_Open()
{
    // Set before the window is made, so code run while building it already finds 12.
    AppTargetTextSize = 12;
    Globals::logExportName = logExportNameFor(platform::currentDateTime());
    // The pointer turns null when the window is destroyed, so a repeated open event shows the
    // living window again and makes a new one only after the old one has gone.
    if (!m_mainWindow) {
        if (m_factory) {
            m_mainWindow = m_factory();
        } else {
            m_mainWindow = new scaleableWindow;
            m_mainWindow->setAttribute(Qt::WA_DeleteOnClose, false);
            m_mainWindow->setDesignSize(720, 540);
        }
    }
    // Tested again because the factory may return null.
    if (m_mainWindow)
        m_mainWindow->show();
}
