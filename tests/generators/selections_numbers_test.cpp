/*
 * Checks drawSelection and selectionsText for the matrix games, PowerBall and Keno. Long runs of
 * unscripted draws show that numbers stay in range, hold the constants, ascend strictly and cover
 * every number. Scripted draws pin the exact text, including redrawn zeros and repeats and the
 * PowerBall and Keno layouts.
 */
#include "core/appstate.h"
#include "core/gametable.h"
#include "generators/selections.h"
#include "platform/format.h"
#include "shell/randommode.h"
#include "support/apptest.h"

#include <algorithm>
#include <set>
#include <sstream>

using core::appState;
using core::gameByCode;
using core::GameRow;
using core::matrixConstants;

namespace {

using generators::drawSelection;
using generators::selectionsText;

std::string dateLine() { return "06/14/96     " + platform::timeText(QDateTime(QDate(1996, 6, 14), QTime(13, 5, 9))); }

// Splits with getline, so a final line feed adds no empty last entry, and Keno text, which has no
// final line feed, splits into the same count.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class NumberSelections : public testing_support::AppTest { };

// One game per row. picks is the size of a selection and top is its highest number. constants is
// the stored string of two-digit numbers, so "0512" means 5 and 12, and mustHold lists those
// numbers.
struct Matrix {
    int code;
    int picks;
    int top;
    const char* constants;
    std::vector<int> mustHold;
};

TEST_F(NumberSelections, HoldTheConstantsWithoutRepeatsSortedAndInRange)
{
    const Matrix matrices[] = {
        { core::Game::Pick530, 5, 30, "", {} },
        { 13, 6, 49, "0512", { 5, 12 } }, // 6/49
        { core::Game::Pick625, 6, 25, "010203040506", { 1, 2, 3, 4, 5, 6 } }, // every position a constant
        { core::Game::Pick542, 5, 42, "42", { 42 } },
    };
    for (const Matrix& m : matrices) {
        SCOPED_TRACE(m.code);
        const GameRow& row = *gameByCode(m.code);
        matrixConstants(row) = m.constants;
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            const std::vector<int> numbers = drawSelection(row).numbers;
            ASSERT_EQ(numbers.size(), static_cast<std::size_t>(m.picks));
            // adjacent_find with greater_equal stops at the first pair whose left number is not
            // below the right one. Reaching the end therefore means strictly ascending, which also
            // rules out repeats.
            EXPECT_TRUE(std::adjacent_find(numbers.begin(), numbers.end(), std::greater_equal<int>()) == numbers.end())
                << "not strictly ascending";
            EXPECT_GE(numbers.front(), 1);
            EXPECT_LE(numbers.back(), m.top);
            for (int constant : m.mustHold)
                EXPECT_TRUE(std::binary_search(numbers.begin(), numbers.end(), constant)) << constant;
            seen.insert(numbers.begin(), numbers.end());
        }
        // When every position is a constant, as in the Pick625 row, no draw varies, so the
        // coverage check is skipped.
        if (m.mustHold.size() < static_cast<std::size_t>(m.picks)) {
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(m.top)); // the top number comes up too
        }
    }
}

TEST_F(NumberSelections, Pick5TextRedrawsZeroAndRepeatsAndSortsTheLine)
{
    auto* random = testing_support::installScriptedRandom();
    appState().GameChoice = core::Game::Pick530;
    // 30r: 0 (again), 15, 15 (again), 3, 30, 6, 21.
    random->script({ 0.0f, 0.5f, 0.5f, 0.1f, 0.99f, 0.2f, 0.7f });
    // The 0 and the second 15 are rejected, leaving 15, 3, 30, 6, 21, which are printed sorted and
    // padded to two digits.
    const std::string expected = "Tarvix Plenar!\n" + dateLine()
        + "\n"
          "Constants: Off\n"
          "1 selections\n"
          "\n"
          "5/30\n"
          "\n"
          "All of the below are based\n"
          "on random computer picks\n"
          "\n"
          "03 - 06 - 15 - 21 - 30\n";
    EXPECT_EQ(selectionsText(*gameByCode(core::Game::Pick530), 1), expected);
    EXPECT_EQ(random->clockReseeds, 7); // every redraw reseeds
}

TEST_F(NumberSelections, PowerBallIsDrawnApartAndMayRepeatAMainNumber)
{
    auto* random = testing_support::installScriptedRandom();
    // 45r: 40, 10, 44, 20, 30 for the five, then 0 (again) and 10 for the ball.
    random->script({ 0.8889f, 0.2223f, 0.9778f, 0.4445f, 0.6667f, 0.0f, 0.2223f });
    const std::string text = selectionsText(*gameByCode(core::Game::PowerBall), 1);
    EXPECT_EQ(linesOf(text).at(5), "PowerBall");
    // find locates the blank line before the only selection line, and + 2 skips its two line
    // feeds. The ball 10 repeats a main number and sits in parentheses after five spaces.
    EXPECT_EQ(text.substr(text.find("\n\n10 - ") + 2), "10 - 20 - 30 - 40 - 44     (10)\n");
}

TEST_F(NumberSelections, AConstantPowerBallAloneTurnsConstantsOn)
{
    appState().PowerBallConstant = "07";
    std::set<int> mains;
    for (int i = 0; i < 200; ++i) {
        const generators::Selection selection = drawSelection(*gameByCode(core::Game::PowerBall));
        EXPECT_EQ(selection.ball, 7);
        ASSERT_EQ(selection.numbers.size(), 5u);
        EXPECT_TRUE(std::is_sorted(selection.numbers.begin(), selection.numbers.end()));
        mains.insert(selection.numbers.begin(), selection.numbers.end());
    }
    // Only the ball is constant. It is 7 on every draw, yet the mains still vary, with more than
    // 40 distinct numbers over 200 draws.
    EXPECT_GT(mains.size(), 40u);
    EXPECT_EQ(linesOf(selectionsText(*gameByCode(core::Game::PowerBall), 0)).at(2), "Constants: On");
}

TEST_F(NumberSelections, KenoTextLayoutByteForByte)
{
    auto* random = testing_support::installScriptedRandom();
    appState().KenoConstants = "12";
    // 80r, first selection: 40, 1, 20, 79, 80; second: 12 (the constant, again), 8, 0 (again), 24, 48, 36, 56.
    random->script({ 0.5f, 0.0125f, 0.25f, 0.99f, 0.9999f, 0.15f, 0.1f, 0.0f, 0.3f, 0.6f, 0.45f, 0.7f });
    // With 12 constant, the first selection draws only five numbers. In the second, the draw of 12
    // is rejected as already held, and so is the 0. Each Keno number is followed by two spaces,
    // and the last line has no line feed.
    const std::string expected = "Tarvix Plenar!\n" + dateLine()
        + "\n"
          "Constants: On\n"
          "2 selections (6 spots)\n"
          "\n"
          "Keno\n"
          "\n"
          "All of the below are based\n"
          "on random computer picks\n"
          "\n"
          "01  12  20  40  79  80  \n"
          "08  12  24  36  48  56  ";
    EXPECT_EQ(selectionsText(*gameByCode(core::Game::Keno), 2, 6), expected);
}

TEST_F(NumberSelections, KenoUsesOnlyAsManyConstantsAsSpots)
{
    appState().KenoConstants = "010203040506";
    // Six constants with four spots means only the first four are used, and since they fill the
    // line, no draw ever varies it.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(drawSelection(*gameByCode(core::Game::Keno), 4).numbers, (std::vector<int> { 1, 2, 3, 4 }));
}

TEST_F(NumberSelections, LuckyNumberModeStillGivesFortyDifferentSelections)
{
    appState().LuckyNumber = 7.0f;
    shell::setLuckyNumberMode(true);
    for (const int code : { core::Game::Pick654, core::Game::Keno, core::Game::PowerBall }) {
        SCOPED_TRACE(code);
        const std::vector<std::string> lines = linesOf(selectionsText(*gameByCode(code), 40, 10));
        ASSERT_EQ(lines.size(), 50u);
        EXPECT_EQ(lines[8], "on the number 7");
        const std::set<std::string> distinct(lines.begin() + 10, lines.end());
        EXPECT_GT(distinct.size(), 30u);
    }
}

}
