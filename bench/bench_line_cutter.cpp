#include "RunBenchmarks.h"
#include "link/ReplyLineCutter.h"
#include "link/SerialPort.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// A pile of LF-ended reply lines, as a port holds them after a message box
// was up under a fast stream: temperature reports and acknowledgements.
QByteArray pileOfLines(qsizetype lines)
{
    const QByteArray report = "ok T:205.0 /220.0 B:60.0 /70.0 T0:205.0 /220.0 @:0 B@:0\n";
    QByteArray bytes;
    bytes.reserve(lines * report.size());
    for (qsizetype i = 0; i < lines; ++i)
        bytes += i % 2 ? QByteArray("ok\n") : report;
    return bytes;
}

} // namespace

// Every line of one pile cut out in one data event, as the reply handler
// does when a held box closes.
static void BM_CutAPileOfLines(benchmark::State& state)
{
    const QByteArray pile = pileOfLines(state.range(0));
    SerialPort port;
    qint64 cut = 0;
    for (auto _ : state) {
        state.PauseTiming();
        port.read(port.bytesAvailable());
        port.setEndedAtCarriageReturn(false);
        port.receiveForTest(pile);
        state.ResumeTiming();

        ReplyLineCutter cutter(port);
        QByteArray line;
        cut = 0;
        while (cutter.next(line))
            ++cut;
        benchmark::DoNotOptimize(cut);
    }
    state.counters["lines"] = benchmark::Counter(double(cut), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CutAPileOfLines)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
