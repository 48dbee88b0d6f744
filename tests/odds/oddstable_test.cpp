/*
 * Checks the odds sheets against texts rebuilt by hand: every game but Keno by its code, each Keno
 * spot count from 1 to 10, the codes with no sheet, and the lotto jackpot lines against
 * combinations computed from the game table. The expected sheets are assembled from tier texts and
 * counted blanks, so a single blank out of place fails the match.
 */
#include "odds/oddstable.h"

#include "core/gametable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using odds::kenoOdds;
using odds::oddsOfGame;
using odds::OddsSheet;

namespace {

std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

const std::string kRounded = "(Odds are rounded off and based on 1 game)";
const std::string kWays = " Ways to win vary from state to state ";

// Compares key, caption, size and each line. Lines are bracketed so that trailing blanks show in a
// failure, and line numbers in messages count from 1.
void expectSheet(const OddsSheet* actual, const OddsSheet& expected)
{
    SCOPED_TRACE(expected.caption);
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(actual->key, expected.key);
    EXPECT_EQ(actual->caption, expected.caption);
    EXPECT_EQ(actual->width, expected.width);
    EXPECT_EQ(actual->height, expected.height);
    // Asserted first so that the loop never indexes past the actual lines.
    ASSERT_EQ(actual->lines.size(), expected.lines.size());
    for (std::size_t k = 0; k < expected.lines.size(); ++k)
        EXPECT_EQ("[" + actual->lines[k] + "]", "[" + expected.lines[k] + "]") << "line " << k + 1;
}

// A Pick 5 or Pick 6 matrix: its caption and the odds of its three tiers, best first.
struct Matrix {
    int code;
    const char* caption;
    const char* odds[3];
};

// The lines of every game but Keno, put together from their tier texts and the blanks between them.
std::vector<OddsSheet> expectedGames()
{
    std::vector<OddsSheet> sheets;
    // Pick 3 and Pick 4 each take a blank line, three tier lines, a blank line, the ways line and
    // the rounded line, with hand-counted blanks before each odds.
    sheets.push_back({ core::Game::Pick3, "Pick 3 Odds", 3495, 1395,
        { "", " Match 3 numbers in the same order" + blanks(2) + "1000 to 1",
            " Match 3 numbers in any order" + blanks(7) + "166 to 1",
            " Match 2 out of 3 identical numbers" + blanks(2) + "333 to 1", "", blanks(5) + kWays,
            blanks(2) + kRounded } });
    sheets.push_back({ core::Game::Pick4, "Pick 4 Odds", 3495, 1410,
        { "", " Match 4 numbers in the same order" + blanks(1) + "10,000 to 1",
            " Match 4 numbers in any order" + blanks(6) + "416 to 1",
            " Match 3 out of 4 in same order" + blanks(5) + "2500 to 1", "", blanks(6) + kWays,
            blanks(2) + kRounded } });

    // The "+ PowerBall" rows are 12 characters longer, so they take 5 blanks where the others take
    // 17, and every odds starts after 1 + 28 + 5 = 34 characters.
    const struct {
        const char* tier;
        int blanks;
        const char* odds;
    } power[] = {
        { "Match 5 out of 5 + PowerBall", 5, "54,979,155 to 1" },
        { "Match 5 out of 5", 17, "1,249,525 to 1" },
        { "Match 4 out of 5 + PowerBall", 5, "274,895 to 1" },
        { "Match 4 out of 5", 17, "6,250 to 1" },
        { "Match 3 out of 5 + PowerBall", 5, "7,050 to 1" },
        { "Match 3 out of 5", 17, "160 to 1" },
        { "Match 2 out of 5 + PowerBall", 5, "556 to 1" },
        { "Match 1 out of 5 + PowerBall", 5, "120 to 1" },
        { "Match 0 out of 5 + PowerBall", 5, "84 to 1" },
    };
    // The sheet starts with one blank line, then takes the nine tiers, a blank line and the
    // rounded line.
    OddsSheet powerBall { core::Game::PowerBall, "PowerBall Odds", 3765, 2400, { "" } };
    for (const auto& tier : power)
        powerBall.lines.push_back(" " + std::string(tier.tier) + blanks(tier.blanks) + tier.odds);
    powerBall.lines.push_back("");
    powerBall.lines.push_back(blanks(4) + kRounded);
    sheets.push_back(powerBall);

    const Matrix pick5[] = {
        { core::Game::Pick526, "5/26 Odds", { "65,780 to 1", "626 to 1", "31 to 1" } },
        { core::Game::Pick530, "5/30 Odds", { "142,506 to 1", "1,140 to 1", "48 to 1" } },
        { core::Game::Pick532, "5/32 Odds", { "201,376 to 1", "1,491 to 1", "57 to 1" } },
        { core::Game::Pick534, "5/34 Odds", { "278,256 to 1", "1,919 to 1", "68 to 1" } },
        { core::Game::Pick535, "5/35 Odds", { "324,632 to 1", "2,164 to 1", "74 to 1" } },
        { core::Game::Pick536, "5/36 Odds", { "376,992 to 1", "2,432 to 1", "81 to 1" } },
        { core::Game::Pick537, "5/37 Odds", { "435,897 to 1", "2,724 to 1", "88 to 1" } },
        { core::Game::Pick538, "5/38 Odds", { "501,942 to 1", "3,042 to 1", "95 to 1" } },
        { core::Game::Pick539, "5/39 Odds", { "575,757 to 1", "3,387 to 1", "102 to 1" } },
        { core::Game::Pick540, "5/40 Odds", { "658,008 to 1", "3,760 to 1", "110 to 1" } },
        { core::Game::Pick542, "5/42 Odds", { "850,668 to 1", "4,598 to 1", "127 to 1" } },
    };
    const Matrix pick6[] = {
        { core::Game::Pick625, "6/25 Odds", { "177,100 to 1", "1,553 to 1", "69 to 1" } },
        { core::Game::Pick630, "6/30 Odds", { "593,775 to 1", "4,123 to 1", "143 to 1" } },
        { core::Game::Pick633, "6/33 Odds", { "1,107,568 to 1", "6,836 to 1", "210 to 1" } },
        { core::Game::Pick636, "6/36 Odds", { "1,947,792 to 1", "10,821 to 1", "298 to 1" } },
        { core::Game::Pick639, "6/39 Odds", { "3,262,623 to 1", "16,477 to 1", "411 to 1" } },
        { core::Game::Pick640, "6/40 Odds", { "3,838,380 to 1", "18,815 to 1", "456 to 1" } },
        { core::Game::Pick642, "6/42 Odds", { "5,245,786 to 1", "24,286 to 1", "555 to 1" } },
        { core::Game::Pick644, "6/44 Odds", { "7,059,052 to 1", "30,960 to 1", "669 to 1" } },
        { core::Game::Pick645, "6/45 Odds", { "8,145,060 to 1", "34,807 to 1", "732 to 1" } },
        { core::Game::Pick646, "6/46 Odds", { "9,366,819 to 1", "39,028 to 1", "800 to 1" } },
        { core::Game::Pick647, "6/47 Odds", { "10,737,573 to 1", "43,648 to 1", "872 to 1" } },
        { core::Game::Pick648, "6/48 Odds", { "12,271,512 to 1", "48,696 to 1", "950 to 1" } },
        { core::Game::Pick649, "6/49 Odds", { "13,983,816 to 1", "54,200 to 1", "1,032 to 1" } },
        { core::Game::Pick650, "6/50 Odds", { "15,890,700 to 1", "60,192 to 1", "1,120 to 1" } },
        { core::Game::Pick651, "6/51 Odds", { "18,009,460 to 1", "66,701 to 1", "1,212 to 1" } },
        { core::Game::Pick654, "6/54 Odds", { "25,827,165 to 1", "89,677 to 1", "1,526 to 1" } },
    };
    const auto addMatrices = [&sheets](const auto& matrices, const char* const(&tiers)[3]) {
        for (const Matrix& m : matrices) {
            // Every matrix sheet is 3480 by 1215 and has a blank line, three tier lines with 4
            // leading and 7 middle blanks, a blank line and the rounded line.
            OddsSheet sheet { m.code, m.caption, 3480, 1215, { "" } };
            for (int t = 0; t < 3; ++t)
                sheet.lines.push_back(blanks(4) + tiers[t] + blanks(7) + m.odds[t]);
            sheet.lines.push_back("");
            sheet.lines.push_back(blanks(2) + kRounded);
            sheets.push_back(sheet);
        }
    };
    const char* const pick5Tiers[3] = { "Match 5 out of 5", "Match 4 out of 5", "Match 3 out of 5" };
    const char* const pick6Tiers[3] = { "Match 6 out of 6", "Match 5 out of 6", "Match 4 out of 6" };
    addMatrices(pick5, pick5Tiers);
    addMatrices(pick6, pick6Tiers);
    return sheets;
}

TEST(OddsTable, EveryGameAndMatrixReadsAsWrittenBlanksAndAll)
{
    const std::vector<OddsSheet> expected = expectedGames();
    // 2 Pick 3/4 sheets + PowerBall + 11 Pick 5 + 16 Pick 6 = 30.
    ASSERT_EQ(expected.size(), 30u); // every code but Keno and Custom
    for (const OddsSheet& sheet : expected)
        expectSheet(oddsOfGame(sheet.key), sheet);

    // The two lines players quote.
    EXPECT_EQ(oddsOfGame(core::Game::Pick649)->lines[1], "    Match 6 out of 6       13,983,816 to 1");
    EXPECT_EQ(oddsOfGame(core::Game::Pick649)->lines.back(), "  (Odds are rounded off and based on 1 game)");
}

TEST(OddsTable, KenoHasASheetPerSpotCountFromAllMatchedToNone)
{
    const struct {
        int spots;
        int height;
        int width;
        std::vector<const char*> odds; // from all matched down to none
    } cases[] = {
        { 1, 1000, 2200, { "4 to 1", "1.3 to 1" } },
        { 2, 1200, 2300, { "16.5 to 1", "2.6 to 1", "1.8 to 1" } },
        { 3, 1400, 2200, { "72 to 1", "7.2 to 1", "2.3 to 1", "2.5 to 1" } },
        { 4, 1600, 2250, { "326 to 1", "23 to 1", "4.7 to 1", "2.3 to 1", "3.3 to 1" } },
        { 5, 1800, 2400, { "1,551 to 1", "83 to 1", "12 to 1", "3.7 to 1", "2.5 to 1", "4.4 to 1" } },
        { 6, 2000, 2400, { "7,753 to 1", "323 to 1", "35 to 1", "7.7 to 1", "3.2 to 1", "2.8 to 1", "6 to 1" } },
        { 7, 2200, 2475,
            { "40,980 to 1", "1,366 to 1", "116 to 1", "19.2 to 1", "5.7 to 1", "3.1 to 1", "3.2 to 1", "8.2 to 1" } },
        { 8, 2400, 2550,
            { "230,115 to 1", "6,232 to 1", "423 to 1", "55 to 1", "12.3 to 1", "4.7 to 1", "3.1 to 1", "3.8 to 1",
                "11.3 to 1" } },
        { 9, 2600, 2700,
            { "1,380,690 to 1", "30,682 to 1", "1,690 to 1", "175 to 1", "31 to 1", "8.8 to 1", "4.1 to 1", "3.2 to 1",
                "4.5 to 1", "15.7 to 1" } },
        { 10, 2800, 2745,
            { "8,911,711 to 1", "163,381 to 1", "7,384 to 1", "621 to 1", "87 to 1", "19.4 to 1", "6.8 to 1",
                "3.7 to 1", "3.4 to 1", "5.6 to 1", "22 to 1" } },
    };
    for (const auto& c : cases) {
        // One odds entry per matched count, from all spots down to none.
        ASSERT_EQ(c.odds.size(), static_cast<std::size_t>(c.spots + 1));
        // Only 1 spot takes the singular "Spot".
        OddsSheet sheet { c.spots, c.spots == 1 ? "Odds for 1 Spot" : "Odds for " + std::to_string(c.spots) + " Spots",
            c.width, c.height, { "" } };
        // " 0 out of 4" plus 10 blanks is 21 characters, so the odds start after 21 characters; "
        // 10 out of 10" is one longer and takes 9 blanks to do the same.
        for (int matched = c.spots; matched >= 0; --matched) {
            const std::string match = std::to_string(matched) + " out of " + std::to_string(c.spots);
            // The two-digit "10 out of 10" keeps the odds in their column with one blank less.
            sheet.lines.push_back(
                " " + match + blanks(matched == 10 ? 9 : 10) + c.odds[static_cast<std::size_t>(c.spots - matched)]);
        }
        // From 1000 for 1 spot to 2800 for 10.
        EXPECT_EQ(sheet.height, 800 + 200 * c.spots);
        expectSheet(kenoOdds(c.spots), sheet);
    }
    EXPECT_EQ(kenoOdds(4)->lines[5], " 0 out of 4          3.3 to 1");
    EXPECT_EQ(kenoOdds(10)->lines[1], " 10 out of 10         8,911,711 to 1");
}

TEST(OddsTable, NoSheetForKenoByCodeCustomOrCountsOutsideTheTable)
{
    // 0, 33 and -1 are outside the codes; Keno and Custom are codes without a sheet by code.
    for (const int code : { 0, core::Game::Keno, core::Game::Custom, 33, -1 })
        EXPECT_EQ(oddsOfGame(code), nullptr) << code;
    // Counts outside 1 to 10 have no Keno sheet.
    for (const int spots : { 0, 11, -4 })
        EXPECT_EQ(kenoOdds(spots), nullptr) << spots;
}

// The jackpot line of a lotto matrix is its number of combinations, C(N, 5) or C(N, 6): a check of the
// transcription against the game table.
TEST(OddsTable, LottoJackpotLineIsTheMatrixCombinations)
{
    int matrices = 0;
    for (const core::GameRow& game : core::gameTable()) {
        if (!core::hasMatrices(game.family))
            continue;
        ++matrices;
        SCOPED_TRACE(game.label);
        // Multiplying before dividing keeps every step exact. For 5/26: 22, 22*23/2 = 253,
        // 253*24/3 = 2024, 2024*25/4 = 12650, 12650*26/5 = 65780, matching "65,780 to 1".
        long long combinations = 1;
        for (int k = 1; k <= game.picks; ++k)
            combinations = combinations * (game.top - game.picks + k) / k;
        std::string digits;
        // The odds start at 4 + 16 + 7 = 27. Digits are kept and commas skipped until the blank
        // before "to", so "13,983,816 to 1" gives 13983816.
        for (const char c : oddsOfGame(game.code)->lines[1].substr(27)) {
            if (c >= '0' && c <= '9')
                digits += c;
            else if (c == ' ')
                break;
        }
        EXPECT_EQ(digits, std::to_string(combinations));
    }
    // 11 Pick 5 and 16 Pick 6 matrices.
    EXPECT_EQ(matrices, 27);
}

}
