/*
 * Builds each expected Pick 3 and Pick 4 digit report by hand and compares it line by line with
 * what the stats reports produce, for every sort option. row, header and report assemble the
 * expected text from per-digit figures, and kNow fixes the clock so the time line matches. The
 * fixed lists include an empty slot and repeated digits. Further cases push shares, totals and
 * scores past their usual widths. statisticsReport is checked to pick the report by game family
 * and to return empty text for an option outside the range.
 */
#include "core/gametable.h"
#include "entrylists.h"
#include "platform/format.h"
#include "reporttext.h"
#include "stats/digitreports.h"
#include "stats/reports.h"
#include "support/apptest.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using core::EntryList;
using core::gameByCode;

namespace {

using namespace stats;
using namespace stats_testing;

// A fixed clock, so the report's time line is the same in the expected and produced text.
const QDateTime kNow = testing_support::FixedClock().when;

// The texts of one digit as the "Number" order shows them.
struct Digit {
    const char* label;
    // Two-digit counts, one per position: three for Pick 3 and four for Pick 4.
    std::vector<const char*> counts; // 1st, 2nd, 3rd (, 4th)
    const char* total;
    const char* share;
    // Score with one decimal, as in 006.5.
    const char* score;
};

// 5 blanks, label, 12 blanks, 1st count, 10 blanks before each further count, 15 blanks, total, 5 blanks,
// share, 13 blanks, score.
std::string row(const Digit& d)
{
    std::string r = sp(5) + d.label;
    for (std::size_t p = 0; p < d.counts.size(); ++p)
        r += sp(p == 0 ? 12 : 10) + d.counts[p];
    return r + sp(15) + d.total + sp(5) + d.share + sp(13) + d.score;
}

// Column heading line for three positions; the Pick 4 heading adds a 4th # column.
const std::string kPick3Columns
    = " Number" + sp(7) + "1st #" + sp(5) + "2nd #" + sp(5) + "3rd #" + sp(7) + "Total Occurrences" + sp(8) + "Score";
const std::string kPick4Columns = " Number" + sp(7) + "1st #" + sp(5) + "2nd #" + sp(5) + "3rd #" + sp(5) + "4th #"
    + sp(7) + "Total Occurrences" + sp(8) + "Score";

std::string header(const char* game, int entries, const char* sortWords, const std::string& columns)
{
    // Seven lines come before the rows: title, game, date and time, entry count with sort words, a
    // blank line, the column headings and another blank line.
    return std::string(" Tarvix Plenar!\n ") + game + " Statistics\n 06/14/96     " + platform::timeText(kNow)
        + "\n Number of entries: " + std::to_string(entries) + "  " + sortWords + "\n\n" + columns + "\n\n";
}

std::string report(const std::string& head, const std::array<Digit, 10>& digits, std::vector<int> order)
{
    std::string text = head;
    // Rows follow in the given digit order, separated by line feeds, with none after the last.
    for (std::size_t place = 0; place < order.size(); ++place)
        text += (place ? "\n" : "") + row(digits[static_cast<std::size_t>(order[place])]);
    return text;
}

struct Order {
    // option is the sort choice passed to the report, words its heading text and digits the
    // expected row order.
    int option;
    const char* words;
    std::vector<int> digits;
};

// Positions 1, 2, 4 and 5 (slot 2 is a hole); 12 digits drawn. The 4 of 447 counts twice.
//   1: 123 at 1 (1st) and 371 at 5 (3rd): positions 6 / 2 + SumTo(2) = 6.0
//   7: 447 at 2 (3rd) and 371 at 5 (2nd): 7 / 2 + 3 = 6.5
//   0: 905 at 4 (2nd): 4 + 1 = 5.0, share 1 / 12 = 08.3%
const EntryList kPick3List = listOf({ "123", "447", "", "905", "371" });
// Also, 2: 123 at 1 alone gives 1 / 1 + SumTo(1) = 2.0. 4: 447 at 2 twice gives 4 / 2 + 3 = 5.0.
const std::array<Digit, 10> kPick3Digits { {
    { "0's", { "00", "01", "00" }, "01", "08.3%", "005.0" },
    { "1's", { "01", "00", "01" }, "02", "16.7%", "006.0" },
    { "2's", { "00", "01", "00" }, "01", "08.3%", "002.0" },
    { "3's", { "01", "00", "01" }, "02", "16.7%", "006.0" },
    { "4's", { "01", "01", "00" }, "02", "16.7%", "005.0" },
    { "5's", { "00", "00", "01" }, "01", "08.3%", "005.0" },
    { "6's", { "00", "00", "00" }, "00", "00.0%", "000.0" },
    { "7's", { "00", "01", "01" }, "02", "16.7%", "006.5" },
    { "8's", { "00", "00", "00" }, "00", "00.0%", "000.0" },
    { "9's", { "01", "00", "00" }, "01", "08.3%", "005.0" },
} };

TEST(Pick3Report, EveryOrderLineByLine)
{
    // Sorted orders run from the highest figure down and break ties by the higher digit. By total,
    // 7, 4, 3 and 1 all have 02 and appear as 7, 4, 3, 1, then the 01s as 9, 5, 2, 0 and the 00s
    // as 8, 6.
    const Order orders[] = {
        { 0, "(Sorted by Number)", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 } },
        { 1, "(Sorted by 1st Number)", { 9, 4, 3, 1, 8, 7, 6, 5, 2, 0 } },
        { 2, "(Sorted by 2nd Number)", { 7, 4, 2, 0, 9, 8, 6, 5, 3, 1 } },
        { 3, "(Sorted by 3rd Number)", { 7, 5, 3, 1, 9, 8, 6, 4, 2, 0 } },
        { 4, "(Sorted by Total Occurrences)", { 7, 4, 3, 1, 9, 5, 2, 0, 8, 6 } },
        { 5, "(Sorted by Score)", { 7, 3, 1, 9, 5, 4, 0, 2, 8, 6 } },
    };
    for (const Order& o : orders) {
        // The entry count is 4, not 5, because the empty slot is not counted.
        expectText(Pick3Report(kPick3List, o.option, kNow),
            report(header("Pick 3", 4, o.words, kPick3Columns), kPick3Digits, o.digits), o.words);
    }
}

TEST(Pick3Report, RowLayout)
{
    const auto text = lines(Pick3Report(kPick3List, 0, kNow));
    // Seven header lines plus ten rows.
    ASSERT_EQ(text.size(), 17u);
    EXPECT_EQ(text[5], " Number       1st #     2nd #     3rd #       Total Occurrences        Score");
    // Index 14 is the 7's row, after seven header lines and the 0's to 6's rows.
    EXPECT_EQ(text[14], "     7's            00          01          01               02     16.7%             006.5");
    EXPECT_EQ(text[16].back(), '0'); // no line feed after the tenth row
}

TEST(Pick3Report, SingleEntry)
{
    const EntryList list = listOf({ "123" });
    std::array<Digit, 10> digits;
    for (int d = 0; d <= 9; ++d)
        digits[static_cast<std::size_t>(d)] = { "", { "00", "00", "00" }, "00", "00.0%", "000.0" };
    const char* labels[] = { "0's", "1's", "2's", "3's", "4's", "5's", "6's", "7's", "8's", "9's" };
    for (int d = 0; d <= 9; ++d)
        digits[static_cast<std::size_t>(d)].label = labels[d];
    // With 123 alone, each digit appears once in one position: 1 / 3 = 33.3%, and 1 / 1 + SumTo(1)
    // = 2.0.
    digits[1] = { "1's", { "01", "00", "00" }, "01", "33.3%", "002.0" };
    digits[2] = { "2's", { "00", "01", "00" }, "01", "33.3%", "002.0" };
    digits[3] = { "3's", { "00", "00", "01" }, "01", "33.3%", "002.0" };

    expectText(Pick3Report(list, 0, kNow),
        report(header("Pick 3", 1, "(Sorted by Number)", kPick3Columns), digits, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }),
        "Number");
    // By 3rd number, 3 leads with its 01, and the rest, all 00, follow from 9 down.
    expectText(Pick3Report(list, 3, kNow),
        report(header("Pick 3", 1, "(Sorted by 3rd Number)", kPick3Columns), digits, { 3, 9, 8, 7, 6, 5, 4, 2, 1, 0 }),
        "3rd Number");
}

// Positions 1, 2, 3 and 5 (slot 3 is a hole); 16 digits drawn, so single digits show 1 / 16 = 06.3% and
// three show 3 / 16 = 18.8%, both exact halves rounded up.
//   0: 0770 at 2 (1st and 4th), 5505 at 3 (3rd), 9071 at 5 (2nd): 12 / 4 + SumTo(4) = 13.0
//   5: 5505 at 3 (1st, 2nd, 4th): 9 / 3 + 6 = 9.0;  7: 0770 at 2 (2nd, 3rd), 9071 at 5 (3rd): 9 / 3 + 6 = 9.0
const EntryList kPick4List = listOf({ "1234", "0770", "5505", "", "9071" });
// Also, 1: 1234 at 1 and 9071 at 5 give 6 / 2 + 3 = 6.0. 9 alone at 5 gives 5 + 1 = 6.0.
const std::array<Digit, 10> kPick4Digits { {
    { "0's", { "01", "01", "01", "01" }, "04", "25.0%", "013.0" },
    { "1's", { "01", "00", "00", "01" }, "02", "12.5%", "006.0" },
    { "2's", { "00", "01", "00", "00" }, "01", "06.3%", "002.0" },
    { "3's", { "00", "00", "01", "00" }, "01", "06.3%", "002.0" },
    { "4's", { "00", "00", "00", "01" }, "01", "06.3%", "002.0" },
    { "5's", { "01", "01", "00", "01" }, "03", "18.8%", "009.0" },
    { "6's", { "00", "00", "00", "00" }, "00", "00.0%", "000.0" },
    { "7's", { "00", "01", "02", "00" }, "03", "18.8%", "009.0" },
    { "8's", { "00", "00", "00", "00" }, "00", "00.0%", "000.0" },
    { "9's", { "01", "00", "00", "00" }, "01", "06.3%", "006.0" },
} };

TEST(Pick4Report, EveryOrderLineByLine)
{
    // Score ties go to the higher digit: 0 at 13.0, then 7 and 5 at 9.0, then 9 and 1 at 6.0.
    const Order orders[] = {
        { 0, "(Sorted by Number)", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 } },
        { 1, "(Sorted by 1st Number)", { 9, 5, 1, 0, 8, 7, 6, 4, 3, 2 } },
        { 2, "(Sorted by 2nd Number)", { 7, 5, 2, 0, 9, 8, 6, 4, 3, 1 } },
        { 3, "(Sorted by 3rd Number)", { 7, 3, 0, 9, 8, 6, 5, 4, 2, 1 } },
        { 4, "(Sorted by 4th Number)", { 5, 4, 1, 0, 9, 8, 7, 6, 3, 2 } },
        { 5, "(Sorted by Total Occurrences)", { 0, 7, 5, 1, 9, 4, 3, 2, 8, 6 } },
        { 6, "(Sorted by Score)", { 0, 7, 5, 9, 1, 4, 3, 2, 8, 6 } },
    };
    for (const Order& o : orders) {
        expectText(Pick4Report(kPick4List, o.option, kNow),
            report(header("Pick 4", 4, o.words, kPick4Columns), kPick4Digits, o.digits), o.words);
    }
    // Pick4ScoreReport gives the same text as the score order, option 6.
    EXPECT_EQ(Pick4ScoreReport(kPick4List, kNow), Pick4Report(kPick4List, 6, kNow));
}

TEST(Pick4Report, RowLayout)
{
    const auto text = lines(Pick4Report(kPick4List, 0, kNow));
    ASSERT_EQ(text.size(), 17u);
    EXPECT_EQ(text[5], " Number       1st #     2nd #     3rd #     4th #       Total Occurrences        Score");
    EXPECT_EQ(text[7],
        "     0's            01          01          01          01               04     25.0%             013.0");
}

// Wide figures: every row keeps its own "Number" texts, and a wide sort field ranks by its value.
TEST(DigitReports, WideFigures)
{
    // 777 alone: 7 makes up every digit, 100.0%, in all six orders, and heads every sorted one.
    const Digit sevenAlone { "7's", { "01", "01", "01" }, "03", "100.0%", "007.0" };
    // The 100.0% share is one character wider than a share such as 08.3%, yet the row must match
    // row() exactly.
    for (int option = 0; option <= 5; ++option) {
        const auto text = lines(Pick3Report(listOf({ "777" }), option, kNow));
        ASSERT_EQ(text.size(), 17u);
        // In number order 7's is index 14; any sorted order puts it first, at index 7.
        EXPECT_EQ(text[option == 0 ? 14 : 7], row(sevenAlone)) << option;
    }

    // 15 x 777, then 7 x 888: 7 scores 360 / 45 + SumTo(45) = 1043.0, 8 scores 399 / 21 + SumTo(21) = 250.0.
    EntryList list = repeated("777", 15);
    // Slots 15 to 21 hold 888, so 777 fills positions 1 to 15 and 888 positions 16 to 22. 7 makes
    // 45 of the 66 digits, 68.2%.
    for (std::size_t slot = 15; slot < 22; ++slot)
        list[slot] = "888";
    const Digit seven { "7's", { "15", "15", "15" }, "45", "68.2%", "1043.0" };
    const Digit eight { "8's", { "07", "07", "07" }, "21", "31.8%", "250.0" };
    const auto byScore = lines(Pick3Report(list, 5, kNow));
    EXPECT_EQ(byScore[7], row(seven));
    EXPECT_EQ(byScore[8], row(eight));
    // With every other digit at zero, the tie goes to the highest digit, 9.
    EXPECT_EQ(byScore[9], row({ "9's", { "00", "00", "00" }, "00", "00.0%", "000.0" }));
}

TEST(DigitReports, OccurrencesOf256AndMore)
{
    // 64 x 7777: 256 sevens, 4 x (1 + ... + 64) / 256 + SumTo(256) = 32.5 + 32896.
    // 75 x 7777: 300 sevens, 4 x 2850 / 300 + SumTo(300) = 38 + 45150.
    struct Case {
        int entries;
        Digit seven;
    } const cases[] = {
        { 1, { "7's", { "01", "01", "01", "01" }, "04", "100.0%", "011.0" } },
        { 64, { "7's", { "64", "64", "64", "64" }, "256", "100.0%", "32928.5" } },
        { 75, { "7's", { "75", "75", "75", "75" }, "300", "100.0%", "45188.0" } },
    };
    for (const auto& c : cases) {
        const EntryList list = repeated("7777", c.entries);
        // In number order 7's is index 14; every sorted order puts it first.
        EXPECT_EQ(lines(Pick4Report(list, 0, kNow))[14], row(c.seven)) << c.entries;
        for (int option = 1; option <= 6; ++option)
            EXPECT_EQ(lines(Pick4Report(list, option, kNow))[7], row(c.seven)) << c.entries << ' ' << option;
    }
}

TEST(StatisticsReport, DispatchesByFamily)
{
    // For Pick 3 the option is passed straight through.
    EXPECT_EQ(statisticsReport(*gameByCode(core::Game::Pick3), kPick3List, 2, kNow), Pick3Report(kPick3List, 2, kNow));
    EXPECT_EQ(
        statisticsReport(*gameByCode(core::Game::Pick4), kPick4List, 6, kNow), Pick4ScoreReport(kPick4List, kNow));
    // Options outside a window's list give no text.
    EXPECT_EQ(statisticsReport(*gameByCode(core::Game::Pick3), kPick3List, 6, kNow), "");
    // Pick 3 options run 0 to 5, so 6 is outside its range; -1 is outside for both games.
    EXPECT_EQ(statisticsReport(*gameByCode(core::Game::Pick4), kPick4List, -1, kNow), "");
}

}
