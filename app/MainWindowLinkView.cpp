/*
 * Turns requests phrased as items, displays and row texts into calls on the main window's widgets,
 * so the caller needs no widget types. Item requests go through widgetFor, which maps the item to
 * its widget, and the setter then acts on that widget, some by its actual class. Temperature
 * refreshes and file list calls go to their page's widgets directly. The connection, filament and
 * terminal windows are reached through ifOpen and left alone when closed. No state is kept here
 * besides the reference to the main window.
 */
#include "app/MainWindowLinkView.h"

#include "app/App.h"
#include "app/CommWindow.h"
#include "app/ConnectionWindow.h"
#include "app/MainWindow.h"
#include "pages/getstarted/ContainerControl9.h"
#include "pages/maintenance/ChangeFilamentContainer.h"
#include "pages/maintenance/ChangeFilamentWindow.h"
#include "pages/print/PrintContainer1.h"
#include "pages/print/PrintContainer2.h"
#include "pages/print/PrintContainer3.h"
#include "procedures/onescreen/OSProcess.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableComboBox.h"
#include "ui/kit/scaleableListBox.h"
#include "ui/kit/scaleableProgressBar.h"
#include "ui/kit/scaleableTabPanel.h"
#include "ui/widgets/BedTemperatureDisplay.h"
#include "ui/widgets/ExtruderTemperatureDisplay.h"
#include "ui/widgets/StatusContainer.h"

#include <QAbstractButton>

// The window is referenced, not owned: it must outlive this view.
MainWindowLinkView::MainWindowLinkView(MainWindow& window)
    : m_window(window)
{
}

// The mapping from item to widget is looked up afresh on each call. A new Item needs its case
// here: the enabling, visibility and colour calls use the result without a null check.
QWidget* MainWindowLinkView::widgetFor(Item item) const
{
    switch (item) {
    case Item::StatusLabel:
        return m_window.ContainerControlStatus1()->StatusLabel();
    case Item::NextButton:
        return m_window.NextButton();
    case Item::BedCurrentLabel:
        return m_window.BedCurrent();
    case Item::T0CurrentLabel:
        return m_window.T0Current();
    case Item::T1CurrentLabel:
        return m_window.T1Current();
    case Item::T1SetPoint:
        return m_window.T1SetPoint();
    case Item::T1Label:
        return m_window.T1Label();
    case Item::XPositionLabel:
        return m_window.XPosition();
    case Item::YPositionLabel:
        return m_window.YPosition();
    case Item::ZPositionLabel:
        return m_window.ZPosition();
    case Item::HeatPlatformButton:
        return m_window.UIStep9()->HeatPlatformButton();
    case Item::HeatExtruderButton:
        return m_window.UIStep9()->HeatExtruderButton();
    case Item::PrintNowButton:
        return m_window.PrintUI2()->PrintNowButton();
    case Item::PrintingBar:
        return m_window.PrintUI2()->PrintingBar();
    case Item::PrintingStatus:
        return m_window.PrintUI2()->PrintingStatus();
    case Item::LogLabel:
        return m_window.logLabel();
    case Item::FileChooser:
        return m_window.PrintUI1();
    case Item::PrintProgressPage:
        return m_window.PrintUI2();
    case Item::FinishedPrintPage:
        return m_window.PrintContainer1();
    }
    return nullptr;
}

void MainWindowLinkView::setItemText(Item item, const QString& text)
{
    // The widget's class picks the setter. A widget of none of the three kinds is left unchanged,
    // and for a combo box only the edit text changes, not its rows.
    QWidget* widget = widgetFor(item);
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        combo->setEditText(text);
}

void MainWindowLinkView::setItemEnabled(Item item, bool enabled)
{
    widgetFor(item)->setEnabled(enabled);
}

bool MainWindowLinkView::isItemEnabled(Item item) const
{
    // The control's own switch, whatever its host shows.
    return !widgetFor(item)->testAttribute(Qt::WA_Disabled);
}

void MainWindowLinkView::setItemVisible(Item item, bool visible)
{
    widgetFor(item)->setVisible(visible);
}

void MainWindowLinkView::setItemTextColor(Item item, unsigned rgb)
{
    // The top byte is ignored and the colour is opaque: 0xFF0000 and 0x00FF0000 both give full
    // red.
    const QColor color = QColor::fromRgb(QRgb(rgb));
    QWidget* widget = widgetFor(item);
    // A kit label takes the colour through its own setter, so its palette is not touched here.
    if (auto* label = qobject_cast<ScaleableLabel*>(widget)) {
        label->setTextColor(color);
        return;
    }
    // Working on a copy keeps the other palette roles. Three roles are set because labels, buttons
    // and entry fields each draw their text with a different one.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

void MainWindowLinkView::setItemBarValue(Item item, int value)
{
    if (auto* bar = qobject_cast<scaleableProgressBar*>(widgetFor(item)))
        bar->setValue(value);
}

void MainWindowLinkView::invalidateMainWindow()
{
    // This only schedules a repaint: it happens once control returns to the event loop, and
    // several requests before then merge into one.
    m_window.update();
}

void MainWindowLinkView::invalidatePrintProgressPage()
{
    m_window.PrintUI2()->update();
}

void MainWindowLinkView::refreshStatusIndicator()
{
    m_window.ContainerControlStatus1()->refresh();
}

void MainWindowLinkView::refreshAndCloseConnectionWindow()
{
    // Only an open window: after an automatic connection there is none, and
    // building one only to close it would gain nothing.
    if (ConnectionWindow* window = ConnectionWindow::ifOpen()) {
        // The refresh has to come first: the window is deleted when it closes, so the pointer must
        // not be used after close.
        window->ContainerControlStatus()->refresh();
        window->close();
    }
}

void MainWindowLinkView::resetOneScreen()
{
    Globals::OSProcessResetOnConnectionChange();
}

void MainWindowLinkView::selectMainTab(int index)
{
    // A tab change runs MainTabs_Change. Index 1 with the port ready sends M20; without a ready
    // port, 1 or 2 opens the connection window modally, so this call may not return until that
    // closes.
    m_window.MainTabs()->setValue(index);
}

void MainWindowLinkView::refreshTemperatureDisplay(Display display)
{
    switch (display) {
    case Display::HeatingBed:
        m_window.UIStep9()->BedTemperatureDisplay1()->updateTemp();
        break;
    case Display::PrintBed:
        m_window.PrintUI2()->BedTemperatureDisplay1()->updateTemp();
        break;
    case Display::HeatingExtruder:
        m_window.UIStep9()->ExtruderTemperatureDisplay1()->updateTemp();
        break;
    case Display::PrintExtruder:
        m_window.PrintUI2()->ExtruderTemperatureDisplay1()->updateTemp();
        break;
    case Display::ChangeFilamentExtruder:
        // Only an open window: a report must never build one.
        if (ChangeFilamentWindow* window = ChangeFilamentWindow::ifOpen())
            window->ChangeFilamentUI()->ExtruderTemperatureDisplay1()->updateTemp();
        break;
    }
}

void MainWindowLinkView::updateAllTemperatureWidgets()
{
    // Reaches the registered temperature widgets together, where refreshTemperatureDisplay updates
    // a single named one.
    App::updateAllTempsGlobal();
}

void MainWindowLinkView::clearSDFileList()
{
    m_window.PrintUI1()->SDFileList()->clear();
}

void MainWindowLinkView::addSDFileRow(const QString& text)
{
    // Nothing here filters duplicates: a new listing needs clearSDFileList first, or its rows join
    // the old ones.
    m_window.PrintUI1()->SDFileList()->addItem(text);
}

int MainWindowLinkView::sdFileRowCount() const
{
    return m_window.PrintUI1()->SDFileList()->count();
}

void MainWindowLinkView::appendToTerminal(const QString& text)
{
    // The link asks only while the terminal says it is open; a terminal is
    // never built for a reply.
    if (CommWindow* terminal = CommWindow::ifOpen())
        terminal->appendToLog(text);
}
