#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

// Times an operation against its floor, the least work that gives the same
// result, in turn within every iteration, so that both see the same load on
// a shared machine. The benchmark's own time is the operation's (register it
// with UseManualTime()); the counter "ratio", which tools/bench.sh tabulates,
// is the operation's median time over the floor's, and "floor_ms" the
// floor's median.
class PairedTimer
{
public:
    // Wall time for work that waits (on the disk, another process, other
    // threads); this thread's CPU time for work that only computes, which
    // other programs on the machine then do not tilt; the CPU time of all
    // the process's threads for work that computes on more than one (a load
    // lists its spans on a thread of its own).
    enum class Clock { Wall, ThreadCpu, ProcessCpu };

    explicit PairedTimer(benchmark::State &state, Clock clock = Clock::Wall)
        : m_state(state)
        , m_clock(clock)
    {
    }
    ~PairedTimer()
    {
        if (m_operation.empty() || m_floor.empty())
            return;
        const double floor = median(m_floor);
        m_state.counters["ratio"] = median(m_operation) / std::max(floor, 1e-12);
        m_state.counters["floor_ms"] = floor * 1e3;
    }
    PairedTimer(const PairedTimer &) = delete;
    PairedTimer &operator=(const PairedTimer &) = delete;

    // Once each per iteration.
    template <typename Work>
    void operation(Work &&work)
    {
        operationTook(timed(m_clock, work));
    }
    template <typename Work>
    void floor(Work &&work)
    {
        floorTook(timed(m_clock, work));
    }
    // The same for work the caller timed itself.
    void operationTook(double seconds)
    {
        m_operation.push_back(seconds);
        m_state.SetIterationTime(seconds);
    }
    void floorTook(double seconds) { m_floor.push_back(seconds); }

    // Runs both once untimed, so that neither pays for first touching its
    // memory, then both in every iteration.
    template <typename Operation, typename Floor>
    static void Run(benchmark::State &state, Operation &&operation, Floor &&floor, Clock clock = Clock::Wall)
    {
        RunSelfTimed(state, [&] { return timed(clock, operation); }, floor, clock);
    }
    // The same for an operation that times itself: it returns its seconds.
    template <typename Operation, typename Floor>
    static void RunSelfTimed(benchmark::State &state, Operation &&operation, Floor &&floor, Clock clock = Clock::Wall)
    {
        operation();
        floor();
        PairedTimer timer(state, clock);
        for (auto _ : state) {
            timer.operationTook(operation());
            timer.floor(floor);
        }
    }

    // Seconds on `clock` since some fixed point.
    static double Now(Clock clock)
    {
        if (clock == Clock::Wall)
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        timespec now{};
        clock_gettime(clock == Clock::ThreadCpu ? CLOCK_THREAD_CPUTIME_ID : CLOCK_PROCESS_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    }

private:
    template <typename Work>
    static double timed(Clock clock, Work &work)
    {
        const double start = Now(clock);
        work();
        return Now(clock) - start;
    }

    static double median(std::vector<double> values)
    {
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    }

    benchmark::State &m_state;
    Clock m_clock;
    std::vector<double> m_operation;
    std::vector<double> m_floor;
};
