#include "ratio.h"
#include "stats/digitreports.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

using core::EntryList;

namespace {

constexpr int kPick4Orders = 7;
const QDateTime kNow { QDate(1996, 6, 14), QTime(13, 5, 9) };

EntryList fullPick4List()
{
    EntryList list {};
    for (int slot = 0; slot < 75; ++slot) {
        char entry[8];
        std::snprintf(entry, sizeof entry, "%04d", (slot * 7919 + 1234) % 10000);
        list[static_cast<std::size_t>(slot)] = entry;
    }
    return list;
}

// The Pick 4 report of a full list in each of its seven orders.
void allOrders(const EntryList& list)
{
    for (int option = 0; option < kPick4Orders; ++option)
        benchmark::DoNotOptimize(stats::Pick4Report(list, option, kNow));
}

// The yardstick: as many lines of the same shape and fields, each written by one snprintf into one string.
void sameLinesBySnprintf()
{
    char line[256];
    for (int option = 0; option < kPick4Orders; ++option) {
        std::string text;
        text.reserve(1800);
        text += " Tarvix Plenar!\n Pick 4 Statistics\n";
        std::snprintf(line, sizeof line, " %02d/%02d/%02d     %d:%02d:%02d\n", 6, 14, 96, 13, 5, 9);
        text += line;
        std::snprintf(line, sizeof line, " Number of entries: %d  (Sorted by %s)\n\n", 75, "Number");
        text += line;
        std::snprintf(line, sizeof line, " Number%7s1st #%5s2nd #%5s3rd #%5s4th #%7sTotal Occurrences%8sScore\n\n", "",
            "", "", "", "", "");
        text += line;
        for (int digit = 0; digit < 10; ++digit) {
            const int total = 25 + digit + option;
            std::snprintf(line, sizeof line, "%5s%d's%12s%02d%10s%02d%10s%02d%10s%02d%15s%02d%5s%04.1f%%%13s%05.1f%s",
                "", digit, "", digit + 3, "", digit + 5, "", digit + 7, "", digit + 9, "", total, "", total / 3.0, "",
                312.5 + digit * 1.7, digit < 9 ? "\n" : "");
            text += line;
        }
        benchmark::DoNotOptimize(text);
    }
}

void BM_Pick4ReportAllOrders(benchmark::State& state)
{
    const EntryList list = fullPick4List();
    for (auto _ : state)
        allOrders(list);
}
BENCHMARK(BM_Pick4ReportAllOrders);

void BM_SnprintfSameLines(benchmark::State& state)
{
    for (auto _ : state)
        sameLinesBySnprintf();
}
BENCHMARK(BM_SnprintfSameLines);

// Both in turn, timed apart; the counter "ratio" is report time / snprintf time (the aim: at most 2).
void BM_Pick4ReportToSnprintfRatio(benchmark::State& state)
{
    const EntryList list = fullPick4List();
    timeRatio(
        state, [&] { allOrders(list); }, sameLinesBySnprintf);
}
BENCHMARK(BM_Pick4ReportToSnprintfRatio);

}
