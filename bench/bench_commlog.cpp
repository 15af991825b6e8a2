#include "RunBenchmarks.h"
#include "link/Globals.h"
#include "link/LogExport.h"
#include "platform/Clock.h"
#include "platform/FileDialog.h"
#include "platform/Timer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QStringList printerTraffic(int count)
{
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        lines.append(i % 2 ? QStringLiteral("Received: ok T:210.0 /210.0 B:60.0 /60.0 @:0 B@:0")
                           : QStringLiteral("Sent: G1 F3000 X%1").arg(i));
    }
    return lines;
}

// Argument 1: the time stamp's text fixed, which leaves the cost of the
// filter and the ring alone.
void BM_LogTenThousandLines(benchmark::State& state)
{
    if (state.range(0))
        platform::setFixedTimeOfDayText(QStringLiteral("10:20:30 CET"));
    const QStringList lines = printerTraffic(10000);
    for (auto _ : state) {
        Globals::resetLinkState();
        for (const QString& line : lines)
            Globals::prepLog(line);
        benchmark::DoNotOptimize(Globals::logArray.constData());
    }
    state.SetItemsProcessed(state.iterations() * lines.size());
    platform::setFixedTimeOfDayText(std::nullopt);
}
BENCHMARK(BM_LogTenThousandLines)->ArgName("fixedClock")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One export of a full ring: the request, the join on the log thread, the
// hand-over to this thread and the save timer's tick that writes the file.
void BM_ExportFullRing(benchmark::State& state)
{
    Globals::resetLinkState();
    for (const QString& line : printerTraffic(10000))
        Globals::prepLog(line);
    Globals::prepLog(QStringLiteral("Sent: M105"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    platform::Timer::setManualFiring(true);
    platform::setSaveDialogOverride([&path](const QString&) { return path; });

    LogExport& exporter = LogExport::instance();
    for (auto _ : state) {
        exporter.ExportLog();
        exporter.logThread().wait();
        QCoreApplication::sendPostedEvents(&exporter, QEvent::MetaCall);
        if (!exporter.Timer2().fire())
            state.SkipWithError("the save timer was not on");
    }
    state.counters["bytes"] = double(QFileInfo(path).size());

    platform::setSaveDialogOverride({});
    platform::Timer::setManualFiring(false);
}
BENCHMARK(BM_ExportFullRing)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
