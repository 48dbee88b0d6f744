/*
 * Runs the benchmarks under Google Benchmark, then prints a table of the ratios that benchmarks
 * recorded through recordRatio while running, each beside its goal and marked met or MISSED. The
 * table is a function-local static, built on first use.
 */
#include "ratio.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Ratio {
    std::string name;
    double ratio;
    double goal;
};

// In the order the benchmarks ran; a benchmark run again (the longer run after the trial) keeps its place.
std::vector<Ratio>& ratios()
{
    static std::vector<Ratio> r;
    return r;
}

}

void recordRatio(const std::string& name, double ratio, double goal)
{
    auto& all = ratios();
    const auto it = std::find_if(all.begin(), all.end(), [&name](const Ratio& r) { return r.name == name; });
    if (it == all.end())
        all.push_back({ name, ratio, goal });
    else
        *it = { name, ratio, goal };
}

void printRatios()
{
    // With no ratio recorded, not even the heading is printed.
    if (ratios().empty())
        return;
    std::printf("\n%-52s %6s %6s\n", "against its yardstick", "ratio", "goal");
    for (const Ratio& r : ratios())
        std::printf("%-52s %6.2f %6.2f  %s\n", r.name.c_str(), r.ratio, r.goal, r.ratio <= r.goal ? "met" : "MISSED");
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatios();
    return 0;
}
