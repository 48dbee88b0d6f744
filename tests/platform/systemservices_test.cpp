/*
 * Checks that MixingRandomSource draws stay in [0,1), stay distinct when the source is reseeded
 * before every draw with the same value or from the clock within one tick, and spread evenly over
 * ten buckets.
 */
#include "platform/systemservices.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(MixingRandomSource, EqualReseedsStillGiveFreshDraws)
{
    platform::MixingRandomSource source;
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) {
        source.reseed(7.0);
        const float r = source.next();
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 1.0f);
        seen.insert(r);
    }
    // Up to ten repeats among 200 draws are allowed, so a chance float collision does not fail the
    // test.
    EXPECT_GT(seen.size(), 190u);
}

TEST(MixingRandomSource, ClockReseedsWithinOneTickStillDiffer)
{
    platform::MixingRandomSource source;
    std::set<float> seen;
    for (int i = 0; i < 100; ++i) {
        source.reseedFromClock();
        seen.insert(source.next());
    }
    EXPECT_GT(seen.size(), 95u);
}

TEST(MixingRandomSource, DrawsAreRoughlyUniform)
{
    platform::MixingRandomSource source;
    int buckets[10] = {};
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        source.reseed(42.0);
        ++buckets[static_cast<int>(source.next() * 10)];
    }
    for (int count : buckets)
        EXPECT_NEAR(count, draws / 10.0, draws / 100.0);
}

}
