/*
 * Times the 6/54 statistics report, run in all three of its orders each iteration, against a
 * yardstick that builds three pages with the same header and 27 two-column lines, one snprintf per
 * line. A third benchmark runs both side by side to get their ratio. The drawing list is built
 * once, before each benchmark's timed loop.
 */
#include "core/gametable.h"
#include "ratio.h"
#include "stats/lottoreports.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

using core::EntryList;
using core::gameByCode;
using core::GameRow;

namespace {

constexpr int kLottoOrders = 3;
constexpr int kPick654 = 16;
// Fixed, so every run writes the same time and the text does not depend on the clock.
const QDateTime kNow { QDate(1996, 6, 14), QTime(13, 5, 9) };

// 75 drawings of six different numbers from 1 to 54.
EntryList fullPick654List()
{
    EntryList list {};
    for (int slot = 0; slot < 75; ++slot) {
        std::string entry;
        for (int pick = 0; pick < 6; ++pick) {
            char number[4];
            // Slot 0 gives 01 10 19 28 37 46. The six picks step by 9 and lie at most 45 apart, so
            // modulo 54 they never collide within a drawing.
            std::snprintf(number, sizeof number, "%02d", (slot * 7 + pick * 9) % 54 + 1);
            entry += number;
        }
        list[static_cast<std::size_t>(slot)] = entry;
    }
    return list;
}

// The 6/54 report of a full list in each of its three orders.
void allOrders(const GameRow& matrix, const EntryList& list)
{
    for (int option = 0; option < kLottoOrders; ++option)
        benchmark::DoNotOptimize(stats::LottoReport(matrix, list, option, kNow));
}

// The yardstick: as many lines of the same shape and fields, each written by one snprintf into one string.
void sameLinesBySnprintf()
{
    char line[256];
    for (int option = 0; option < kLottoOrders; ++option) {
        std::string text;
        // Reserved once per page, so appending the lines does not regrow the string as it fills.
        text.reserve(3200);
        text += " Tarvix Plenar!\n 6/54 Statistics\n";
        // The same date and time as kNow, written as fixed numbers.
        std::snprintf(line, sizeof line, " %02d/%02d/%02d     %d:%02d:%02d\n", 6, 14, 96, 13, 5, 9);
        text += line;
        std::snprintf(line, sizeof line, " Number of entries: %d  (Sorted by %s)\n\n", 75, "Number");
        text += line;
        std::snprintf(
            line, sizeof line, " Number%7sOccurrences%6sScore%15sNumber%7sOccurrences%6sScore\n\n", "", "", "", "", "");
        text += line;
        // Row r pairs number r with r + 27, so 27 rows cover 54 numbers; every row but the last
        // ends in a newline.
        for (int row = 1; row <= 27; ++row) {
            const int left = 5 + (row + option) % 7;
            const int right = 5 + (row * 3 + option) % 7;
            std::snprintf(line, sizeof line,
                "%4s%02d's%10s%02d%4s%05.1f%%%7s%05.1f%18s%02d's%10s%02d%4s%05.1f%%%7s%05.1f%s", "", row, "", left, "",
                left * 100.0 / 75, "", 40.5 + row * 1.3, "", row + 27, "", right, "", right * 100.0 / 75, "",
                38.5 + row * 1.1, row < 27 ? "\n" : "");
            text += line;
        }
        benchmark::DoNotOptimize(text);
    }
}

void BM_Pick654ReportAllOrders(benchmark::State& state)
{
    const EntryList list = fullPick654List();
    const GameRow& matrix = *gameByCode(kPick654);
    for (auto _ : state)
        allOrders(matrix, list);
}
BENCHMARK(BM_Pick654ReportAllOrders);

void BM_SnprintfSameLottoLines(benchmark::State& state)
{
    for (auto _ : state)
        sameLinesBySnprintf();
}
BENCHMARK(BM_SnprintfSameLottoLines);

// Both in turn, timed apart; the counter "ratio" is report time / snprintf time (the aim: at most 2).
void BM_Pick654ReportToSnprintfRatio(benchmark::State& state)
{
    const EntryList list = fullPick654List();
    const GameRow& matrix = *gameByCode(kPick654);
    timeRatio(
        state, [&] { allOrders(matrix, list); }, sameLinesBySnprintf);
}
BENCHMARK(BM_Pick654ReportToSnprintfRatio);

}
