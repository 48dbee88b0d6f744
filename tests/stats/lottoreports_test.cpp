#include "core/gametable.h"
#include "entrylists.h"
#include "platform/format.h"
#include "reporttext.h"
#include "stats/lottoreports.h"
#include "stats/reports.h"
#include "support/apptest.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

using core::EntryList;
using core::gameByCode;
using core::GameRow;

namespace {

using namespace stats;
using namespace stats_testing;

const QDateTime kNow = testing_support::FixedClock().when;

constexpr int kNumber = 0;
constexpr int kOccurrences = 1;
constexpr int kScore = 2;

// The texts of one number as every order shows them.
struct Group {
    std::string label;
    std::string occurrences;
    std::string share;
    std::string score;
};

std::string labelOf(int number) { return (number < 10 ? "0" : "") + std::to_string(number) + "'s"; }
Group unseen(int number) { return { labelOf(number), "00", "000.0%", "000.0" }; }

// 4 blanks and the left group; 18 blanks before a right group. A group: label, 10 blanks, occurrences,
// 4 blanks, share, 7 blanks, score.
std::string group(const Group& g) { return g.label + sp(10) + g.occurrences + sp(4) + g.share + sp(7) + g.score; }
std::string row(const Group& left, const std::optional<Group>& right = std::nullopt)
{
    return sp(4) + group(left) + (right ? sp(18) + group(*right) : "");
}

const std::string kColumns
    = " Number" + sp(7) + "Occurrences" + sp(6) + "Score" + sp(15) + "Number" + sp(7) + "Occurrences" + sp(6) + "Score";

const char* const kSortWords[] = { "(Sorted by Number)", "(Sorted by Occurrences)", "(Sorted by Score)" };

std::string header(const char* matrix, int entries, int option)
{
    return std::string(" Tarvix Plenar!\n ") + matrix + " Statistics\n 06/14/96     " + platform::timeText(kNow)
        + "\n Number of entries: " + std::to_string(entries) + "  " + kSortWords[option] + "\n\n" + kColumns + "\n\n";
}

std::string report(const GameRow& matrix, const EntryList& entries, int option)
{
    return statisticsReport(matrix, entries, option, kNow);
}

// Every matrix with the one entry 01, 02, ..., K: numbers 1 to K show 01, 100.0% and 002.0, the rest zeros.
// In the sorted orders K down to 1 take places 1 to K, then N down to K + 1 follow.
TEST(LottoReport, EveryMatrixWithOneEntry)
{
    struct Matrix {
        int code;
        const char* label;
        int rows;
        std::vector<int> lastByNumber; // the numbers of the last row in the "Number" order
        int secondOnTop; // place R + 1, beside place 1 in the sorted orders
        std::vector<int> lastSorted; // the numbers at places R (and N) in the sorted orders
    } const matrices[] = {
        { core::Game::Pick625, "6/25", 13, { 13 }, 18, { 19 } },
        { core::Game::Pick630, "6/30", 15, { 15, 30 }, 21, { 22, 7 } },
        { core::Game::Pick633, "6/33", 17, { 17 }, 22, { 23 } },
        { core::Game::Pick636, "6/36", 18, { 18, 36 }, 24, { 25, 7 } },
        { core::Game::Pick639, "6/39", 20, { 20 }, 25, { 26 } },
        { core::Game::Pick640, "6/40", 20, { 20, 40 }, 26, { 27, 7 } },
        { core::Game::Pick642, "6/42", 21, { 21, 42 }, 27, { 28, 7 } },
        { core::Game::Pick644, "6/44", 22, { 22, 44 }, 28, { 29, 7 } },
        { core::Game::Pick645, "6/45", 23, { 23 }, 28, { 29 } },
        { core::Game::Pick646, "6/46", 23, { 23, 46 }, 29, { 30, 7 } },
        { core::Game::Pick647, "6/47", 24, { 24 }, 29, { 30 } },
        { core::Game::Pick648, "6/48", 24, { 24, 48 }, 30, { 31, 7 } },
        { core::Game::Pick649, "6/49", 25, { 25 }, 30, { 31 } },
        { core::Game::Pick650, "6/50", 25, { 25, 50 }, 31, { 32, 7 } },
        { core::Game::Pick651, "6/51", 26, { 26 }, 31, { 32 } },
        { core::Game::Pick654, "6/54", 27, { 27, 54 }, 33, { 34, 7 } },
        { core::Game::Pick526, "5/26", 13, { 13, 26 }, 18, { 19, 6 } },
        { core::Game::Pick530, "5/30", 15, { 15, 30 }, 20, { 21, 6 } },
        { core::Game::Pick532, "5/32", 16, { 16, 32 }, 21, { 22, 6 } },
        { core::Game::Pick534, "5/34", 17, { 17, 34 }, 22, { 23, 6 } },
        { core::Game::Pick535, "5/35", 18, { 18 }, 22, { 23 } },
        { core::Game::Pick536, "5/36", 18, { 18, 36 }, 23, { 24, 6 } },
        { core::Game::Pick537, "5/37", 19, { 19 }, 23, { 24 } },
        { core::Game::Pick538, "5/38", 19, { 19, 38 }, 24, { 25, 6 } },
        { core::Game::Pick539, "5/39", 20, { 20 }, 24, { 25 } },
        { core::Game::Pick540, "5/40", 20, { 20, 40 }, 25, { 26, 6 } },
        { core::Game::Pick542, "5/42", 21, { 21, 42 }, 26, { 27, 6 } },
    };
    ASSERT_EQ(std::size(matrices), 27u);

    for (const Matrix& m : matrices) {
        const int picks = m.label[0] - '0';
        const EntryList list = listOf({ picks == 5 ? "0102030405" : "010203040506" });
        auto hit = [](int number) { return Group { labelOf(number), "01", "100.0%", "002.0" }; };
        auto lastRow = [](const std::vector<int>& numbers) {
            return numbers.size() == 1 ? row(unseen(numbers[0])) : row(unseen(numbers[0]), unseen(numbers[1]));
        };

        for (int option : { kNumber, kOccurrences, kScore }) {
            const std::string what = std::string(m.label) + ", " + kSortWords[option];
            const std::string text = report(*gameByCode(m.code), list, option);
            const auto l = lines(text);
            ASSERT_EQ(l.size(), 7u + static_cast<std::size_t>(m.rows)) << what;
            EXPECT_EQ(l[1], std::string(" ") + m.label + " Statistics") << what;
            EXPECT_EQ(l[3], std::string(" Number of entries: 1  ") + kSortWords[option]) << what;
            if (option == kNumber) {
                EXPECT_EQ(l[7], row(hit(1), unseen(1 + m.rows))) << what;
                EXPECT_EQ(l.back(), lastRow(m.lastByNumber)) << what;
            } else {
                EXPECT_EQ(l[7], row(hit(picks), unseen(m.secondOnTop))) << what;
                EXPECT_EQ(l.back(), lastRow(m.lastSorted)) << what;
            }
        }
    }
}

// Three 6/49 entries at the positions 1, 2 and 3 (entries 3).
//   33, 41: in all three: 6 / 3 + SumTo(3) = 8.0, 100.0%
//   22: 2nd and 3rd: 5 / 2 + 3 = 5.5;  03: 1st and 3rd: 4 / 2 + 3 = 5.0;  09, 15: 1st and 2nd: 4.5; all 066.7%
//   01, 49: 3rd alone: 3 + 1 = 4.0;  48: 2nd: 3.0;  27: 1st: 2.0; all 033.3%
// By occurrences the ties go to the higher number; by score the recent ones move up (03 above 15 and 09,
// 01 above 48 and 27), and equal score texts go to the higher number (41 above 33, 49 above 01).
TEST(LottoReport, Pick649EveryOrderLineByLine)
{
    const EntryList list = listOf({ "030915273341", "091522334148", "010322334149" });
    std::map<int, Group> seen {
        { 1, { "01's", "01", "033.3%", "004.0" } },
        { 3, { "03's", "02", "066.7%", "005.0" } },
        { 9, { "09's", "02", "066.7%", "004.5" } },
        { 15, { "15's", "02", "066.7%", "004.5" } },
        { 22, { "22's", "02", "066.7%", "005.5" } },
        { 27, { "27's", "01", "033.3%", "002.0" } },
        { 33, { "33's", "03", "100.0%", "008.0" } },
        { 41, { "41's", "03", "100.0%", "008.0" } },
        { 48, { "48's", "01", "033.3%", "003.0" } },
        { 49, { "49's", "01", "033.3%", "004.0" } },
    };
    auto groupOf = [&seen](int number) { return seen.count(number) ? seen.at(number) : unseen(number); };

    // The numbers drawn in ranked order; those never drawn follow from 49 down.
    auto ranked = [&seen](std::vector<int> drawn) {
        for (int number = 49; number >= 1; --number) {
            if (!seen.count(number))
                drawn.push_back(number);
        }
        return drawn;
    };
    std::vector<int> byNumber;
    for (int number = 1; number <= 49; ++number)
        byNumber.push_back(number);
    const std::vector<int> orders[] = {
        byNumber,
        ranked({ 41, 33, 22, 15, 9, 3, 49, 48, 27, 1 }),
        ranked({ 41, 33, 22, 3, 15, 9, 49, 1, 48, 27 }),
    };

    const GameRow& pick649 = *gameByCode(core::Game::Pick649);
    for (int option : { kNumber, kOccurrences, kScore }) {
        const std::vector<int>& order = orders[option];
        ASSERT_EQ(order.size(), 49u);
        std::string expected = header("6/49", 3, option);
        for (std::size_t r = 0; r < 25; ++r) {
            if (r > 0)
                expected += '\n';
            expected += r + 25 < 49 ? row(groupOf(order[r]), groupOf(order[r + 25])) : row(groupOf(order[r]));
        }
        expectText(report(pick649, list, option), expected, kSortWords[option]);
    }
    EXPECT_EQ(LottoScoreReport(pick649, list, kNow), report(pick649, list, kScore));

    // The layout spelled out once.
    const auto byNumberLines = lines(report(pick649, list, kNumber));
    EXPECT_EQ(
        byNumberLines[5], " Number       Occurrences      Score               Number       Occurrences      Score");
    EXPECT_EQ(byNumberLines[7],
        "    01's          01    033.3%       004.0                  26's          00    000.0%       000.0");
    EXPECT_EQ(byNumberLines[31], "    25's          00    000.0%       000.0");
}

// "50" is no number of 6/49: skipped, while its entry counts. So are "00", letters and the missing fields of a
// short entry. In 6/50 the same "50" counts.
TEST(LottoReport, FieldsThatAreNoNumberOfTheMatrix)
{
    const EntryList list = listOf({ "010203040550", "0049AB" });
    const Group one { "01's", "01", "050.0%", "002.0" };
    const Group fortyNine { "49's", "01", "050.0%", "003.0" };

    const std::string text = report(*gameByCode(core::Game::Pick649), list, kNumber);
    const auto l = lines(text);
    ASSERT_EQ(l.size(), 32u);
    EXPECT_EQ(l[3], " Number of entries: 2  (Sorted by Number)");
    EXPECT_EQ(l[7], row(one, unseen(26)));
    EXPECT_EQ(l[30], row(unseen(24), fortyNine));
    EXPECT_EQ(l[31], row(unseen(25)));
    EXPECT_EQ(text.find("50's"), std::string::npos);

    const auto l650 = lines(report(*gameByCode(core::Game::Pick650), list, kNumber));
    EXPECT_EQ(l650[31], row(unseen(25), Group { "50's", "01", "050.0%", "002.0" }));
}

// 44 drawings of 01 to 06, then one of 07 to 12 (entries 45): 01 to 06 score 990 / 44 + SumTo(44) = 1012.5,
// share 44 / 45 = 097.8%; 07 to 12 score 45 + 1 = 046.0, share 002.2%. The wide score is shown whole in every
// order and ranks by its value; places 13 on are the numbers never drawn, 49 down (place 26: 36).
TEST(LottoReport, WideScores)
{
    EntryList list = repeated("010203040506", 44);
    list[44] = "070809101112";
    const GameRow& pick649 = *gameByCode(core::Game::Pick649);

    EXPECT_EQ(lines(report(pick649, list, kNumber))[7], row({ "01's", "44", "097.8%", "1012.5" }, unseen(26)));
    for (int option : { kOccurrences, kScore }) {
        const auto l = lines(report(pick649, list, option));
        EXPECT_EQ(l[7], row({ "06's", "44", "097.8%", "1012.5" }, unseen(36))) << option;
        EXPECT_EQ(l[12], row({ "01's", "44", "097.8%", "1012.5" }, unseen(31))) << option;
        EXPECT_EQ(l[13], row({ "12's", "01", "002.2%", "046.0" }, unseen(30))) << option;
    }
}

TEST(LottoReport, OptionsOutsideTheListGiveNoText)
{
    const EntryList list = listOf({ "010203040506" });
    EXPECT_EQ(LottoReport(*gameByCode(core::Game::Pick649), list, 3, kNow), "");
    EXPECT_EQ(LottoReport(*gameByCode(core::Game::Pick649), list, -1, kNow), "");
}

}
