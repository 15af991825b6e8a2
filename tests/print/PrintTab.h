#pragma once

#include "pages/print/PrintContainer1.h"
#include "pages/print/PrintContainer2.h"
#include "pages/print/PrintContainer3.h"
#include "pages/print/PrintContainerSimple.h"
#include "pages/print/PrintState.h"
#include "platform/Timer.h"
#include "sim/SimulatedPrinter.h"
#include "support/DesignRow.h"
#include "support/LinkTestSupport.h"
#include "support/PageControls.h"
#include "support/PageFixture.h"
#include "support/PageHost.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/kit/scaleableListBox.h"
#include "ui/kit/scaleableProgressBar.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/BedTemperatureDisplay.h"
#include "ui/widgets/ExtruderTemperatureDisplay.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

// The Print tab's three pages in one kit window of the main window's size,
// at the place the main window gives them, handing the place on to each
// other as the main window wires them.
class PrintTab {
public:
    static QRect place() { return QRect(20, 53, 680, 425); }

    PrintTab()
        : host(place())
        , chooser(host.page)
        , progress(new PrintContainer2(host.window->content()))
        , finished(new PrintContainer3(host.window->content()))
    {
        progress->setGeometry(place());
        progress->setVisible(false);
        finished->setGeometry(place());
        finished->setVisible(false);
        chooser->setProgressPage(progress);
        progress->setChooserPage(chooser);
        finished->setPrintPages(chooser, progress);
    }

    bool open() { return host.open(); }

    PageHost<PrintContainer1> host;
    PrintContainer1* chooser;
    PrintContainer2* progress;
    PrintContainer3* finished;
};

// The printer link's view with the print items and the file list taken to
// the real pages, the way the main window shows them; everything is recorded
// as well.
class PrintTabView : public RecordingView {
public:
    explicit PrintTabView(PrintTab& tab)
        : m_tab(tab)
    {
    }

    void setItemEnabled(Item item, bool on) override
    {
        RecordingView::setItemEnabled(item, on);
        if (QWidget* widget = widgetFor(item))
            widget->setEnabled(on);
    }
    bool isItemEnabled(Item item) const override
    {
        if (QWidget* widget = widgetFor(item))
            return !widget->testAttribute(Qt::WA_Disabled);
        return RecordingView::isItemEnabled(item);
    }
    void setItemVisible(Item item, bool on) override
    {
        RecordingView::setItemVisible(item, on);
        if (QWidget* widget = widgetFor(item))
            widget->setVisible(on);
    }
    void setItemTextColor(Item item, unsigned rgb) override
    {
        RecordingView::setItemTextColor(item, rgb);
        if (item == Item::PrintingStatus)
            m_tab.progress->PrintingStatus()->setTextColor(QColor::fromRgb(QRgb(rgb)));
    }
    void setItemBarValue(Item item, int value) override
    {
        RecordingView::setItemBarValue(item, value);
        if (item == Item::PrintingBar)
            m_tab.progress->PrintingBar()->setValue(value);
    }
    void refreshTemperatureDisplay(Display display) override
    {
        RecordingView::refreshTemperatureDisplay(display);
        if (display == Display::PrintBed)
            m_tab.progress->BedTemperatureDisplay1()->updateTemp();
        if (display == Display::PrintExtruder)
            m_tab.progress->ExtruderTemperatureDisplay1()->updateTemp();
    }
    void clearSDFileList() override
    {
        RecordingView::clearSDFileList();
        m_tab.chooser->SDFileList()->clear();
    }
    void addSDFileRow(const QString& text) override
    {
        RecordingView::addSDFileRow(text);
        m_tab.chooser->SDFileList()->addItem(text);
    }
    int sdFileRowCount() const override { return m_tab.chooser->SDFileList()->count(); }

private:
    QWidget* widgetFor(Item item) const
    {
        switch (item) {
        case Item::PrintNowButton:
            return m_tab.progress->PrintNowButton();
        case Item::PrintingBar:
            return m_tab.progress->PrintingBar();
        case Item::PrintingStatus:
            return m_tab.progress->PrintingStatus();
        case Item::FileChooser:
            return m_tab.chooser;
        case Item::PrintProgressPage:
            return m_tab.progress;
        case Item::FinishedPrintPage:
            return m_tab.finished;
        default:
            return nullptr;
        }
    }

    PrintTab& m_tab;
};

// One test case of the Print tab: the page fixture with the pages as the
// link's view, the print values at their start and two files on the
// simulated printer's card.
class PrintTabFixture : public PageFixture {
public:
    PrintTabFixture()
        : tabView(tab)
    {
        Globals::resetPrintState();
        link().setView(&tabView);
        sim.setSdFiles({ { QStringLiteral("A.GCO"), 1234 }, { QStringLiteral("B.GCO"), 99 } });
    }

    ~PrintTabFixture()
    {
        Globals::resetPrintState();
        // The pages go before the fixture's own view is back.
        link().setView(&view);
    }

    PrintTabFixture(const PrintTabFixture&) = delete;
    PrintTabFixture& operator=(const PrintTabFixture&) = delete;

    PrintTab tab;
    // The link's view while the case runs, in place of the page fixture's.
    PrintTabView tabView;

    // Opens the window and connects the link to the simulator; afterwards
    // nothing is recorded yet.
    bool openAndConnect()
    {
        if (!tab.open() || !connectTo(sim))
            return false;
        forget();
        return true;
    }

    // Lists the card as the Print tab does when it is chosen.
    bool listFiles()
    {
        if (!Globals::serialWrite(QStringLiteral("M20"), Globals::ReplyTimeoutSeconds))
            return false;
        const bool listed
            = QTest::qWaitFor([] { return !Globals::ReceivingFiles && Globals::SDFilesPresent; }, 5000)
            && awaitQuiet();
        forget();
        return listed;
    }

    // The card's first file, "A.GCO", chosen for printing as the user
    // chooses it: connected, the card listed, "Yes" ticked, the row clicked
    // and Print, which selects the file on the printer.
    bool prepareFirstFile()
    {
        if (!openAndConnect() || !listFiles())
            return false;
        clickBox(tab.chooser->PrintUISimple()->LoadedYesCheck());
        clickRow(0);
        QTest::mouseClick(tab.chooser->PrintButton(), Qt::LeftButton);
        return awaitReceived("M23 a.gco\n") && awaitQuiet();
    }

    void forget()
    {
        recorder.clear();
        shell.calls.clear();
        tabView.calls.clear();
        sim.clearReceived();
    }

    // Waits until the printer has received `bytes`, then a moment more:
    // anything sent by mistake would arrive with them.
    bool awaitReceived(const QByteArray& bytes) { return ::awaitReceived(sim, bytes); }

    // Nothing was sent: a marker written straight to the port is all the
    // printer gets, since anything the pages wrote would arrive ahead of it.
    bool nothingSent()
    {
        if (!LinkFixture::link().Serial1().isOpen())
            return sim.received().isEmpty();
        const bool onlyMarker = onlyMarkerArrives(sim);
        awaitQuiet();
        sim.clearReceived();
        return onlyMarker;
    }

    // The printer's replies so far have all been handled.
    static bool awaitQuiet()
    {
        QTest::qWait(30);
        return QTest::qWaitFor([] { return LinkFixture::link().Serial1().bytesAvailable() == 0; }, 2000);
    }

    // One tick of the status poll that sends a query, answered by the
    // printer: the query without its line feed, empty when none went out.
    QByteArray pollOnce()
    {
        platform::Timer& poll = LinkFixture::link().MonitorTimer();
        sim.clearReceived();
        if (!QTest::qWaitFor([&] { return poll.isRunning(); }, 2000))
            return QByteArray();
        // The first tick after connecting only sets the poll's pace.
        if (Globals::lastUpdateSent == 0 && !poll.fire())
            return QByteArray();
        if (!poll.fire() || !QTest::qWaitFor([&] { return sim.received().endsWith('\n'); }, 2000)
            || !QTest::qWaitFor([&] { return poll.isRunning(); }, 2000) || !awaitQuiet())
            return QByteArray();
        return sim.received().chopped(1);
    }

    // Ticks the status poll until it sends `query`; false when a whole round
    // of the rotation goes by without it.
    bool pollUntil(const QByteArray& query)
    {
        for (int tick = 0; tick < 3; ++tick) {
            const QByteArray sent = pollOnce();
            if (sent.isEmpty())
                return false;
            if (sent == query)
                return true;
        }
        return false;
    }

    // Clicks a check box on its indicator (a check box takes clicks on its
    // indicator and text only, not on the rest of its width).
    static void clickBox(QAbstractButton* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    }

    // Clicks a row of the file list, with the given keys held.
    void clickRow(int row, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QListWidget* list = tab.chooser->SDFileList();
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, keys, list->visualItemRect(list->item(row)).center());
    }

    QStringList rows() const
    {
        QStringList texts;
        const QListWidget* list = tab.chooser->SDFileList();
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
        return texts;
    }

    QStringList selectedRows() const
    {
        QStringList texts;
        for (const QListWidgetItem* item : tab.chooser->SDFileList()->selectedItems())
            texts.append(item->text());
        return texts;
    }
};

// --- Design values ------------------------------------------------------------

using ControlOf = std::function<QWidget*(PrintTab&)>;
Q_DECLARE_METATYPE(ControlOf)

enum DesignStyle {
    Plain = 0,
    Bold = 1,
    Centred = 2,
    RightAligned = 4,
    Multiline = 8,
    DefaultButton = 16,
    Checked = 32,
};

// A control of the Print tab and the space its place is measured in.
inline void addDesignColumns()
{
    QTest::addColumn<ControlOf>("control");
    QTest::addColumn<ControlOf>("space");
    QTest::addColumn<DesignRow>("design");
}

// As designed: its class, its place, its text, its own visible and enabled
// switches and its style, every bit of it.
inline DesignRow designRow(
    const char* className, const QRect& place, const QString& text, bool visible, bool enabled, int style)
{
    return DesignRow::of(className, place, text, visible, enabled)
        .bold(style & Bold)
        .centred(style & Centred)
        .rightAligned(style & RightAligned)
        .multiLine(style & Multiline)
        .defaultButton(style & DefaultButton)
        .checked(style & Checked);
}

inline void checkDesign(PrintTab& tab)
{
    QFETCH(ControlOf, control);
    QFETCH(ControlOf, space);
    QFETCH(DesignRow, design);
    VERIFY_DESIGN(control(tab), design, space(tab));
}
