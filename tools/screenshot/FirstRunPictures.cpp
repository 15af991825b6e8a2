#include "FirstRunPictures.h"

#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "pages/getstarted/ContainerControl1.h"
#include "pages/getstarted/ContainerControl10.h"
#include "pages/getstarted/ContainerControl32.h"
#include "pages/getstarted/ContainerControl9.h"
#include "pages/print/PrintContainer1.h"
#include "pages/print/PrintContainer2.h"
#include "pages/print/PrintContainer3.h"
#include "pages/print/PrintContainerSimple.h"
#include "platform/Timer.h"
#include "procedures/quickcheck/SimpleLevelCheck.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/kit/scaleableListBox.h"
#include "ui/kit/scaleableProgressBar.h"
#include "ui/kit/scaleableTabPanel.h"
#include "app/MainWindow.h"
#include "ui/shell/ShellState.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QTextStream>
#include <QtCore/qtestsupport_core.h>
#include <algorithm>

namespace {

// Every wait ends as soon as its condition holds.
constexpr int patience = 10000;
// More ticks than any step needs: a step that takes more is stuck.
constexpr int mostTicks = 60;

void report(const QString& text)
{
    QTextStream(stdout) << text << '\n';
}

// The window shows few colours, most of its pixels in a handful of them: the
// 256 commonest make a palette that keeps the file small, and every other
// colour (a shade of a gradient or of a picture) takes its nearest.
QImage withPalette(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x]];
    }
    QList<QPair<int, QRgb>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.append({ it.value(), it.key() });
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QList<QRgb> palette;
    for (qsizetype i = 0; i < byCount.size() && i < 256; ++i)
        palette.append(byCount[i].second);
    return rgb.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

} // namespace

FirstRunPictures::FirstRunPictures(MainWindow& window, const QString& directory)
    : m_window(window)
    , m_directory(directory)
{
}

bool FirstRunPictures::walk()
{
    // Each step reports what stopped it; the pictures made so far stay.
    return showWelcome() && connectPrinter() && passQuickCheck() && heatUp() && feedFilament()
        && chooseFirstPrint() && printToTheEnd() && openAdvancedTab();
}

bool FirstRunPictures::savePicture(const char* name)
{
    // Whatever the last step changed is drawn before the picture is taken.
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();
    const QString path = QDir(m_directory).filePath(QLatin1String(name) + QLatin1String(".png"));
    const QImage picture = withPalette(m_window.grab().toImage());
    const bool saved = picture.save(path, "PNG", 0);
    report((saved ? QStringLiteral("saved ") : QStringLiteral("FAILED ")) + path);
    return saved;
}

bool FirstRunPictures::tickPoll()
{
    // The printer's "ok" switches the poll on again; then it asks once.
    platform::Timer& timer = PrinterLink::instance().MonitorTimer();
    return QTest::qWaitFor([&] { return timer.isRunning(); }, patience) && timer.fire()
        && QTest::qWaitFor([&] { return timer.isRunning(); }, patience);
}

template <typename Condition> bool FirstRunPictures::tickPollUntil(Condition condition)
{
    for (int ticks = 0; ticks < mostTicks; ++ticks) {
        if (condition())
            return true;
        if (!tickPoll())
            return false;
    }
    return condition();
}

bool FirstRunPictures::showWelcome()
{
    m_window.UIStep1()->ReadManual()->setChecked(true);
    return savePicture("01-welcome");
}

bool FirstRunPictures::connectPrinter()
{
    m_window.NextButton()->click();
    m_window.NextButton()->click();
    m_window.UIStep3()->AutoConnectButton()->click();
    if (!QTest::qWaitFor([] { return Globals::flagCommPortReady(); }, patience)) {
        report(QStringLiteral("the printer did not answer"));
        return false;
    }
    // The poll's first tick only sets its pace; the next ones fill in the
    // temperatures and the position.
    return tickPoll() && tickPoll() && tickPoll() && savePicture("02-connected");
}

bool FirstRunPictures::passQuickCheck()
{
    m_window.NextButton()->click();
    SimpleLevelCheck& check = *m_window.SimpleLevelCheck1();
    check.BevelButton1()->click();
    check.BevelButton1()->click();
    if (!savePicture("03-quick-check"))
        return false;
    for (int click = 0; click < 3; ++click)
        check.BevelButton1()->click();
    if (Globals::gStep != 6) {
        report(QStringLiteral("the quick check did not pass"));
        return false;
    }
    return true;
}

bool FirstRunPictures::heatUp()
{
    ContainerControl9& page = *m_window.UIStep9();
    page.HeatPlatformButton()->click();
    page.HeatExtruderButton()->click();
    if (!tickPollUntil([this] { return m_window.NextButton()->isEnabled(); })) {
        report(QStringLiteral("the extruder did not get hot"));
        return false;
    }
    return savePicture("04-heating");
}

bool FirstRunPictures::feedFilament()
{
    m_window.NextButton()->click();
    m_window.UIStep10()->BevelButton1()->click();
    return tickPollUntil([] { return Globals::EPosition() >= 50; }) && savePicture("05-load-filament");
}

bool FirstRunPictures::chooseFirstPrint()
{
    m_window.NextButton()->click();
    PrintContainer1& chooser = *m_window.PrintUI1();
    if (!QTest::qWaitFor([] { return Globals::SDFilesPresent; }, patience)) {
        report(QStringLiteral("the card's files were not listed"));
        return false;
    }
    chooser.PrintUISimple()->LoadedYesCheck()->setChecked(true);
    chooser.SDFileList()->setCurrentRow(0);
    return savePicture("06-print-tab");
}

bool FirstRunPictures::printToTheEnd()
{
    PrintContainer2& progress = *m_window.PrintUI2();
    m_window.PrintUI1()->PrintButton()->click();
    if (!tickPollUntil([&] { return progress.PrintNowButton()->isEnabled(); }))
        return false;
    progress.PrintNowButton()->click();
    if (!tickPollUntil([&] { return progress.PrintingBar()->value() >= 50; }) || !savePicture("07-printing"))
        return false;
    return tickPollUntil([this] { return m_window.PrintContainer1()->isVisible(); })
        && savePicture("08-finished");
}

bool FirstRunPictures::openAdvancedTab()
{
    m_window.PrintContainer1()->PrintDoneButton()->click();
    if (m_window.MainTabs()->value() != 2)
        return false;
    // A position report fills in where the head stands.
    return tickPoll() && tickPoll() && tickPoll() && savePicture("09-advanced");
}
