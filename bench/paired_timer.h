#pragma once

#include <benchmark/benchmark.h>
#include <chrono>

// Times an operation against its floor, the least work that gives the same
// result, in turn within every iteration, so that both see the same load on
// a shared machine. The benchmark's own time is the operation's (register it
// with UseManualTime()); the counter "ratio" is the operation's time over the
// floor's, and "floor_ms" the floor's time per iteration.
class PairedTimer
{
public:
    explicit PairedTimer(benchmark::State &state)
        : m_state(state)
    {
    }
    ~PairedTimer()
    {
        m_state.counters["ratio"] = m_operation / std::max(m_floor, 1e-12);
        m_state.counters["floor_ms"] = benchmark::Counter(m_floor * 1e3, benchmark::Counter::kAvgIterations);
    }
    PairedTimer(const PairedTimer &) = delete;
    PairedTimer &operator=(const PairedTimer &) = delete;

    // Once per iteration.
    template <typename Work>
    void operation(Work &&work)
    {
        const double seconds = time(work);
        m_operation += seconds;
        m_state.SetIterationTime(seconds);
    }
    template <typename Work>
    void floor(Work &&work)
    {
        m_floor += time(work);
    }

private:
    template <typename Work>
    static double time(Work &work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    benchmark::State &m_state;
    double m_operation = 0;
    double m_floor = 0;
};
