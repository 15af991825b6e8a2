#include "RunBenchmarks.h"
#include "platform/DebugLog.h"
#include "platform/MessageBox.h"
#include "platform/Timer.h"
#include "ui/kit/Registries.h"
#include "ui/kit/ScaleableObject.h"
#include "app/App.h"
#include "app/MainWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// The main window with every page, open and resized to the given percentage
// of its design size of 720x540 (the menu bar keeps its height).
MainWindow& openWindowAt(int percent)
{
    MainWindow& window = MainWindow::instance();
    if (!window.isVisible()) {
        window.show();
        QApplication::processEvents();
    }
    const QSize frame = window.size() - window.content()->size();
    window.resize(QSize(720 * percent / 100, 540 * percent / 100) + frame);
    QApplication::processEvents();
    return window;
}

bool hasContentSize(const MainWindow& window, int percent)
{
    return window.content()->size() == QSize(720 * percent / 100, 540 * percent / 100);
}

// The registered controls a pass over the window rescales.
int scaledObjects(const MainWindow& window)
{
    int count = 0;
    for (int r = 0; r < kit::registryCount; ++r) {
        for (const kit::ScaleableObject* object : kit::Registries::entries(kit::Registry(r)))
            count += object->widget().window() == &window ? 1 : 0;
    }
    return count;
}

// One scaling pass: every registered control of the window rescales against
// the window's size, as after each resize.
void BM_ScaleAllMainWindow(benchmark::State& state)
{
    MainWindow& window = openWindowAt(int(state.range(0)));
    if (!hasContentSize(window, int(state.range(0))))
        state.SkipWithError("the window did not take the size");
    for (auto _ : state)
        App::scaleAll(window);
    state.counters["objects"] = scaledObjects(window);
}

// The pass and the repaint it asks for, handled by the event loop.
void BM_ScaleAllMainWindowAndPaint(benchmark::State& state)
{
    MainWindow& window = openWindowAt(int(state.range(0)));
    if (!hasContentSize(window, int(state.range(0))))
        state.SkipWithError("the window did not take the size");
    for (auto _ : state) {
        App::scaleAll(window);
        QApplication::processEvents();
    }
    state.counters["objects"] = scaledObjects(window);
}

// A pass that moves every control: the window goes from its design size to
// the given one and back, one resize an iteration; each resize runs the
// window's two passes, so the controls take new places in both.
void BM_ResizeMainWindow(benchmark::State& state)
{
    const int percent = int(state.range(0));
    MainWindow& window = openWindowAt(100);
    const QSize frame = window.size() - window.content()->size();
    const QSize sizes[]
        = { QSize(720 * percent / 100, 540 * percent / 100) + frame, QSize(720, 540) + frame };
    int next = 0;
    for (auto _ : state) {
        window.resize(sizes[next]);
        next = 1 - next;
    }
    if (!hasContentSize(window, next ? percent : 100))
        state.SkipWithError("the window did not take the size");
    state.counters["objects"] = scaledObjects(window);
}

// At design size, enlarged by half, and doubled.
BENCHMARK(BM_ScaleAllMainWindow)
    ->ArgName("percent")
    ->Arg(100)
    ->Arg(150)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScaleAllMainWindowAndPaint)
    ->ArgName("percent")
    ->Arg(100)
    ->Arg(150)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_ResizeMainWindow)->ArgName("percent")->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::Timer::setManualFiring(true);
    platform::setMessageOverride([](const QString&) {});
    platform::setDebugLogOverride([](const QString&) {});
    App application([] { return &MainWindow::instance(); });
    application.Event_Open();
    QApplication::processEvents();
    return runBenchmarks(argc, argv);
}
