// Each statistics report against its floor: the same text, byte for byte, written by snprintf from figures
// worked out beforehand, with the blanks between the columns written into the formats. The floor's text is
// checked equal to the report's before anything is timed.

#include "core/gametable.h"
#include "platform/format.h"
#include "ratio.h"
#include "stats/reports.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using core::EntryList;
using core::Family;
using core::gameByCode;
using core::GameRow;

namespace {

// The ratio every report case is held to: its time at most 1.3 times that of its floor.
constexpr double kGoal = 1.3;
// Drawings in each list; also the entry count in each header and the divisor of every lotto and
// PowerBall share.
constexpr int kSlots = 75;
// Fixed, so the report and its floor write the same time and the check before timing can compare
// the texts byte for byte.
const QDateTime kNow { QDate(1996, 6, 14), QTime(13, 5, 9) };

// A full list of drawings as the tracker stores them: `picks` fields of `width` digits, each from `low` to
// `high`, different within a drawing when `distinct`; PowerBall entries get their ball after the five.
EntryList drawings(int picks, int width, int low, int high, bool distinct, bool ball, unsigned seed)
{
    // Seeded per case, so each case builds the same list on every run.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pick(low, high);
    EntryList list {};
    for (int slot = 0; slot < kSlots; ++slot) {
        std::vector<int> numbers;
        // With `distinct`, a repeated number is drawn again, so the range must hold at least
        // `picks` values.
        while (static_cast<int>(numbers.size()) < picks) {
            const int n = pick(random);
            if (!distinct || std::find(numbers.begin(), numbers.end(), n) == numbers.end())
                numbers.push_back(n);
        }
        // Only distinct draws are sorted; digit games keep the drawn order, since each position is
        // counted on its own.
        if (distinct)
            std::sort(numbers.begin(), numbers.end());
        // Drawn after sorting and from the same range, so the ball may repeat one of the five.
        if (ball)
            numbers.push_back(pick(random));
        std::string entry;
        for (const int n : numbers) {
            char field[4];
            // Width 1 writes a bare digit and width 2 pads to two digits, so 7 becomes "07" and
            // each field sits at a fixed offset.
            std::snprintf(field, sizeof field, width == 1 ? "%d" : "%02d", n);
            entry += field;
        }
        list[static_cast<std::size_t>(slot)] = entry;
    }
    return list;
}

// --- The floor's figures, counted here on their own ---------------------------------------------------------

// A value's figures over a set of fields: how often, and the sum of the positions (slot + 1) of the drawings.
struct Count {
    int occurrences = 0;
    int positions = 0;
};

// Counts are indexed by the value itself, so the vector has top + 1 entries and entry 0 stays
// empty for games numbered from 1; a value must not exceed top. Each start is a field's offset,
// read in every drawing, so a value found in two fields of one drawing counts twice. A value drawn
// in slots 0 and 4 gets occurrences 2 and positions 1 + 5 = 6.
std::vector<Count> countFields(const EntryList& list, int top, int width, const std::vector<int>& starts)
{
    std::vector<Count> counts(static_cast<std::size_t>(top + 1));
    for (const int start : starts) {
        for (int slot = 0; slot < kSlots; ++slot) {
            const std::string& entry = list[static_cast<std::size_t>(slot)];
            const int value = std::stoi(entry.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(width)));
            ++counts[static_cast<std::size_t>(value)].occurrences;
            counts[static_cast<std::size_t>(value)].positions += slot + 1;
        }
    }
    return counts;
}

// Tenths of a single-precision figure (times 100 first for a share), rounded half away from zero on the
// decimal the figure stands for, as the reports round.
long long tenths(float figure, int shift)
{
    // Writes the shortest decimal that reads back as this float, then rebuilds it as an integer
    // mantissa and a power of ten, so rounding works on that decimal and not on the binary value.
    // Only digits, a point and an exponent are read, so the figure must not be negative; counts
    // never produce one.
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, figure).ptr;
    long long mantissa = 0;
    int exponent = 0;
    bool point = false;
    for (const char* c = text; c != end; ++c) {
        if (*c == '.') {
            point = true;
        } else if (*c == 'e') {
            // from_chars accepts a leading minus but not a plus, so a '+' after the e is stepped
            // over.
            std::from_chars(c + 1 + (c[1] == '+' ? 1 : 0), end, exponent);
            break;
        } else {
            mantissa = mantissa * 10 + (*c - '0');
            // Each digit after the point lowers the exponent: "12.35" gives mantissa 1235 and
            // exponent -2.
            exponent -= point ? 1 : 0;
        }
    }
    // Tenths of figure times 10^shift need a power of exponent + shift + 1. For 12.35 with shift 0
    // that power is -1, so the mantissa is divided by 10; for 0.08 with shift 2 it is 1, giving
    // 80.
    int scale = exponent + shift + 1;
    for (; scale > 0; --scale)
        mantissa *= 10;
    long long divisor = 1;
    for (; scale < 0; ++scale)
        divisor *= 10;
    // Rounds half up: 1235 / 10 leaves 5, and 5 * 2 >= 10 adds one, giving 124, that is 12.4.
    return mantissa / divisor + (mantissa % divisor * 2 >= divisor ? 1 : 0);
}

float scoreOf(const Count& c)
{
    // The triangular number of the occurrences: 2 occurrences give 3.
    const int sum = c.occurrences * (c.occurrences + 1) / 2;
    // Mean position plus that sum; a value never drawn scores 0 without a division by zero. Slots
    // 0 and 4 give 6 / 2 + 3 = 6.0.
    return c.occurrences == 0
        ? 0.0f
        : static_cast<float>(c.positions) / static_cast<float>(c.occurrences) + static_cast<float>(sum);
}

double shareOf(const Count& c, int divisor)
{
    // A percentage in tenths: 6 of 75 is 0.08, shifted by 2 to 80 tenths, so 8.0.
    return static_cast<double>(tenths(static_cast<float>(c.occurrences) / static_cast<float>(divisor), 2)) / 10;
}

// Handed to printf already on a tenth, so the rounding of %05.1f leaves it unchanged.
double scoreText(const Count& c) { return static_cast<double>(tenths(scoreOf(c), 0)) / 10; }

// The values from `first` to `last` in report order: by number, or highest `key` first and the higher value
// first among equal keys.
std::vector<int> orderBy(int first, int last, const std::function<long long(int)>& key)
{
    // Keys of 7 for both 3 and 12 put 12 before 3; with an empty key the order stays first, first
    // + 1, and so on.
    std::vector<int> order(static_cast<std::size_t>(last - first + 1));
    std::iota(order.begin(), order.end(), first);
    if (key) {
        std::sort(order.begin(), order.end(), [&key](int a, int b) {
            const long long ka = key(a);
            const long long kb = key(b);
            return ka != kb ? ka > kb : a > b;
        });
    }
    return order;
}

// The text a floor writes into, made a string once at the end.
struct Page {
    // Each write goes at the end of what is already written, so a whole page must fit in these
    // 8192 bytes.
    char text[8192];
    std::size_t length = 0;

    template <typename... Args> void write(const char* format, Args... args)
    {
        length += static_cast<std::size_t>(std::snprintf(text + length, sizeof text - length, format, args...));
    }
};

struct Header {
    std::string label;
    std::string time;
    std::string sortWords;
    const char* columns;
};

void writeHeader(Page& page, const Header& h)
{
    // The date is written as the numbers of kNow's date, and the time as platform::timeText gives
    // it.
    page.write(" Tarvix Plenar!\n %s\n %02d/%02d/%02d     %s\n Number of entries: %d  %s\n\n%s\n\n", h.label.c_str(), 6,
        14, 96, h.time.c_str(), kSlots, h.sortWords.c_str(), h.columns);
}

// --- The families' floors -----------------------------------------------------------------------------------

struct DigitRow {
    int digit;
    // Only the first `positions` entries are filled and printed.
    std::array<int, 4> counts;
    int total;
    double share;
    double score;
};

struct DigitFloor {
    Header header;
    int positions;
    std::vector<DigitRow> rows;

    std::string operator()() const
    {
        Page page;
        writeHeader(page, header);
        // Every row but the first starts with a newline, so the page ends without one.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const DigitRow& w = rows[r];
            if (positions == 3) {
                page.write("%s     %d's            %02d          %02d          %02d               %02d     %04.1f%%"
                           "             %05.1f",
                    r > 0 ? "\n" : "", w.digit, w.counts[0], w.counts[1], w.counts[2], w.total, w.share, w.score);
            } else {
                page.write("%s     %d's            %02d          %02d          %02d          %02d               %02d"
                           "     %04.1f%%             %05.1f",
                    r > 0 ? "\n" : "", w.digit, w.counts[0], w.counts[1], w.counts[2], w.counts[3], w.total, w.share,
                    w.score);
            }
        }
        return std::string(page.text, page.length);
    }
};

DigitFloor digitFloor(const EntryList& list, int positions, int option)
{
    constexpr std::array<const char*, 4> kPositions { "1st", "2nd", "3rd", "4th" };
    std::vector<std::vector<Count>> byPosition;
    std::vector<int> starts;
    for (int p = 0; p < positions; ++p) {
        // Digit p of each drawing is counted alone here; the count over all positions together
        // follows below.
        byPosition.push_back(countFields(list, 9, 1, { p }));
        starts.push_back(p);
    }
    const std::vector<Count> all = countFields(list, 9, 1, starts);

    DigitFloor floor { {}, positions, {} };
    floor.header.label = "Pick " + std::to_string(positions) + " Statistics";
    floor.header.time = platform::timeText(kNow);
    floor.header.columns = positions == 3
        ? " Number       1st #     2nd #     3rd #       Total Occurrences        Score"
        : " Number       1st #     2nd #     3rd #     4th #       Total Occurrences        Score";
    // Option 0 sorts by number, options 1 to positions by that position's count, positions + 1 by
    // total, and anything higher by score. For Pick 3, option 4 means total and option 5 means
    // score.
    std::function<long long(int)> key;
    if (option == 0) {
        floor.header.sortWords = "(Sorted by Number)";
    } else if (option <= positions) {
        floor.header.sortWords
            = std::string("(Sorted by ") + kPositions[static_cast<std::size_t>(option - 1)] + " Number)";
        // Captures byPosition by reference; orderBy calls it before this function returns.
        key = [&byPosition, option](int d) {
            return byPosition[static_cast<std::size_t>(option - 1)][static_cast<std::size_t>(d)].occurrences;
        };
    } else if (option == positions + 1) {
        floor.header.sortWords = "(Sorted by Total Occurrences)";
        key = [&all](int d) { return all[static_cast<std::size_t>(d)].occurrences; };
    } else {
        floor.header.sortWords = "(Sorted by Score)";
        // Scores compare as rounded tenths, so scores equal to one decimal tie and fall to the
        // higher digit.
        key = [&all](int d) { return tenths(scoreOf(all[static_cast<std::size_t>(d)]), 0); };
    }
    for (const int d : orderBy(0, 9, key)) {
        const auto i = static_cast<std::size_t>(d);
        // The share divides by every field counted: a Pick 3 digit seen 27 times in 225 fields
        // gives 12.0.
        DigitRow row { d, {}, all[i].occurrences, shareOf(all[i], kSlots * positions), scoreText(all[i]) };
        for (int p = 0; p < positions; ++p)
            row.counts[static_cast<std::size_t>(p)] = byPosition[static_cast<std::size_t>(p)][i].occurrences;
        floor.rows.push_back(row);
    }
    return floor;
}

struct LottoGroup {
    int number;
    int count;
    double share;
    double score;
};

struct LottoFloor {
    Header header;
    std::vector<LottoGroup> groups;

    std::string operator()() const
    {
        Page page;
        writeHeader(page, header);
        // Half the groups, rounded up. The first half fills the left column, and row r pairs group
        // r with group r + rows. 54 numbers give 27 rows; 39 give 20, the last with no right half.
        const std::size_t rows = (groups.size() + 1) / 2;
        for (std::size_t r = 0; r < rows; ++r) {
            const LottoGroup& a = groups[r];
            if (r + rows < groups.size()) {
                const LottoGroup& b = groups[r + rows];
                page.write("%s    %02d's          %02d    %05.1f%%       %05.1f                  %02d's          %02d"
                           "    %05.1f%%       %05.1f",
                    r > 0 ? "\n" : "", a.number, a.count, a.share, a.score, b.number, b.count, b.share, b.score);
            } else {
                page.write("%s    %02d's          %02d    %05.1f%%       %05.1f", r > 0 ? "\n" : "", a.number, a.count,
                    a.share, a.score);
            }
        }
        return std::string(page.text, page.length);
    }
};

LottoFloor lottoFloor(const GameRow& matrix, const EntryList& list, int option)
{
    // Each lotto number is two digits, so field p starts at 2p.
    std::vector<int> starts;
    for (int p = 0; p < matrix.picks; ++p)
        starts.push_back(2 * p);
    const std::vector<Count> counts = countFields(list, matrix.top, 2, starts);

    LottoFloor floor;
    floor.header.label = std::string(matrix.label) + " Statistics";
    floor.header.time = platform::timeText(kNow);
    floor.header.columns = " Number       Occurrences      Score               Number       Occurrences      Score";
    constexpr std::array<const char*, 3> kWords { "(Sorted by Number)", "(Sorted by Occurrences)",
        "(Sorted by Score)" };
    // Options run from 0 to 2 and index these words.
    floor.header.sortWords = kWords[static_cast<std::size_t>(option)];
    std::function<long long(int)> key;
    // Option 0 leaves the key empty, which keeps number order.
    if (option == 1)
        key = [&counts](int n) { return counts[static_cast<std::size_t>(n)].occurrences; };
    else if (option == 2)
        key = [&counts](int n) { return tenths(scoreOf(counts[static_cast<std::size_t>(n)]), 0); };
    for (const int n : orderBy(1, matrix.top, key)) {
        const Count& c = counts[static_cast<std::size_t>(n)];
        floor.groups.push_back({ n, c.occurrences, shareOf(c, kSlots), scoreText(c) });
    }
    return floor;
}

struct PowerGroup {
    int number;
    int count, ballCount;
    double share, ballShare;
    double score, ballScore;
};

struct PowerFloor {
    Header header;
    std::vector<PowerGroup> groups;

    std::string operator()() const
    {
        Page page;
        writeHeader(page, header);
        const std::size_t rows = (groups.size() + 1) / 2;
        for (std::size_t r = 0; r < rows; ++r) {
            const PowerGroup& a = groups[r];
            if (r + rows < groups.size()) {
                const PowerGroup& b = groups[r + rows];
                // Unlike the other floors, each PowerBall row ends in a newline, and a blank line
                // then comes before the footnote.
                page.write("    %02d's       %02d  (%02d)    %05.1f%%  (%05.1f%%)    %05.1f  (%05.1f)          "
                           "%02d's       %02d  (%02d)    %05.1f%%  (%05.1f%%)    %05.1f  (%05.1f)\n",
                    a.number, a.count, a.ballCount, a.share, a.ballShare, a.score, a.ballScore, b.number, b.count,
                    b.ballCount, b.share, b.ballShare, b.score, b.ballScore);
            } else {
                page.write("    %02d's       %02d  (%02d)    %05.1f%%  (%05.1f%%)    %05.1f  (%05.1f)\n", a.number,
                    a.count, a.ballCount, a.share, a.ballShare, a.score, a.ballScore);
            }
        }
        page.write("\n                                                       "
                   "( ) represents PowerBall number occurrences");
        return std::string(page.text, page.length);
    }
};

PowerFloor powerFloor(const EntryList& list, int option)
{
    // Numbers and balls are both counted up to the game's top, so no value in the list may exceed
    // it.
    const int top = gameByCode(core::Game::PowerBall)->top;
    // The five numbers sit at offsets 0 to 8 and the ball at 10.
    const std::vector<Count> numbers = countFields(list, top, 2, { 0, 2, 4, 6, 8 });
    const std::vector<Count> balls = countFields(list, top, 2, { 10 });

    PowerFloor floor;
    floor.header.label = "PowerBall Statistics";
    floor.header.time = platform::timeText(kNow);
    floor.header.columns = " Number                Occurrences                     Score              Number       "
                           "         Occurrences                    Score";
    constexpr std::array<const char*, 5> kWords { "(Sorted by Number)", "(Sorted by Number Occurrences)",
        "(Sorted by PowerBall Occurrences)", "(Sorted by Number Score)", "(Sorted by PowerBall Score)" };
    floor.header.sortWords = kWords[static_cast<std::size_t>(option)];
    const auto at
        = [](const std::vector<Count>& counts, int n) -> const Count& { return counts[static_cast<std::size_t>(n)]; };
    std::function<long long(int)> key;
    // Options 1 and 2 sort by number or ball occurrences, 3 and 4 by number or ball score in
    // tenths; 0 keeps number order.
    if (option == 1)
        key = [&](int n) { return at(numbers, n).occurrences; };
    else if (option == 2)
        key = [&](int n) { return at(balls, n).occurrences; };
    else if (option == 3)
        key = [&](int n) { return tenths(scoreOf(at(numbers, n)), 0); };
    else if (option == 4)
        key = [&](int n) { return tenths(scoreOf(at(balls, n)), 0); };
    for (const int n : orderBy(1, top, key)) {
        const Count& c = at(numbers, n);
        const Count& b = at(balls, n);
        floor.groups.push_back(
            { n, c.occurrences, b.occurrences, shareOf(c, kSlots), shareOf(b, kSlots), scoreText(c), scoreText(b) });
    }
    return floor;
}

// --- The cases ------------------------------------------------------------------------------------------------

template <typename Floor>
void reportAgainstFloor(benchmark::State& state, const GameRow& game, const EntryList& list, const Floor& floor)
{
    // The same option the case gave its floor, read from the benchmark's range.
    const int option = static_cast<int>(state.range(0));
    // Game and sort words tell the cases apart, so each records its own ratio line.
    const std::string name = std::string(game.label) + " report " + floor.header.sortWords;
    const std::string report = stats::statisticsReport(game, list, option, kNow);
    // A floor whose text differs would time different work, so the case stops with an error and
    // records no ratio.
    if (report != floor()) {
        state.SkipWithError("the floor does not write the report's text");
        return;
    }
    // The report is the measured work and the floor the yardstick; DoNotOptimize keeps each result
    // from being dropped.
    timeRatio(
        state, name, kGoal, [&] { benchmark::DoNotOptimize(stats::statisticsReport(game, list, option, kNow)); },
        [&] { benchmark::DoNotOptimize(floor()); });
    state.SetLabel(floor.header.sortWords);
}

void BM_Pick3Report(benchmark::State& state)
{
    // Three one-digit fields from 0 to 9, repeats allowed, seed 3.
    const EntryList list = drawings(3, 1, 0, 9, false, false, 3);
    reportAgainstFloor(
        state, *gameByCode(core::Game::Pick3), list, digitFloor(list, 3, static_cast<int>(state.range(0))));
}
// Options 0 to 5: number, the three positions, total and score.
BENCHMARK(BM_Pick3Report)->DenseRange(0, 5);

void BM_Pick4Report(benchmark::State& state)
{
    const EntryList list = drawings(4, 1, 0, 9, false, false, 4);
    reportAgainstFloor(
        state, *gameByCode(core::Game::Pick4), list, digitFloor(list, 4, static_cast<int>(state.range(0))));
}
// Options 0 to 6, one more position than Pick 3.
BENCHMARK(BM_Pick4Report)->DenseRange(0, 6);

void lottoCase(benchmark::State& state, int code, unsigned seed)
{
    const GameRow& matrix = *gameByCode(code);
    // Sorted, distinct two-digit numbers from 1 to the game's top.
    const EntryList list = drawings(matrix.picks, 2, 1, matrix.top, true, false, seed);
    reportAgainstFloor(state, matrix, list, lottoFloor(matrix, list, static_cast<int>(state.range(0))));
}

void BM_Pick539Report(benchmark::State& state) { lottoCase(state, core::Game::Pick539, 539); }
BENCHMARK(BM_Pick539Report)->DenseRange(0, 2);

void BM_Pick649Report(benchmark::State& state) { lottoCase(state, core::Game::Pick649, 649); }
BENCHMARK(BM_Pick649Report)->DenseRange(0, 2);

void BM_Pick654Report(benchmark::State& state) { lottoCase(state, core::Game::Pick654, 654); }
BENCHMARK(BM_Pick654Report)->DenseRange(0, 2);

void BM_PowerBallReport(benchmark::State& state)
{
    // Five distinct numbers from 1 to 45, then a ball, so the PowerBall top must be at least 45.
    const EntryList list = drawings(5, 2, 1, 45, true, true, 45);
    reportAgainstFloor(
        state, *gameByCode(core::Game::PowerBall), list, powerFloor(list, static_cast<int>(state.range(0))));
}
// Options 0 to 4, one for each of the five sort words.
BENCHMARK(BM_PowerBallReport)->DenseRange(0, 4);

}
