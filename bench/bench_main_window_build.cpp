#include "RunBenchmarks.h"
#include "link/PrinterLink.h"
#include "platform/DebugLog.h"
#include "platform/MessageBox.h"
#include "platform/Timer.h"
#include "ui/kit/Registries.h"
#include "app/App.h"
#include "app/MainWindow.h"
#include "ui/shell/Shell.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// What a deleted main window must not leave behind: the link and the pages
// would reach the deleted window through its view or its shell, and the
// next scaling pass through a registry entry.
bool leftNothingBehind(const LinkView* view, const Shell* shell)
{
    for (int r = 0; r < kit::registryCount; ++r) {
        if (!kit::Registries::entries(kit::Registry(r)).isEmpty())
            return false;
    }
    return &PrinterLink::instance().view() != view && &Shell::instance() != shell;
}

// The program's start as the application object runs it: the main window
// with every page built and shown (offscreen), its first scaling pass and
// paint handled by the event loop. Every iteration builds a fresh window;
// closing it down is not timed.
void BM_BuildAndShowMainWindow(benchmark::State& state)
{
    App app([] { return &MainWindow::instance(); });
    int controls = 0;
    for (auto _ : state) {
        app.Event_Open();
        QApplication::processEvents();
        QApplication::processEvents();

        state.PauseTiming();
        MainWindow& window = MainWindow::instance();
        if (!window.isVisible() || !window.isOpen()) {
            state.SkipWithError("the main window did not open");
            break;
        }
        controls = window.controlCount();
        const LinkView* view = &window.linkView();
        const Shell* shell = &window.shell();
        delete &window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!leftNothingBehind(view, shell)) {
            state.SkipWithError("the deleted window is still reachable");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["controls"] = controls;
}
BENCHMARK(BM_BuildAndShowMainWindow)->Unit(benchmark::kMillisecond);

QtMessageHandler qtMessages = nullptr;

// The offscreen platform says for every new window that it has no window
// manager to pass the size limits to.
void quietAboutSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.contains(QLatin1String("propagateSizeHints")))
        qtMessages(type, context, text);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qtMessages = qInstallMessageHandler(quietAboutSizeHints);
    QApplication app(argc, argv);
    platform::Timer::setManualFiring(true);
    platform::setMessageOverride([](const QString&) {});
    platform::setDebugLogOverride([](const QString&) {});
    return runBenchmarks(argc, argv);
}
