/*
 * Times selectionsText for three games: Pick 4 with 20, Pick 654 with 40, and Keno with 40 and 10.
 * Each benchmark looks up its game once, outside the timed loop, and DoNotOptimize keeps the text
 * from being dropped.
 */
#include "core/gametable.h"
#include "generators/selections.h"

#include <benchmark/benchmark.h>

using core::gameByCode;
using core::GameRow;

namespace {

void BM_Pick4MultipleText(benchmark::State& state)
{
    // Dereferenced unchecked, so the game must be in the table.
    const GameRow& pick4 = *gameByCode(core::Game::Pick4);
    for (auto _ : state)
        benchmark::DoNotOptimize(generators::selectionsText(pick4, 20));
}
BENCHMARK(BM_Pick4MultipleText);

void BM_Pick654MultipleText(benchmark::State& state)
{
    const GameRow& pick654 = *gameByCode(core::Game::Pick654);
    for (auto _ : state)
        benchmark::DoNotOptimize(generators::selectionsText(pick654, 40));
}
BENCHMARK(BM_Pick654MultipleText);

void BM_KenoTenSpotMultipleText(benchmark::State& state)
{
    const GameRow& keno = *gameByCode(core::Game::Keno);
    for (auto _ : state)
        benchmark::DoNotOptimize(generators::selectionsText(keno, 40, 10));
}
BENCHMARK(BM_KenoTenSpotMultipleText);

}
