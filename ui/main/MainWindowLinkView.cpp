// The main window as the printer link's screen.
#include "pages/ContainerControl9.h"
#include "pages/PrintContainer1.h"
#include "pages/PrintContainer2.h"
#include "pages/PrintContainer3.h"
#include "procedures/onescreen/OSProcess.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableComboBox.h"
#include "ui/kit/scaleableListBox.h"
#include "ui/kit/scaleableProgressBar.h"
#include "ui/kit/scaleableTabPanel.h"
#include "ui/main/App.h"
#include "ui/main/BedTemperatureDisplay.h"
#include "ui/main/ExtruderTemperatureDisplay.h"
#include "ui/main/MainWindow.h"
#include "ui/main/StatusContainer.h"

#include <QAbstractButton>

// The one place that ties the link's item names to widgets; the other methods here go through it.
// Some items are the window's own controls, others sit inside a page and are fetched through it,
// so those pages must exist before the link uses the view.
QWidget* MainWindow::widgetFor(Item item) const
{
    switch (item) {
    case Item::StatusLabel:
        return m_ContainerControlStatus1->StatusLabel();
    case Item::NextButton:
        return m_NextButton;
    case Item::BedCurrentLabel:
        return m_BedCurrent;
    case Item::T0CurrentLabel:
        return m_T0Current;
    case Item::T1CurrentLabel:
        return m_T1Current;
    case Item::T1SetPoint:
        return m_T1SetPoint;
    case Item::T1Label:
        return m_T1Label;
    case Item::XPositionLabel:
        return m_XPosition;
    case Item::YPositionLabel:
        return m_YPosition;
    case Item::ZPositionLabel:
        return m_ZPosition;
    case Item::HeatPlatformButton:
        return m_UIStep9->HeatPlatformButton();
    case Item::HeatExtruderButton:
        return m_UIStep9->HeatExtruderButton();
    case Item::PrintNowButton:
        return m_PrintUI2->PrintNowButton();
    case Item::PrintingBar:
        return m_PrintUI2->PrintingBar();
    case Item::PrintingStatus:
        return m_PrintUI2->PrintingStatus();
    case Item::LogLabel:
        return m_logLabel;
    case Item::PrintUI1:
        return m_PrintUI1;
    case Item::PrintUI2:
        return m_PrintUI2;
    case Item::PrintContainer1:
        return m_PrintContainer1;
    }
    // Reached only by a value without a case. setText() and setBarValue() ignore a null widget,
    // but setEnabled(), setVisible() and setTextColor() use it unchecked, so a new item needs a
    // case above.
    return nullptr;
}

void MainWindow::setText(Item item, const QString& text)
{
    QWidget* widget = widgetFor(item);
    // The widget's type decides which setter applies. qobject_cast gives null for a null widget or
    // another type, so an item that is none of the three is left as it was. A combo box takes the
    // text only while it is editable.
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        combo->setEditText(text);
}

void MainWindow::setEnabled(Item item, bool enabled)
{
    widgetFor(item)->setEnabled(enabled);
}

bool MainWindow::isEnabled(Item item) const
{
    // The control's own switch, whatever its host shows.
    return !widgetFor(item)->testAttribute(Qt::WA_Disabled);
}

void MainWindow::setVisible(Item item, bool visible)
{
    widgetFor(item)->setVisible(visible);
}

void MainWindow::setTextColor(Item item, unsigned rgb)
{
    // The value is read as 0xRRGGBB and any alpha byte is ignored: 0xFF0000 gives an opaque red.
    const QColor color = QColor::fromRgb(QRgb(rgb));
    QWidget* widget = widgetFor(item);
    // A ScaleableLabel takes the colour through its own setter, so the palette below is left to
    // other widget types.
    if (auto* label = qobject_cast<ScaleableLabel*>(widget)) {
        label->setTextColor(color);
        return;
    }
    // Starts from the widget's current palette so that its other colours survive. Three roles are
    // set because labels, buttons and entry fields draw their text with different ones, and
    // without a colour group the change covers the disabled look too.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

void MainWindow::setBarValue(Item item, int value)
{
    // An item that is not a progress bar is ignored.
    if (auto* bar = qobject_cast<scaleableProgressBar*>(widgetFor(item)))
        bar->setValue(value);
}

void MainWindow::invalidateMainWindow()
{
    // update() only queues the painting, so several calls before control returns to the event loop
    // end in one repaint.
    update();
}

void MainWindow::invalidatePrintProgressPage()
{
    m_PrintUI2->update();
}

void MainWindow::refreshStatusIndicator()
{
    m_ContainerControlStatus1->refresh();
}

void MainWindow::refreshAndCloseConnectionWindow()
{
    // The connection window is not part of the program yet; there is none
    // to refresh or close.
}

void MainWindow::resetOneScreen()
{
    Globals::OSProcessReset();
}

void MainWindow::selectMainTab(int index)
{
    m_MainTabs->setValue(index);
}

void MainWindow::refreshTemperatureDisplay(Display display)
{
    // Bed and extruder readings are shown on both the heating page and the print page, so each
    // value refreshes one copy and leaves its twin alone. Use updateAllTemperatureWidgets() to go
    // through App instead.
    switch (display) {
    case Display::HeatingBed:
        m_UIStep9->BedTemperatureDisplay1()->updateTemp();
        break;
    case Display::PrintBed:
        m_PrintUI2->BedTemperatureDisplay1()->updateTemp();
        break;
    case Display::HeatingExtruder:
        m_UIStep9->ExtruderTemperatureDisplay1()->updateTemp();
        break;
    case Display::PrintExtruder:
        m_PrintUI2->ExtruderTemperatureDisplay1()->updateTemp();
        break;
    case Display::ChangeFilamentExtruder:
        // The change-filament window is not part of the program yet.
        break;
    }
}

void MainWindow::updateAllTemperatureWidgets()
{
    App::updateAllTempsGlobal();
}

void MainWindow::clearSDFileList()
{
    // Rows added later go to the end of the list, so a new listing must start with this call or it
    // follows the old rows.
    m_PrintUI1->SDFileList()->clear();
}

void MainWindow::addSDFileRow(const QString& text)
{
    m_PrintUI1->SDFileList()->addItem(text);
}

int MainWindow::sdFileRowCount() const
{
    return m_PrintUI1->SDFileList()->count();
}

void MainWindow::appendToTerminal(const QString& text)
{
    Q_UNUSED(text);
}
