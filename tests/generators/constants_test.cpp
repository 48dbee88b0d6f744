/*
 * Runs storeConstants over a table of typed box contents for several games and checks each
 * outcome's kind, message and focused box. The rows pin the order of the checks: the Pick games
 * reject repeats before the range, Keno rejects the range before repeats, and PowerBall checks the
 * ball, then the five main numbers, then repeats among them. State is reset before every row, and
 * the game's stored boxes are read through constantsBoxes before and after the call. A row passes
 * only if a Stored outcome writes exactly what was typed and any other outcome leaves storage
 * untouched.
 */
#include "core/appstate.h"
#include "core/gametable.h"
#include "generators/constants.h"
#include "support/apptest.h"

#include <string>
#include <vector>

using core::gameByCode;
using core::GameRow;
using core::resetAppState;

namespace {

using generators::ConstantsOutcome;
using Kind = ConstantsOutcome::Kind;

// Expected text when a main number repeats in any game but PowerBall.
const char* const kRepeat = "A number has been entered more than once. No duplicate numbers are allowed.";
// PowerBall's repeat text adds that the ball may equal one of the five, which the "0311","03" row
// relies on.
const char* const kPowerRepeat = "A number has been entered more than once. No duplicate numbers are allowed (the "
                                 "PowerBall however can repeat one of the first five).";
const char* const kBallRange = "The PowerBall number you've entered is outside the number range of this game. It must "
                               "be between 1 and 45.";
// Builds the out-of-range message for a game's top number, so range(49) ends with "between 1 and
// 49.".
std::string range(int top)
{
    return "You've entered a number outside the number range of this game. It must be between 1 and "
        + std::to_string(top) + ".";
}

// One row of the table: typed holds one box for the Pick games and Keno, and two for PowerBall,
// the main numbers then the ball.
struct Check {
    int code;
    std::vector<std::string> typed; // the digits of each box
    Kind kind;
    std::string message;
    // Index of the box the outcome should point focus at: 1 in the rows where the PowerBall ball
    // fails, 0 in every other row, Stored ones included.
    int focus;
};

class NumberConstants : public testing_support::AppTest {
protected:
    // What is stored for the game: its text, or for PowerBall the main text and the ball.
    static std::vector<std::string> stored(const GameRow& game) { return generators::constantsBoxes(game); }
};

TEST_F(NumberConstants, ChecksInTheirOrderAndStoresOnlyWhatPasses)
{
    // Conflicting rows show the order: "056005" holds both 60 and a repeated 05 and gets the
    // repeat text, while Keno's "810505" holds both 81 and a repeat and gets the range text; "00"
    // reads as 0, below 1.
    const Check checks[] = {
        // Pick 6 6/49 and Pick 5 5/26 and 5/30: repeats before the range.
        { core::Game::Pick649, { "0512" }, Kind::Stored, "", 0 },
        { core::Game::Pick649, { "0560" }, Kind::Rejected, range(49), 0 },
        { core::Game::Pick649, { "0505" }, Kind::Rejected, kRepeat, 0 },
        { core::Game::Pick649, { "056005" }, Kind::Rejected, kRepeat, 0 },
        { core::Game::Pick649, { "055" }, Kind::Rejected, kRepeat, 0 }, // "05" then "5_": the same number twice
        { core::Game::Pick649, { "00" }, Kind::Rejected, range(49), 0 },
        { core::Game::Pick649, { "" }, Kind::NothingEntered, generators::kNothingEntered, 0 },
        { core::Game::Pick526, { "512" }, Kind::Rejected, range(26), 0 }, // "5_-12" reads as 51 and 2
        { core::Game::Pick526, { "0512" }, Kind::Stored, "", 0 },
        { core::Game::Pick530, { "3031" }, Kind::Rejected, range(30), 0 },
        { core::Game::Pick625, { "010203040506" }, Kind::Stored, "", 0 },
        // Keno: the range before repeats.
        { core::Game::Keno, { "01020304050607080980" }, Kind::Stored, "", 0 },
        { core::Game::Keno, { "0581" }, Kind::Rejected, range(80), 0 },
        { core::Game::Keno, { "810505" }, Kind::Rejected, range(80), 0 },
        { core::Game::Keno, { "0505" }, Kind::Rejected, kRepeat, 0 },
        { core::Game::Keno, { "" }, Kind::NothingEntered, generators::kNothingEntered, 0 },
        // PowerBall: the ball first, then the five, then repeats among the five.
        { core::Game::PowerBall, { "0346", "46" }, Kind::Rejected, kBallRange, 1 },
        { core::Game::PowerBall, { "0346", "" }, Kind::Rejected, range(45), 0 },
        { core::Game::PowerBall, { "0303", "" }, Kind::Rejected, kPowerRepeat, 0 },
        { core::Game::PowerBall, { "03", "00" }, Kind::Rejected, kBallRange, 1 },
        { core::Game::PowerBall, { "", "" }, Kind::NothingEntered, generators::kNothingEntered, 0 },
        { core::Game::PowerBall, { "0311", "03" }, Kind::Stored, "", 0 },
        { core::Game::PowerBall, { "", "7" }, Kind::Stored, "", 0 },
    };
    for (const Check& c : checks) {
        // Labels every failure with the game code and the first box, since the loop gives no row
        // number of its own.
        SCOPED_TRACE(::testing::Message() << c.code << " " << c.typed.front());
        // Each row starts from a fresh state, so a Stored row cannot change the before snapshot of
        // the next row.
        resetAppState();
        const GameRow& game = *gameByCode(c.code);
        // Taken before the call so that rejected rows can be checked for leaving storage as it
        // was.
        const std::vector<std::string> before = stored(game);
        const ConstantsOutcome outcome = generators::storeConstants(game, c.typed);
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.focusBox, c.focus);
        if (c.kind == Kind::Stored) {
            // A stored result must equal the typed boxes verbatim, including an empty main box
            // beside a ball, as in the "","7" row.
            std::vector<std::string> expected = c.typed;
            EXPECT_EQ(stored(game), expected);
        } else {
            EXPECT_EQ(stored(game), before);
        }
    }
}

}
