/*
 * Times formatNumber on a float that steps by 0.37 and wraps to 0 past 999, so successive
 * iterations format different values, and formatDigits on one fixed string.
 */
#include "platform/format.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FormatScore(benchmark::State& state)
{
    float value = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::formatNumber(value, "00#.0"));
        value += 0.37f;
        if (value > 999.0f)
            value = 0.0f;
    }
}
BENCHMARK(BM_FormatScore);

void BM_FormatEntry(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::formatDigits("010912192430", "00-00-00-00-00-00"));
}
BENCHMARK(BM_FormatEntry);

}
