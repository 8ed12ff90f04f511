#pragma once

#include <benchmark/benchmark.h>
#include <ctime>
#include <utility>

// Times an operation against its floor in the same run and reports their
// ratio as the counter "ratio", which is what tools/bench.sh tabulates. Both
// are timed on this thread's CPU clock, so other work on a shared machine
// does not tilt the ratio; the benchmark's own time is the operation's
// (register it with UseManualTime()). Both run once first, untimed, so that
// neither pays for first touching its memory.
class PairedTiming
{
public:
    template <typename Operation, typename Floor>
    static void Run(benchmark::State &state, Operation &&operation, Floor &&floor)
    {
        operation();
        floor();
        double operationSeconds = 0;
        double floorSeconds = 0;
        for (auto _ : state) {
            const double start = Now();
            operation();
            const double middle = Now();
            floor();
            const double end = Now();
            operationSeconds += middle - start;
            floorSeconds += end - middle;
            state.SetIterationTime(middle - start);
        }
        state.counters["ratio"] = floorSeconds > 0 ? operationSeconds / floorSeconds : 0;
    }

    // This thread's CPU time in seconds.
    static double Now()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    }
};
