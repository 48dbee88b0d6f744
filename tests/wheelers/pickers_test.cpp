#include "support/apptest.h"

#include "core/appstate.h"
#include "shell/randommode.h"
#include "wheelers/pickers.h"

#include <array>
#include <functional>
#include <map>
#include <numeric>
#include <vector>

using core::appState;

namespace {

class Pickers : public testing_support::AppTest { };

std::vector<int> numbersFrom(int first, int count)
{
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

// The shares of a rounded picker's boxes none of which holds the top of the range: `end` for the first and the
// last box, twice that for each box between them.
std::vector<double> endsHalf(int boxes, double end)
{
    std::vector<double> shares(static_cast<std::size_t>(boxes), 2 * end);
    shares.front() = end;
    shares.back() = end;
    return shares;
}

// Shares of each box over many draws with the seeded source, against the weights the rounding gives: the
// boxes at the ends of a rounded position draw, and the values 0 and N, half as often as the others.
TEST_F(Pickers, DrawEachMemberWithItsWeight)
{
    const struct {
        const char* pool;
        std::function<void()> fill;
        std::function<int()> draw;
        std::vector<int> members; // the pool, box by box
        std::vector<double> shares;
    } cases[] = {
        { "Pick 3, 1 to 6",
            [] {
                for (std::int16_t k = 0; k < 6; ++k)
                    appState().Pick3WheelNumbers[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k + 1);
            },
            [] { return wheelers::DrawPick3WheelNumber(9); }, { 1, 2, 3, 4, 5, 6 },
            { 1.0 / 10, 1.0 / 5, 1.0 / 5, 1.0 / 5, 1.0 / 5, 1.0 / 10 } },
        { "Pick 4, 0 1 2 3 4 9",
            [] {
                const std::array<std::int16_t, 6> digits { 0, 1, 2, 3, 4, 9 };
                for (std::size_t k = 0; k < 6; ++k)
                    appState().Pick4WheelNumbers[k] = digits[k];
            },
            [] { return wheelers::DrawPick4WheelNumber(9); }, { 0, 1, 2, 3, 4, 9 },
            { 1.0 / 18, 2.0 / 9, 2.0 / 9, 2.0 / 9, 2.0 / 9, 1.0 / 18 } },
        { "Pick 5 (5/26), 1 to 15",
            [] {
                std::iota(appState().Pick5WheelNumbers.begin(), appState().Pick5WheelNumbers.end(), std::int16_t { 1 });
            },
            [] { return wheelers::DrawPick5WheelNumber(26); }, numbersFrom(1, 15), endsHalf(15, 1.0 / 28) },
        { "Pick 6 (6/25), 1 to 18",
            [] {
                std::iota(appState().Pick6WheelNumbers.begin(), appState().Pick6WheelNumbers.begin() + 18,
                    std::int16_t { 1 });
            },
            [] { return wheelers::DrawPick6WheelNumber(25); }, numbersFrom(1, 18), endsHalf(18, 1.0 / 34) },
        // 45 in box 8 is the top of the range: half the weight, like the two end boxes.
        { "PowerBall numbers, 45 in box 8",
            [] {
                std::iota(appState().PowerWheelNumbers.begin(), appState().PowerWheelNumbers.end(), std::int16_t { 1 });
                appState().PowerWheelNumbers[7] = 45;
            },
            [] { return wheelers::DrawPowerWheelNumber(45); }, { 1, 2, 3, 4, 5, 6, 7, 45, 9, 10, 11, 12, 13, 14, 15 },
            { 1.0 / 27, 2.0 / 27, 2.0 / 27, 2.0 / 27, 2.0 / 27, 2.0 / 27, 2.0 / 27, 1.0 / 27, 2.0 / 27, 2.0 / 27,
                2.0 / 27, 2.0 / 27, 2.0 / 27, 2.0 / 27, 1.0 / 27 } },
        { "PowerBall balls 45 01 02",
            [] {
                appState().PowerBallWheelNumbers = { 45, 1, 2 };
            },
            [] { return wheelers::DrawPowerBallWheelNumber(45); }, { 45, 1, 2 }, { 1.0 / 7, 4.0 / 7, 2.0 / 7 } },
        { "PowerBall balls 01 45 02",
            [] {
                appState().PowerBallWheelNumbers = { 1, 45, 2 };
            },
            [] { return wheelers::DrawPowerBallWheelNumber(45); }, { 1, 45, 2 }, { 1.0 / 3, 1.0 / 3, 1.0 / 3 } },
        { "Keno, twelve numbers with 80",
            [] {
                appState().KenoPickerCount = 12;
                for (std::int16_t k = 1; k <= 12; ++k)
                    appState().KenoWheelNumbers[static_cast<std::size_t>(k)] = k == 12 ? 80 : k * 5;
            },
            [] { return wheelers::DrawKenoWheelNumber(80); }, { 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 80 },
            { 2.0 / 23, 2.0 / 23, 2.0 / 23, 2.0 / 23, 2.0 / 23, 2.0 / 23, 2.0 / 23, 2.0 / 23, 2.0 / 23, 2.0 / 23,
                2.0 / 23, 1.0 / 23 } },
    };
    // Enough draws for a share to come within 0.015 of its weight; the picker's misses make each draw dear.
    constexpr int kDraws = 8000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pool);
        core::resetAppState();
        c.fill();
        std::map<int, int> counts;
        for (int i = 0; i < kDraws; ++i)
            ++counts[c.draw()];
        int seen = 0;
        for (std::size_t k = 0; k < c.members.size(); ++k) {
            SCOPED_TRACE(c.members[k]);
            seen += counts[c.members[k]];
            EXPECT_NEAR(counts[c.members[k]] / static_cast<double>(kDraws), c.shares[k], 0.015);
        }
        EXPECT_EQ(seen, kDraws); // nothing but pool members
    }
}

TEST_F(Pickers, ReseedFromTheClockEvenInLuckyNumberMode)
{
    auto* random = testing_support::installScriptedRandom();
    appState().LuckyNumber = 7.0f;
    shell::setLuckyNumberMode(true);
    appState().Pick3WheelNumbers = { 1, 2, 3, 4, 5, 6 };
    // Position 0.75 * 5 = 3.75, to 4: box 5 holds 5; value 0.5 * 9 = 4.5, to the even 4: a miss. Then position
    // 0.4 * 5 = 2 (box 3, holding 3) and value 0.3 * 9 = 2.7, to 3: a hit.
    random->script({ 0.75f, 0.5f, 0.4f, 0.3f });
    EXPECT_EQ(wheelers::DrawPick3WheelNumber(9), 3);
    EXPECT_EQ(random->clockReseeds, 2);
    EXPECT_EQ(random->reseeds, 0);
}

// A source that hands out 1 (or something past it) must not point the uniform draw one past the pool.
TEST_F(Pickers, UniformDrawNeverPointsPastThePool)
{
    auto* random = testing_support::installScriptedRandom();
    appState().CustomPickerCount = 15;
    appState().CustomWheelNumbers.fill(0);
    appState().CustomWheelNumbers[15] = 99;
    appState().CustomWheelNumbers[16] = 50; // beyond the pool size: never drawn
    random->script({ 1.0f, 1.0f });
    EXPECT_EQ(wheelers::DrawCustomWheelNumber(99), 99);

    appState().CustomExtraWheelNumbers = { 0, 4, 5, 6 };
    random->script({ 0.0f, 4.0f / 99, 0.999999f, 6.0f / 99 });
    EXPECT_EQ(wheelers::DrawCustomExtraWheelNumber(99), 4);
    EXPECT_EQ(wheelers::DrawCustomExtraWheelNumber(99), 6);
}

// A pool without any number the picker can hit (only possible before the checks) answers at once.
TEST_F(Pickers, APoolWithNothingToHitDoesNotSpin)
{
    auto* random = testing_support::installScriptedRandom();
    EXPECT_EQ(wheelers::DrawPick4WheelNumber(9), 0); // every box empty
    appState().Pick5WheelNumbers.fill(42);
    EXPECT_EQ(wheelers::DrawPick5WheelNumber(39), 0); // all above the range
    EXPECT_EQ(random->clockReseeds, 0);
}

}
