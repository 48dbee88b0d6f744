/*
 * Tests the two draw functions, RandomNumber(upper) and RandomInRange(lower, upper), mostly
 * through a scripted source that hands out given values of r in [0, 1) and records reseeds. They
 * pin the rounding of r times the range width to the nearest integer, with halves going to even.
 * They also check that every range from 0 to 999 keeps its results inside, and that each draw
 * reseeds from the clock or, in lucky mode, from the lucky number. The last tests cover the
 * end-value frequencies this rounding produces and the based-on texts for each mode.
 */
#include "core/appstate.h"
#include "generators/random.h"
#include "shell/randommode.h"
#include "support/apptest.h"

#include <array>
#include <cmath>
#include <set>

using core::appState;

namespace {

using testing_support::AppTest;

class RandomNumbers : public AppTest { };

struct Draw {
    int lower; // RandomNumber when lower is 0
    int upper;
    float r;
    int expected;
};

TEST_F(RandomNumbers, RoundToTheNearestWithHalvesToEven)
{
    // The rows fit lower plus r × (upper − lower), rounded with halves to even: 10 + 0.35 × 10 =
    // 13.5 gives 14, 10 + 0.25 × 10 = 12.5 gives 12, 9 × 0.5 = 4.5 gives 4, and a zero-width range
    // gives its only value.
    const std::array<Draw, 12> draws { {
        { 0, 9, 0.0f, 0 },
        { 0, 9, 0.055f, 0 }, // 0.495
        { 0, 9, 0.0556f, 1 }, // 0.5004
        { 0, 9, 0.5f, 4 }, // 4.5 goes to the even 4
        { 0, 9, 0.99999994f, 9 }, // the largest draw below 1
        { 0, 8, 0.0625f, 0 }, // exactly 0.5
        { 0, 8, 0.1875f, 2 }, // exactly 1.5
        { 0, 8, 0.9375f, 8 }, // exactly 7.5
        // 0.35 is a little below 0.35 in single precision, yet the single-precision product is exactly 3.5.
        { 0, 10, 0.35f, 4 },
        { 10, 20, 0.35f, 14 },
        { 10, 20, 0.25f, 12 }, // 12.5
        { 5, 5, 0.75f, 5 },
    } };
    auto* random = testing_support::installScriptedRandom();
    for (const Draw& d : draws) {
        random->script({ d.r });
        const int value = d.lower == 0 ? RandomNumber(d.upper) : RandomInRange(d.lower, d.upper);
        EXPECT_EQ(value, d.expected) << d.lower << ".." << d.upper << " r=" << d.r;
    }
}

TEST_F(RandomNumbers, RangeDrawsStayInsideEveryRangeOfTheCustomGame)
{
    // The lowest and highest draws the source can give, and the half that rounds to even.
    const float largest = std::nextafter(1.0f, 0.0f);
    const std::array<float, 3> draws { 0.0f, 0.5f, largest };
    auto* random = testing_support::installScriptedRandom();
    int outside = 0;
    // Tries every pair 0 ≤ lower ≤ upper ≤ 999, 500500 pairs with three draws each, and counts
    // misses instead of asserting each one, so a failure is reported once.
    for (int lower = 0; lower <= 999; ++lower) {
        for (int upper = lower; upper <= 999; ++upper) {
            for (float r : draws) {
                random->script({ r });
                const int value = RandomInRange(lower, upper);
                if (value < lower || value > upper)
                    ++outside;
            }
        }
    }
    EXPECT_EQ(outside, 0);

    // Both ends of the widest range come up.
    random->script({ 0.0f, largest, 0.5f });
    EXPECT_EQ(RandomInRange(0, 999), 0);
    EXPECT_EQ(RandomInRange(0, 999), 999);
    EXPECT_EQ(RandomInRange(0, 999), 500); // 499.5 to the even neighbour
}

TEST_F(RandomNumbers, EveryDrawReseedsFromTheClockOrTheLuckyNumber)
{
    auto* random = testing_support::installScriptedRandom();
    random->script({ 0.1f, 0.2f, 0.3f, 0.4f });
    RandomNumber(9);
    RandomInRange(1, 6);
    // Each call reseeds once from the clock while lucky mode is off.
    EXPECT_EQ(random->clockReseeds, 2);
    EXPECT_EQ(random->reseeds, 0);

    appState().LuckyNumber = 123456.0f;
    shell::setLuckyNumberMode(true);
    RandomNumber(9);
    RandomInRange(1, 6);
    // In lucky mode each call seeds with the lucky number and the clock count stays at 2.
    EXPECT_EQ(random->clockReseeds, 2);
    EXPECT_EQ(random->seeds, (std::vector<double> { 123456.0, 123456.0 }));
}

TEST_F(RandomNumbers, EndValuesComeUpHalfAsOften)
{
    constexpr int kDraws = 180000;
    std::array<int, 10> counts {};
    // This test installs no scripted source, so these draws are not scripted.
    for (int i = 0; i < kDraws; ++i)
        ++counts[static_cast<std::size_t>(RandomNumber(9))];
    // 1 to 8 have 1/9 each, 0 and 9 have 1/18 each; 5% is many standard deviations wide.
    for (int digit = 0; digit <= 9; ++digit) {
        // Rounding 9r gives each end only half a step: 0 comes from r below about 0.0556 and 9
        // from r above about 0.944. That gives 1/18 for each end and 1/9 for each middle digit,
        // 10000 and 20000 of 180000 draws.
        const double expected = (digit == 0 || digit == 9) ? kDraws / 18.0 : kDraws / 9.0;
        EXPECT_NEAR(counts[static_cast<std::size_t>(digit)], expected, expected * 0.05) << "digit " << digit;
    }

    std::array<int, 4> range {};
    for (int i = 0; i < kDraws; ++i)
        ++range[static_cast<std::size_t>(RandomInRange(3, 6) - 3)];
    // For 3 to 6 the width is 3, so 3 and 6 get 1/6 each and 4 and 5 get 1/3 each; of these, only
    // 3, 4 and 6 are checked.
    EXPECT_NEAR(range[0], kDraws / 6.0, kDraws / 6.0 * 0.05);
    EXPECT_NEAR(range[1], kDraws / 3.0, kDraws / 3.0 * 0.05);
    EXPECT_NEAR(range[3], kDraws / 6.0, kDraws / 6.0 * 0.05);
}

TEST_F(RandomNumbers, EqualLuckyReseedsStillDrawDifferentValues)
{
    appState().LuckyNumber = 7.0f;
    shell::setLuckyNumberMode(true);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(RandomNumber(80));
    // Every draw reseeds with 7, yet 100 draws from 0 to 80 give more than 40 different values, so
    // an equal seed does not replay the same value.
    EXPECT_GT(seen.size(), 40u);
}

TEST_F(RandomNumbers, SingleAndMultipleTextsSayWhatTheyAreBasedOn)
{
    EXPECT_EQ(generators::singleBasedText(), "The above is a random computer pick");
    EXPECT_EQ(generators::multipleBasedLine(), "on random computer picks");
    appState().LuckyNumber = 1.5f;
    shell::setLuckyNumberMode(true);
    // The lucky number appears as written, 1.5 with no trailing zeros, in both texts.
    EXPECT_EQ(generators::singleBasedText(), "The above is a random computer pick based on the number 1.5");
    EXPECT_EQ(generators::multipleBasedLine(), "on the number 1.5");
}

}
