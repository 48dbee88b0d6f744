#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

// Runs `measured`, then `yardstick`, once per iteration, timed apart, and sets the counter "ratio" to the
// measured time over the yardstick's.
template <typename Measured, typename Yardstick>
void timeRatio(benchmark::State& state, Measured measured, Yardstick yardstick)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration measuredTime {};
    Clock::duration yardstickTime {};
    for (auto _ : state) {
        const auto start = Clock::now();
        measured();
        const auto middle = Clock::now();
        yardstick();
        const auto end = Clock::now();
        measuredTime += middle - start;
        yardstickTime += end - middle;
    }
    state.counters["ratio"]
        = std::chrono::duration<double>(measuredTime) / std::chrono::duration<double>(yardstickTime);
}
