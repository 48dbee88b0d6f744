#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

// Ratios of a measured piece of work to its yardstick, each with the goal it is held to; the benchmark program
// prints them side by side after the run.
void recordRatio(const std::string& name, double ratio, double goal);
void printRatios();

// Runs `measured` and `yardstick` once per iteration, timed apart, the one first in one iteration and the other
// first in the next, so that neither always finds the caches warmed by the other. Sets the counters "us" and
// "yardstick_us" (microseconds a run), "ratio" (measured time over the yardstick's) and "goal", and records the
// ratio and its goal under `name`.
template <typename Measured, typename Yardstick>
void timeRatio(benchmark::State& state, const std::string& name, double goal, Measured measured, Yardstick yardstick)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration measuredTime {};
    Clock::duration yardstickTime {};
    bool measuredFirst = true;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (measuredFirst)
            measured();
        else
            yardstick();
        const auto middle = Clock::now();
        if (measuredFirst)
            yardstick();
        else
            measured();
        const auto end = Clock::now();
        measuredTime += measuredFirst ? middle - start : end - middle;
        yardstickTime += measuredFirst ? end - middle : middle - start;
        measuredFirst = !measuredFirst;
    }
    const double ratio = std::chrono::duration<double>(measuredTime) / std::chrono::duration<double>(yardstickTime);
    const auto perRun = [&state](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() / static_cast<double>(state.iterations());
    };
    state.counters["us"] = perRun(measuredTime);
    state.counters["yardstick_us"] = perRun(yardstickTime);
    state.counters["ratio"] = ratio;
    state.counters["goal"] = goal;
    recordRatio(name, ratio, goal);
}
