#include "generators/selections.h"
#include "shell/gametable.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Pick4MultipleText(benchmark::State& state)
{
    const GameRow& pick4 = *gameByCode(Game::Pick4);
    for (auto _ : state)
        benchmark::DoNotOptimize(generators::selectionsText(pick4, 20));
}
BENCHMARK(BM_Pick4MultipleText);

}
