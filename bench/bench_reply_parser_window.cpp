#include "ReplyStream.h"
#include "RunBenchmarks.h"
#include "platform/DebugLog.h"
#include "platform/MessageBox.h"
#include "platform/Timer.h"
#include "app/MainWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// The reply parser with the real main window attached (offscreen): every
// setter writes its labels, temperature widgets, progress bar and file list.
static void BM_ReplyParserWithMainWindow(benchmark::State& state)
{
    MainWindow& window = MainWindow::instance();
    const ReplyStream stream = recordedReplyStream(int(state.range(0)));
    for (auto _ : state) {
        feedReplyStream(stream, &window.linkView());
        // Let the window repaint what changed, as the event loop would.
        QApplication::processEvents();
    }
    state.counters["lines"]
        = benchmark::Counter(double(stream.lines), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReplyParserWithMainWindow)->Arg(64)->Arg(4096)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::Timer::setManualFiring(true);
    platform::setMessageOverride([](const QString&) {});
    platform::setDebugLogOverride([](const QString&) {});
    MainWindow::instance().show();
    QApplication::processEvents();
    return runBenchmarks(argc, argv);
}
