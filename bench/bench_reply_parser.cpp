#include "ReplyStream.h"
#include "RunBenchmarks.h"
#include "platform/DebugLog.h"
#include "platform/MessageBox.h"
#include "platform/Timer.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

// The reply parser with the link alone: cutting, dispatch, printer-state
// setters and the communication log, no window attached.
static void BM_ReplyParserLinkAlone(benchmark::State& state)
{
    const ReplyStream stream = recordedReplyStream(int(state.range(0)));
    for (auto _ : state)
        feedReplyStream(stream, nullptr);
    state.counters["lines"]
        = benchmark::Counter(double(stream.lines), benchmark::Counter::kIsIterationInvariantRate);
}
// Chunk sizes: a busy USB port hands over small pieces; a backlog comes at once.
BENCHMARK(BM_ReplyParserLinkAlone)->Arg(64)->Arg(4096)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    platform::Timer::setManualFiring(true);
    platform::setMessageOverride([](const QString&) {});
    platform::setDebugLogOverride([](const QString&) {});
    return runBenchmarks(argc, argv);
}
