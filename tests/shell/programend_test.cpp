/*
 * Checks that shell::shrinkingSizes lists a size falling by a fixed step, starting with the size
 * itself and stopping before it would go below zero.
 */
#include "shell/programend.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ProgramEnd, FarewellShrinksInStepsDownToTheLastSizeNotBelowZero)
{
    const auto heights = shell::shrinkingSizes(2070, 25);
    // 2070 falls by 25 eighty-two times to reach 20, so there are 83 sizes; one more step would
    // give -5.
    ASSERT_EQ(heights.size(), 83u);
    EXPECT_EQ(heights.front(), 2070);
    EXPECT_EQ(heights[1], 2045);
    EXPECT_EQ(heights.back(), 20);

    const auto widths = shell::shrinkingSizes(3585, 50);
    ASSERT_EQ(widths.size(), 72u);
    EXPECT_EQ(widths.back(), 35);

    EXPECT_EQ(shell::shrinkingSizes(50, 25), (std::vector { 50, 25, 0 }));
    EXPECT_EQ(shell::shrinkingSizes(0, 25), std::vector { 0 });
}

}
