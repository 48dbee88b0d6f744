#include "core/gametable.h"
#include "entrylists.h"
#include "platform/format.h"
#include "reporttext.h"
#include "stats/powerreports.h"
#include "stats/reports.h"
#include "support/apptest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <vector>

using core::EntryList;
using core::gameByCode;

namespace {

using namespace stats;
using namespace stats_testing;

const QDateTime kNow = testing_support::FixedClock().when;

const char* const kFootnote = "( ) represents PowerBall number occurrences";

// The texts of one number as the "Number" order shows them, the PowerBall's in brackets.
struct Group {
    const char* occurrences;
    const char* ballOccurrences;
    const char* share;
    const char* ballShare;
    const char* score;
    const char* ballScore;
};
const Group kNeverDrawn { "00", "(00)", "000.0%", "(000.0%)", "000.0", "(000.0)" };

// Label, 7 blanks, occurrences, 2, PowerBall occurrences, 4, share, 2, PowerBall share, 4, score, 2,
// PowerBall score.
std::string group(int number, const std::map<int, Group>& drawn)
{
    const auto it = drawn.find(number);
    const Group& g = it == drawn.end() ? kNeverDrawn : it->second;
    char label[8];
    std::snprintf(label, sizeof label, "%02d's", number);
    return label + sp(7) + g.occurrences + sp(2) + g.ballOccurrences + sp(4) + g.share + sp(2) + g.ballShare + sp(4)
        + g.score + sp(2) + g.ballScore;
}

const std::string kColumns = " Number" + sp(16) + "Occurrences" + sp(21) + "Score" + sp(14) + "Number" + sp(16)
    + "Occurrences" + sp(20) + "Score";

std::string header(int entries, const char* sortWords)
{
    return " Tarvix Plenar!\n PowerBall Statistics\n 06/14/96     " + platform::timeText(kNow)
        + "\n Number of entries: " + std::to_string(entries) + "  " + sortWords + "\n\n" + kColumns + "\n\n";
}

// Places 1 to 23 down the left column, 24 to 45 down the right one; every row with its line feed, then an
// empty line and the footnote after 55 blanks.
std::string report(
    int entries, const char* sortWords, const std::map<int, Group>& drawn, const std::vector<int>& places)
{
    std::string text = header(entries, sortWords);
    for (std::size_t row = 0; row < 23; ++row) {
        text += sp(4) + group(places[row], drawn);
        if (row + 23 < places.size())
            text += sp(10) + group(places[row + 23], drawn);
        text += '\n';
    }
    return text + '\n' + sp(55) + kFootnote;
}

std::vector<int> join(std::vector<int> head, const std::vector<int>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Position 1: 05 12 23 24 45, PowerBall 45.  Position 2: 01 07 12 30 44, PowerBall 12.
// Each PowerBall is also one of its drawing's numbers and counts in both sets.
//   12 among the five: positions 1 and 2, 3 / 2 + SumTo(2) = 4.5, in 2 of 2 drawings; as PowerBall at 2: 3.0
//   45 among the five at 1: 1 + 1 = 2.0, in 1 of 2 drawings; as PowerBall at 1: 2.0
//   the other numbers of position 1 score 2.0, those of position 2 score 3.0
const EntryList kTwoEntries = listOf({ "051223244545", "010712304412" });
const std::map<int, Group> kTwoEntryGroups {
    { 1, { "01", "(00)", "050.0%", "(000.0%)", "003.0", "(000.0)" } },
    { 5, { "01", "(00)", "050.0%", "(000.0%)", "002.0", "(000.0)" } },
    { 7, { "01", "(00)", "050.0%", "(000.0%)", "003.0", "(000.0)" } },
    { 12, { "02", "(01)", "100.0%", "(050.0%)", "004.5", "(003.0)" } },
    { 23, { "01", "(00)", "050.0%", "(000.0%)", "002.0", "(000.0)" } },
    { 24, { "01", "(00)", "050.0%", "(000.0%)", "002.0", "(000.0)" } },
    { 30, { "01", "(00)", "050.0%", "(000.0%)", "003.0", "(000.0)" } },
    { 44, { "01", "(00)", "050.0%", "(000.0%)", "003.0", "(000.0)" } },
    { 45, { "01", "(01)", "050.0%", "(050.0%)", "002.0", "(002.0)" } },
};
// Numbers never among the five, highest first; and those never the PowerBall.
const std::vector<int> kNoNumber { 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 29, 28, 27, 26, 25, 22, 21, 20,
    19, 18, 17, 16, 15, 14, 13, 11, 10, 9, 8, 6, 4, 3, 2 };
const std::vector<int> kNoBall { 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23,
    22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 };

TEST(PowerReport, EveryOrderLineByLine)
{
    struct Order {
        int option;
        const char* words;
        std::vector<int> places;
    };
    std::vector<int> byNumber;
    for (int n = 1; n <= 45; ++n)
        byNumber.push_back(n);
    const Order orders[] = {
        { 0, "(Sorted by Number)", byNumber },
        { 1, "(Sorted by Number Occurrences)", join({ 12, 45, 44, 30, 24, 23, 7, 5, 1 }, kNoNumber) },
        { 2, "(Sorted by PowerBall Occurrences)", join({ 45, 12 }, kNoBall) },
        { 3, "(Sorted by Number Score)", join({ 12, 44, 30, 7, 1, 45, 24, 23, 5 }, kNoNumber) },
        { 4, "(Sorted by PowerBall Score)", join({ 12, 45 }, kNoBall) },
    };
    for (const Order& o : orders) {
        ASSERT_EQ(o.places.size(), 45u) << o.words;
        expectText(PowerReport(kTwoEntries, o.option, kNow), report(2, o.words, kTwoEntryGroups, o.places), o.words);
    }

    // Each sorted order is its own builder; the statistics window reaches them all through the game's row.
    EXPECT_EQ(PowerNumberOccurReport(kTwoEntries, kNow), PowerReport(kTwoEntries, 1, kNow));
    EXPECT_EQ(PowerBallOccurReport(kTwoEntries, kNow), PowerReport(kTwoEntries, 2, kNow));
    EXPECT_EQ(PowerNumberScoreReport(kTwoEntries, kNow), PowerReport(kTwoEntries, 3, kNow));
    EXPECT_EQ(PowerBallScoreReport(kTwoEntries, kNow), PowerReport(kTwoEntries, 4, kNow));
    for (int option = 0; option <= 4; ++option) {
        EXPECT_EQ(statisticsReport(*gameByCode(core::Game::PowerBall), kTwoEntries, option, kNow),
            PowerReport(kTwoEntries, option, kNow))
            << option;
    }
    EXPECT_EQ(PowerReport(kTwoEntries, 5, kNow), "");
    EXPECT_EQ(PowerReport(kTwoEntries, -1, kNow), "");
}

TEST(PowerReport, RowsAndEnding)
{
    const std::string text = PowerReport(kTwoEntries, 0, kNow);
    const auto rows = lines(text);
    ASSERT_EQ(rows.size(), 32u); // 7 header lines, 23 rows, the empty line, the footnote
    EXPECT_EQ(rows[5],
        " Number                Occurrences                     Score              Number                Occurrences"
        "                    Score");
    EXPECT_EQ(rows[18],
        "    12's       02  (01)    100.0%  (050.0%)    004.5  (003.0)          35's       00  (00)    000.0%  (000.0%)"
        "    000.0  (000.0)");
    EXPECT_EQ(rows[29], "    23's       01  (00)    050.0%  (000.0%)    002.0  (000.0)");
    EXPECT_EQ(rows[30], "");
    EXPECT_EQ(
        rows[31], "                                                       ( ) represents PowerBall number occurrences");
    // The last row keeps its line feed; the footnote has none.
    const std::string ending = "(000.0)\n\n" + sp(55) + kFootnote;
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
}

TEST(PowerReport, BallEqualToOneOfItsNumbersCountsInBothSets)
{
    // 01 02 03 04 05 with the PowerBall 01, the newest of two entries.
    const auto rows = lines(PowerReport(listOf({ "101112131420", "010203040501" }), 0, kNow));
    EXPECT_EQ(rows[7],
        "    01's       01  (01)    050.0%  (050.0%)    003.0  (003.0)          24's       00  (00)    000.0%  (000.0%)"
        "    000.0  (000.0)");
}

TEST(PowerReport, WideScoreKeepsItsTexts)
{
    // 45 times 01 02 03 04 05 with the PowerBall 12: 1035 / 45 + SumTo(45) = 1058.0 for each of them.
    const EntryList list = repeated("010203040512", 45);
    EXPECT_EQ(lines(PowerReport(list, 0, kNow))[7],
        "    01's       45  (00)    100.0%  (000.0%)    1058.0  (000.0)          24's       00  (00)    000.0%"
        "  (000.0%)    000.0  (000.0)");
    EXPECT_EQ(lines(PowerReport(list, 4, kNow))[7],
        "    12's       00  (45)    000.0%  (100.0%)    000.0  (1058.0)          23's       00  (00)    000.0%"
        "  (000.0%)    000.0  (000.0)");
}

}
