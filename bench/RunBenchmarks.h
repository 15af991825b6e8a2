#pragma once

#include <benchmark/benchmark.h>

// The Google Benchmark run of a benchmark program's main(), once its Qt
// application object exists.
inline int runBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
