/*
 * Checks how the constants typed into the Custom game are read back as numbers. positionConstant
 * cuts a position's value from the two-digit or three-digit class text, and a filled one-digit box
 * takes that position first. extraConstant prefers the two-digit extra text over the three-digit
 * one. Any non-empty extra text turns constants on.
 */
#include "core/appstate.h"
#include "custom/customconstants.h"
#include "support/apptest.h"

#include <optional>

using core::appState;
using custom::anyConstant;
using custom::extraConstant;
using custom::positionConstant;

namespace {

class CustomConstants : public testing_support::AppTest { };

TEST_F(CustomConstants, PositionsCutFromTheirClassText)
{
    auto& state = appState();
    // Two-character pieces: "07" gives position 1 the value 7, and "12" gives position 2 the value
    // 12. Position 3 has no piece, so it has no constant.
    state.Custom2Constant = "0712"; // typed as 07-12 with the rest left empty
    EXPECT_EQ(positionConstant(state, 1), 7);
    EXPECT_EQ(positionConstant(state, 2), 12);
    EXPECT_EQ(positionConstant(state, 3), std::nullopt);
    EXPECT_EQ(positionConstant(state, 11), std::nullopt);

    // Clearing the two-digit text leaves only the three-digit class to be read.
    state.Custom2Constant.clear();
    // Three-character pieces: "007" is 7, and the two characters left over, "12", still make
    // position 2 worth 12.
    state.Custom3Constant = "00712"; // a short last piece still counts
    EXPECT_EQ(positionConstant(state, 1), 7);
    EXPECT_EQ(positionConstant(state, 2), 12);
}

TEST_F(CustomConstants, OneDigitClassWinsAndTheExtraFollowsTheSameOrder)
{
    auto& state = appState();
    // The boxes count from 0, so index 1 is position 2.
    state.Custom1Constant[1] = "5";
    state.Custom2Constant = "0708";
    EXPECT_EQ(positionConstant(state, 1), 7); // box 1 empty: the two-digit piece
    EXPECT_EQ(positionConstant(state, 2), 5);

    EXPECT_EQ(extraConstant(state), std::nullopt);
    state.Custom3ExtraConstant = "007";
    EXPECT_EQ(extraConstant(state), 7);
    state.Custom2ExtraConstant = "12";
    EXPECT_EQ(extraConstant(state), 12);
}

TEST_F(CustomConstants, AnExtraAloneTurnsConstantsOn)
{
    auto& state = appState();
    EXPECT_FALSE(anyConstant(state));
    // "0" is non-empty text, so it counts even though its value is zero.
    state.Custom1ExtraConstant = "0";
    EXPECT_TRUE(anyConstant(state));
    EXPECT_EQ(extraConstant(state), 0);
}

}
