/*
 * Tests the lotto wheeler over several matrices of the Pick 5, Pick 6 and PowerBall families:
 * headers, the check passes, forty drawn lines, one PowerBall selection under a scripted random
 * source, and the pools kept for each family. The input helper first sets GameChoice in the app
 * state. It then takes a template from lottoWheelFor for the game's family, which carries the
 * family, the top number and the count of positions. Constants, boxes and balls are filled in from
 * each case, and drawing tests check the input and store the pool before formatting or drawing.
 */
#include "poolboxes.h"
#include "support/apptest.h"

#include "core/appstate.h"
#include "wheelers/lottowheel.h"
#include "wheelers/pools.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <set>

using core::appState;
using core::Family;
using wheelers::LottoWheelInput;

namespace {

// The range message is the one text shared by the main numbers and the balls.
const std::string kRange = "You've entered a number that is outside the range of this game.";

class LottoWheel : public testing_support::AppTest {
protected:
    static LottoWheelInput input(int code, std::vector<std::string> boxes, const std::vector<int>& checked = {},
        std::vector<std::string> balls = {}, int checkedBall = -1)
    {
        // The game choice is written to the app state before the template is built, and the rest
        // of the test runs with that game chosen.
        appState().GameChoice = static_cast<std::int16_t>(code);
        LottoWheelInput in = wheelers::lottoWheelFor(core::gameByCode(code)->family);
        // There is one constant flag per box, all off unless listed in checked; a checkedBall of
        // -1 leaves every ball flag off.
        in.constants.assign(boxes.size(), false);
        for (const int k : checked)
            in.constants[static_cast<std::size_t>(k)] = true;
        in.boxes = std::move(boxes);
        in.ballConstants.assign(balls.size(), false);
        if (checkedBall >= 0)
            in.ballConstants[static_cast<std::size_t>(checkedBall)] = true;
        in.balls = std::move(balls);
        return in;
    }
    static std::vector<std::string> run(int count, int first, int step = 1)
    {
        return wheeler_tests::poolBoxes(count, first, step);
    }
};

TEST_F(LottoWheel, HeadersLineByLine)
{
    const std::string time = platform::timeText(fakes.clock->when);
    std::vector<std::string> boxes = run(15, 1);
    // Setting box 14 to 39 gives a pool of 01 to 14 plus 39, the top number of 5/39.
    boxes[14] = "39";
    // Fifteen numbers print eight and then seven to a line; eighteen print nine and nine.
    EXPECT_EQ(wheelers::lottoWheelHeader(input(core::Game::Pick539, boxes)),
        "Tarvix Plenar!\n5/39 Wheeler\n06/14/96     " + time
            + "\nConstants: Off\n\nNumbers Wheeled:\n01 02 03 04 05 06 07 08 \n09 10 11 12 13 14 39 \n\n"
              "40 Selections\n\n");
    // The constant at box 4 alone turns the constants on.
    EXPECT_EQ(wheelers::lottoWheelHeader(input(core::Game::Pick649, run(18, 2), { 4 })),
        "Tarvix Plenar!\n6/49 Wheeler\n06/14/96     " + time
            + "\nConstants: On\n\nNumbers Wheeled:\n02 03 04 05 06 07 08 09 10 \n11 12 13 14 15 16 17 18 19 \n\n"
              "40 Selections\n\n");
    // A constant ball alone turns the constants on.
    EXPECT_EQ(wheelers::lottoWheelHeader(input(core::Game::PowerBall, run(15, 31), {}, { "07", "45", "1" }, 1)),
        "Tarvix Plenar!\nPowerBall Wheeler\n06/14/96     " + time
            + "\nConstants: On\n\nNumbers Wheeled:\n31 32 33 34 35 36 37 38 \n39 40 41 42 43 44 45 \n"
              "(07)    (45)    (01)    \n\n40 Selections\n\n");
}

// Forty lines per matrix: different, each of different numbers in ascending order from the pool, with the
// constants in every line; PowerBall's ball from the ball pool, and the constant ball in every line.
TEST_F(LottoWheel, FortyDifferentAscendingLinesFromThePoolWithTheConstants)
{
    // The expected constants are the box values at the checked indices. For example, run(18, 3, 2)
    // gives 3, 5, up to 37, so boxes 0, 7 and 17 hold 3, 17 and 37.
    const struct {
        const char* what;
        LottoWheelInput in;
        std::vector<int> constants;
        std::optional<int> ball;
    } cases[] = {
        { "6/49, 18 numbers, 3 constants", input(core::Game::Pick649, run(18, 3, 2), { 0, 7, 17 }), { 3, 17, 37 }, {} },
        { "6/25 with its top number", input(core::Game::Pick625, run(18, 8), { 17 }), { 25 }, {} },
        { "6/54, constants out of order", input(core::Game::Pick654, run(18, 20, 2), { 16, 2 }), { 24, 52 }, {} },
        { "5/26 with its top number", input(core::Game::Pick526, run(15, 12), { 0, 14 }), { 12, 26 }, {} },
        { "5/42, no constants", input(core::Game::Pick542, run(15, 2, 2)), {}, {} },
        { "PowerBall, two constants and a ball",
            input(core::Game::PowerBall, run(15, 1, 3), { 1, 3 }, { "45", "01", "12" }, 2), { 4, 10 }, 12 },
        { "PowerBall, the ball only", input(core::Game::PowerBall, run(15, 20), {}, { "03", "45", "08" }, 0), {}, 3 },
        { "PowerBall, no constants", input(core::Game::PowerBall, run(15, 31), {}, { "03", "44", "07" }), {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LottoWheelInput& in = c.in;
        ASSERT_EQ(wheelers::checkLottoWheel(in), std::nullopt);
        wheelers::storeLottoPool(in);
        const std::string header = wheelers::lottoWheelHeader(in);
        // The header reports On when any main constant or the ball constant is set.
        EXPECT_NE(
            header.find(c.constants.empty() && !c.ball ? "Constants: Off\n" : "Constants: On\n"), std::string::npos);

        QStringList lines = QString::fromStdString(wheelers::lottoWheelLines(in)).split(QLatin1Char('\n'));
        // takeLast removes the empty rest that splitting on the final line feed leaves.
        ASSERT_EQ(lines.takeLast(), QString()) << "the last line ends with its line feed";
        ASSERT_EQ(lines.size(), 40);
        EXPECT_EQ(std::set<QString>(lines.begin(), lines.end()).size(), 40u);

        std::set<int> pool;
        for (const std::string& box : in.boxes)
            pool.insert(wheelers::boxNumber(box));
        std::set<int> balls;
        for (const std::string& box : in.balls)
            balls.insert(wheelers::boxNumber(box));
        // Non-PowerBall lines are the positions' two-digit numbers joined by " - ". PowerBall
        // lines add five blanks and the ball in brackets, which is the third capture.
        const QRegularExpression shape(in.family == Family::PowerBall
                ? QStringLiteral(R"(^(\d\d)( - \d\d){4}     \((\d\d)\)$)")
                : QStringLiteral(R"(^(\d\d)( - \d\d){%1}$)").arg(in.positions - 1));
        for (const QString& line : lines) {
            SCOPED_TRACE(line.toStdString());
            const QRegularExpressionMatch match = shape.match(line);
            ASSERT_TRUE(match.hasMatch());
            std::vector<int> numbers;
            // Each number and its separator take five characters, less the separator after the
            // last, so the numbers span 5 * positions - 3 characters: 22 for five positions.
            for (const QString& part : line.left(in.positions * 5 - 3).split(QStringLiteral(" - ")))
                numbers.push_back(part.toInt());
            EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
            EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size());
            for (const int number : numbers)
                EXPECT_TRUE(pool.count(number)) << number;
            for (const int constant : c.constants)
                EXPECT_TRUE(std::count(numbers.begin(), numbers.end(), constant)) << constant;
            if (in.family == Family::PowerBall) {
                const int ball = match.captured(3).toInt();
                EXPECT_TRUE(balls.count(ball)) << ball;
                // When a ball is constant, it must be the ball of every line.
                if (c.ball) {
                    EXPECT_EQ(ball, *c.ball);
                }
            }
        }
    }
}

// With a scripted random source, one PowerBall selection step by step: a try that misses the pool, a number equal
// to a constant and one equal to an earlier draw are drawn again; the numbers are sorted, and the ball, drawn
// last, may equal one of them.
TEST_F(LottoWheel, PowerBallSelectionDrawnStepByStep)
{
    // Box 2 holds 03 and is a constant, and ball 03 equals it, which the check allows.
    const LottoWheelInput in = input(core::Game::PowerBall, run(15, 1), { 2 }, { "03", "45", "07" });
    ASSERT_EQ(wheelers::checkLottoWheel(in), std::nullopt) << "a ball may equal one of the fifteen";
    wheelers::storeLottoPool(in);
    // The scripted source hands out the scripted fractions in turn and counts the reseeds from the
    // clock.
    testing_support::ScriptedRandom* random = testing_support::installScriptedRandom();
    // A try of the fifteen: box p of 0 to 14, then a value of 0 to 45; the try hits when box p holds the value.
    auto number = [random](float box, float value) { random->script({ box / 14, value / 45 }); };
    number(9, 10); // 10
    number(0, 5); // box 1 holds 1, not 5: no hit
    number(2, 3); // 3, the constant: drawn again
    number(0, 1); // 1
    number(14, 15); // 15
    number(9, 10); // 10 again: drawn again
    number(6, 7); // 7
    // The ball draw takes one more pair: the first ball box and the value 3, which hits box 0's
    // 03.
    random->script({ 0.0f, 3.0f / 45 }); // the first ball box, 03
    const wheelers::WheelSelection selection = wheelers::drawLottoWheelSelection(in);
    // The seven number tries yield four hits, which join the constant 3. The five numbers come out
    // sorted, and the ball 03 repeats the constant.
    EXPECT_EQ(selection.numbers, (std::vector<int> { 1, 3, 7, 10, 15 }));
    EXPECT_EQ(selection.extra, 3);
    EXPECT_EQ(wheelers::numberKey(selection), "010307101503");
    EXPECT_EQ(wheelers::selectionLine(selection, wheelers::LineStyle::Joined), "01 - 03 - 07 - 10 - 15     (03)");
    // There are eight tries in all: seven for the numbers and one for the ball.
    EXPECT_EQ(random->clockReseeds, 8) << "one reseed from the clock before every try";
}

TEST_F(LottoWheel, ChecksRunPassByPass)
{
    // pick5 runs from 01 to 15, a clean Pick 5 pool that each case changes in one or two boxes.
    std::vector<std::string> pick5 = run(15, 1);
    auto with = [](std::vector<std::string> boxes, std::size_t k, const char* text) {
        boxes[k] = text;
        return boxes;
    };
    // As these cases pin it, the empty pass over numbers and balls comes before any range failure,
    // and duplicates come last. 5/35 rejects 36 and 00, 6/54 takes 54, and balls run up to 45.
    const struct {
        const char* what;
        LottoWheelInput in;
        std::optional<wheelers::CheckFailure> failure;
    } cases[] = {
        { "an empty box before an earlier one out of range",
            input(core::Game::Pick535, with(with(pick5, 3, "40"), 9, "")),
            wheelers::CheckFailure {
                "ALL of the number boxes have to be filled before going any further.", "Nice Try", 0, 9 } },
        { "above the matrix's top", input(core::Game::Pick535, with(pick5, 6, "36")),
            wheelers::CheckFailure { kRange, "Try Again", 0, 6 } },
        { "00 is below the range, not empty", input(core::Game::Pick535, with(pick5, 4, "00")),
            wheelers::CheckFailure { kRange, "Try Again", 0, 4 } },
        { "the later of two equal boxes", input(core::Game::Pick535, with(pick5, 11, "03")),
            wheelers::CheckFailure {
                "You can't have duplicate numbers; they must all be different", "Whoops", 0, 11 } },
        { "5 and 05 pass the duplicates pass", input(core::Game::Pick535, with(pick5, 14, "5")), std::nullopt },
        { "but not as two constants that would put 5 twice in every line",
            input(core::Game::Pick535, with(pick5, 14, "5"), { 4, 14 }),
            wheelers::CheckFailure { "These numbers can't make enough different selections: the same number is in "
                                     "two boxes (once with a leading zero). Please change one of them.",
                "Whoops", 0, 14 } },
        { "6/54 takes 54", input(core::Game::Pick654, with(run(18, 1), 17, "54")), std::nullopt },
        { "PowerBall: an empty ball before a number above 45",
            input(core::Game::PowerBall, with(pick5, 0, "46"), {}, { "01", "", "02" }),
            wheelers::CheckFailure {
                "ALL of the number boxes have to be filled before going any further.", "Nice Try", 1, 1 } },
        { "PowerBall: a ball above 45 before a number that is 00",
            input(core::Game::PowerBall, with(pick5, 0, "00"), {}, { "46", "01", "02" }),
            wheelers::CheckFailure { kRange, "Try Again", 1, 0 } },
        { "PowerBall: two equal balls", input(core::Game::PowerBall, pick5, {}, { "01", "02", "02" }),
            wheelers::CheckFailure { "You can't have duplicate numbers; they must all be different", "Whoops", 1, 2 } },
        { "PowerBall: balls equal to the numbers", input(core::Game::PowerBall, pick5, {}, { "01", "02", "03" }),
            std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // For PowerBall, a ball above 45 is reported ahead of a main box holding 00, and balls may
        // match the main numbers.
        EXPECT_EQ(wheelers::checkLottoWheel(c.in), c.failure);
    }
}

// One pool for every matrix of a game: a number kept from 5/42 comes back under 5/35 as it was typed, and only
// the range pass of Compute turns it down.
TEST_F(LottoWheel, PoolKeptFromALargerMatrixIsCaughtByTheRangePass)
{
    std::vector<std::string> boxes = run(15, 21);
    // A pool of 21 to 35 with box 6 set to 42 is valid for 5/42 only.
    boxes[6] = "42";
    wheelers::storeLottoPool(input(core::Game::Pick542, boxes));
    // Pick 5 pools store box k in slot k, so box 6 lands in slot 6.
    EXPECT_EQ(appState().Pick5WheelNumbers[6], 42);

    // Switching to 5/35 keeps the same Pick 5 pool while the template's top drops to 35.
    LottoWheelInput in = input(core::Game::Pick535, {});
    EXPECT_EQ(in.top, 35);
    in.boxes = wheelers::restoreLottoBoxes(Family::Pick5);
    // The flags are set by hand to match the fifteen restored boxes.
    in.constants.assign(15, false);
    EXPECT_EQ(in.boxes, boxes);
    // The restored 42 fails only here, with the range pass naming box 6.
    EXPECT_EQ(wheelers::checkLottoWheel(in), (wheelers::CheckFailure { kRange, "Try Again", 0, 6 }));

    // Empty boxes are kept as 0 and come back empty; Pick 6 and PowerBall keep pools of their own.
    std::vector<std::string> pick6 = run(18, 7);
    pick6[1].clear();
    wheelers::storeLottoPool(input(core::Game::Pick649, pick6));
    // Box 1, cleared, is stored as 0 and restored as empty.
    EXPECT_EQ(appState().Pick6WheelNumbers[0], 7);
    EXPECT_EQ(appState().Pick6WheelNumbers[1], 0);
    EXPECT_EQ(wheelers::restoreLottoBoxes(Family::Pick6), pick6);
    EXPECT_EQ(wheelers::restoreLottoBoxes(Family::Pick5), boxes);
    wheelers::storeLottoPool(input(core::Game::PowerBall, run(15, 1), {}, { "9", "", "45" }));
    // Ball 9 comes back padded to 09, and the empty ball stays empty.
    EXPECT_EQ(wheelers::restoreBallBoxes(), (std::vector<std::string> { "09", "", "45" }));
}

}
