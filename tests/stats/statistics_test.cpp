#include "entrylists.h"
#include "platform/format.h"
#include "stats/statistics.h"
#include "support/apptest.h"

#include <gtest/gtest.h>

using core::EntryList;

namespace {

using namespace stats;
using namespace stats_testing;

TEST(SumTo, TriangularNumbers)
{
    struct Case {
        int n;
        int sum;
    } const cases[] = {
        { -3, 0 }, { 0, 0 }, { 1, 1 }, { 10, 55 }, { 75, 2850 }, { 255, 32640 },
        { 256, 32896 }, // past the old 16-bit limit
        { 300, 45150 }, // every digit of a full Pick 4 list
    };
    for (const auto& c : cases)
        EXPECT_EQ(SumTo(c.n), c.sum) << c.n;
}

TEST(EntryCount, CountsEveryFilledSlotUpTo75)
{
    EntryList list {};
    EXPECT_EQ(entryCount(list), 0);
    list[0] = "0102";
    list[3] = "0304"; // past a gap
    list[74] = "0506";
    list[75] = "0708"; // never a report's entry
    EXPECT_EQ(entryCount(list), 3);
}

TEST(Tally, NumbersScoresAndShares)
{
    // Number 3 sits in the 2nd and the 5th of five entries: occurrences 2, positions 2 + 5, score 7 / 2 + 3.
    const EntryList list = listOf({ "0102", "0304", "0506", "0708", "0903" });
    const std::vector<Field> fields = consecutiveFields(2, 2);
    const Tally tally(list, numbersUpTo(9), fields);
    EXPECT_EQ(tally.entries(), 5);
    EXPECT_EQ(tally.occurrences(3), 2);
    EXPECT_EQ(platform::formatNumber(tally.score(3), kScorePattern), "006.5");
    EXPECT_EQ(platform::formatNumber(tally.percentage(3), kSharePattern), "040.0%");
    // Once, in the newest entry of five: 5 + SumTo(1).
    EXPECT_EQ(tally.score(9), 6.0f);
    EXPECT_EQ(tally.occurrences(2), 1);
    EXPECT_EQ(tally.score(2), 2.0f);
}

TEST(Tally, SkipsWhatIsNoValueButCountsItsEntry)
{
    // "00", a number above the top, a letter, a short field and an empty slot between entries.
    const EntryList list = listOf({ "0010", "1107", "A1B7", "071", "", "07" });
    const std::vector<Field> fields = consecutiveFields(2, 2);
    const Tally tally(list, numbersUpTo(10), fields);
    EXPECT_EQ(tally.entries(), 5);
    EXPECT_EQ(tally.occurrences(10), 1);
    EXPECT_EQ(tally.occurrences(1), 0); // "01" never stands at a field start
    EXPECT_EQ(tally.occurrences(7), 3); // slots 1, 3 and 5: positions 2, 4 and 6
    EXPECT_EQ(tally.score(7), 4.0f + 6.0f);
    EXPECT_FLOAT_EQ(tally.percentage(7), 3.0f / 5.0f);
    for (int n = 2; n <= 9; ++n) {
        if (n != 7) {
            EXPECT_EQ(tally.occurrences(n), 0) << n;
            EXPECT_EQ(tally.score(n), 0.0f) << n;
            EXPECT_EQ(tally.percentage(n), 0.0f) << n;
        }
    }
}

TEST(Tally, DigitSharesCountEveryDrawnDigit)
{
    // 447 counts the 4 twice, both times at position 1.
    const EntryList list = listOf({ "447" });
    const std::vector<Field> fields = consecutiveFields(3, 1);
    const Tally tally(list, kDigits, fields, 3);
    EXPECT_EQ(tally.occurrences(4), 2);
    EXPECT_EQ(tally.score(4), 1.0f + 3.0f);
    EXPECT_EQ(platform::formatNumber(tally.percentage(4), kDigitSharePattern), "66.7%");
    EXPECT_EQ(platform::formatNumber(tally.percentage(7), kDigitSharePattern), "33.3%");
}

TEST(Tally, EachFieldCountedApartInTheSamePass)
{
    // The 4 stands first twice and third once; "4x4" holds a letter, which leaves the 4s around it counted.
    const EntryList list = listOf({ "447", "4x4", "", "904" });
    const std::vector<Field> fields = consecutiveFields(3, 1);
    const Tally tally(list, kDigits, fields, 3);
    struct Case {
        int digit;
        int first, second, third;
    } const cases[] = { { 4, 2, 1, 2 }, { 7, 0, 0, 1 }, { 9, 1, 0, 0 }, { 0, 0, 1, 0 }, { 5, 0, 0, 0 } };
    for (const auto& c : cases) {
        EXPECT_EQ(tally.occurrencesIn(0, c.digit), c.first) << c.digit;
        EXPECT_EQ(tally.occurrencesIn(1, c.digit), c.second) << c.digit;
        EXPECT_EQ(tally.occurrencesIn(2, c.digit), c.third) << c.digit;
        EXPECT_EQ(tally.occurrences(c.digit), c.first + c.second + c.third) << c.digit;
    }
    // The 4s at positions 1, 1, 2, 2 and 4: 10 / 5 + SumTo(5).
    EXPECT_EQ(tally.score(4), 2.0f + 15.0f);
}

TEST(Tally, NoEntriesLeaveEverythingZero)
{
    const EntryList list {};
    const std::vector<Field> fields = consecutiveFields(3, 1);
    const Tally tally(list, kDigits, fields, 3);
    EXPECT_EQ(tally.entries(), 0);
    for (int d = 0; d <= 9; ++d) {
        EXPECT_EQ(tally.occurrences(d), 0);
        EXPECT_EQ(tally.percentage(d), 0.0f);
    }
}

TEST(ValueLabel, DigitsAndNumbers)
{
    EXPECT_EQ(valueLabel(7, kDigits), "7's");
    EXPECT_EQ(valueLabel(7, numbersUpTo(49)), "07's");
    EXPECT_EQ(valueLabel(49, numbersUpTo(49)), "49's");
}

TEST(ReportHeader, LinesAboveTheRows)
{
    const QDateTime now = testing_support::FixedClock().when;
    EXPECT_EQ(reportHeader("6/49 Statistics", 1, "(Sorted by Number)", " Col", now),
        " Tarvix Plenar!\n"
        " 6/49 Statistics\n"
        " 06/14/96     "
            + platform::timeText(now)
            + "\n"
              " Number of entries: 1  (Sorted by Number)\n"
              "\n"
              " Col\n"
              "\n");
}

std::vector<std::string> ranked(const std::vector<ValueTexts>& values, std::size_t sortColumn)
{
    std::vector<std::string> labels;
    for (std::size_t i : rankBy(values, sortColumn))
        labels.push_back(values[i][0]);
    return labels;
}

TEST(RankBy, SortFieldThenTheHigherLabel)
{
    // Columns: label, occurrences, score. 12.34 and 12.31 both show 012.3 and rank by the label.
    const std::vector<ValueTexts> values {
        { "01's", "02", "012.3" },
        { "02's", "03", "004.0" },
        { "03's", "02", "012.3" },
        { "04's", "00", "000.0" },
        { "05's", "00", "000.0" },
    };
    EXPECT_EQ(ranked(values, 1), (std::vector<std::string> { "02's", "03's", "01's", "05's", "04's" }));
    EXPECT_EQ(ranked(values, 2), (std::vector<std::string> { "03's", "01's", "02's", "05's", "04's" }));
}

TEST(RankBy, WideFiguresRankByValue)
{
    // Joined as plain text, 1012.5 would fall below 990.0 and 099.0; a six-character score is the highest.
    const std::vector<ValueTexts> values {
        { "01's", "990.0" },
        { "02's", "1012.5" },
        { "03's", "099.0" },
        { "04's", "1000.0" },
    };
    EXPECT_EQ(ranked(values, 1), (std::vector<std::string> { "02's", "04's", "01's", "03's" }));
}

}
