/*
 * Exercises the Pick 3 and Pick 4 digit wheeler: its header text, its check, the twenty selections
 * drawn from a stored digit pool, and the key, line and box helpers the wheelers share. Each test
 * builds a DigitWheelInput through the fixture's helper. Every test that draws stores the pool
 * with storeDigitPool first. Selections come back either as formatted text, split here into lines,
 * or as WheelSelection values whose numbers are checked directly.
 */
#include "support/apptest.h"

#include "core/appstate.h"
#include "platform/format.h"
#include "wheelers/digitwheel.h"
#include "wheelers/pools.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <set>

using core::appState;
using core::Family;
using wheelers::DigitWheelInput;

namespace {

class DigitWheel : public testing_support::AppTest {
protected:
    // Takes one constant flag per position, three for Pick 3 and four for Pick 4. As
    // ConstantsAreTiedToTheirPositions shows, a flag set at position k fixes that position to the
    // digit typed in box k.
    static DigitWheelInput input(
        Family family, std::array<std::string, 6> boxes, std::vector<bool> constants, bool noSimilar = false)
    {
        DigitWheelInput in;
        in.family = family;
        in.boxes = std::move(boxes);
        in.constants = std::move(constants);
        in.noSimilar = noSimilar;
        return in;
    }
    // The selection lines, without the empty rest after the last line feed.
    static QStringList linesOf(const std::string& text)
    {
        QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
        EXPECT_EQ(lines.last(), QString()); // the last line ends with its line feed
        lines.removeLast();
        return lines;
    }
};

TEST_F(DigitWheel, HeaderLineByLine)
{
    // The header embeds the fake clock's time, so the expected text is built with the same
    // formatting call instead of being written out.
    const std::string time = platform::timeText(fakes.clock->when);
    // Digits print in box order, each followed by two blanks, and all flags off gives Constants:
    // Off.
    DigitWheelInput pick3 = input(Family::Pick3, { "3", "0", "9", "1", "7", "5" }, { false, false, false });
    EXPECT_EQ(wheelers::digitWheelHeader(pick3),
        "Tarvix Plenar!\nPick 3 Wheeler\n06/14/96     " + time
            + "\nConstants: Off\n\nNumbers Wheeled:\n3  0  9  1  7  5  \n\n20 Selections\n\n");
    // Only the fourth flag is set, which is enough for Constants: On.
    DigitWheelInput pick4 = input(Family::Pick4, { "1", "2", "3", "4", "5", "6" }, { false, false, false, true });
    EXPECT_EQ(wheelers::digitWheelHeader(pick4),
        "Tarvix Plenar!\nPick 4 Wheeler\n06/14/96     " + time
            + "\nConstants: On\n\nNumbers Wheeled:\n1  2  3  4  5  6  \n\n20 Selections\n\n");
}

TEST_F(DigitWheel, TwentyDifferentSelectionsFromThePoolWithTheConstantInPlace)
{
    const DigitWheelInput in = input(Family::Pick3, { "1", "2", "3", "4", "5", "6" }, { false, true, false });
    // A passing check returns no failure at all.
    ASSERT_EQ(wheelers::checkDigitWheel(in), std::nullopt);
    wheelers::storeDigitPool(in);
    const QStringList lines = linesOf(wheelers::digitWheelLines(in));
    ASSERT_EQ(lines.size(), 20);
    // A set drops repeated lines, so a size of 20 proves every selection differs from the others.
    EXPECT_EQ(std::set<QString>(lines.begin(), lines.end()).size(), 20u);
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        // Position 1 is the constant and holds box 1's digit 2; the other positions may be any
        // pooled digit from 1 to 6.
        ASSERT_TRUE(QRegularExpression(QStringLiteral("^[1-6] - 2 - [1-6]$")).match(line).hasMatch());
    }
}

TEST_F(DigitWheel, ConstantsAreTiedToTheirPositions)
{
    const DigitWheelInput in = input(Family::Pick4, { "0", "1", "2", "3", "8", "9" }, { true, false, false, true });
    wheelers::storeDigitPool(in);
    for (const wheelers::WheelSelection& selection : wheelers::drawDigitWheel(in)) {
        ASSERT_EQ(selection.numbers.size(), 4u);
        // Boxes 0 and 3 hold 0 and 3, so with their flags set every selection starts with 0 and
        // ends with 3.
        EXPECT_EQ(selection.numbers[0], 0);
        EXPECT_EQ(selection.numbers[3], 3);
        for (const int digit : selection.numbers)
            EXPECT_TRUE(digit == 0 || digit == 1 || digit == 2 || digit == 3 || digit == 8 || digit == 9) << digit;
    }
}

// With "No Similar Numbers" no two selections are rearrangements of each other; at the most constants only 21
// sorted keys exist for the 20 selections, and the wheel still ends.
TEST_F(DigitWheel, NoSimilarNumbersKeepsOutRearrangementsEvenAtTheTightestCase)
{
    // Sorted keys available: with no constants, 6 digits over 3 open positions give 56 multisets.
    // One Pick 3 constant leaves 2 open positions, 6 * 7 / 2 = 21. The Pick 4 case with two
    // constants also leaves 2 open positions, so again 21.
    const DigitWheelInput cases[] = {
        input(Family::Pick3, { "1", "2", "3", "4", "5", "6" }, { false, false, false }, true),
        input(Family::Pick3, { "1", "2", "3", "4", "5", "6" }, { false, false, true }, true),
        input(Family::Pick4, { "7", "2", "3", "4", "5", "6" }, { true, true, false, false }, true),
    };
    for (const DigitWheelInput& in : cases) {
        ASSERT_EQ(wheelers::checkDigitWheel(in), std::nullopt);
        wheelers::storeDigitPool(in);
        const std::vector<wheelers::WheelSelection> selections = wheelers::drawDigitWheel(in);
        ASSERT_EQ(selections.size(), 20u);
        std::set<std::string> sorted;
        for (const wheelers::WheelSelection& selection : selections)
            sorted.insert(wheelers::sortedDigitKey(selection));
        // Twenty distinct sorted keys mean no selection is a reordering of another.
        EXPECT_EQ(sorted.size(), 20u);
    }
}

TEST_F(DigitWheel, KeysAndLines)
{
    // digitKey keeps the drawn order, while sortedDigitKey orders the digits ascending, so 3 0 9 1
    // becomes 0139.
    const wheelers::WheelSelection digits { { 3, 0, 9, 1 }, std::nullopt };
    EXPECT_EQ(wheelers::digitKey(digits), "3091");
    EXPECT_EQ(wheelers::sortedDigitKey(digits), "0139");
    EXPECT_EQ(wheelers::selectionLine(digits, wheelers::LineStyle::Digits), "3 - 0 - 9 - 1");
    const wheelers::WheelSelection power { { 3, 10, 29, 33, 41 }, 7 };
    // numberKey pads each number and then the extra to two digits: 03 10 29 33 41, then 07.
    EXPECT_EQ(wheelers::numberKey(power), "031029334107");
    EXPECT_EQ(wheelers::selectionLine(power, wheelers::LineStyle::Joined), "03 - 10 - 29 - 33 - 41     (07)");
    // The spaced style pads each number to two digits and follows every one, the last included,
    // with two blanks.
    EXPECT_EQ(wheelers::selectionLine({ { 5, 12, 80 }, std::nullopt }, wheelers::LineStyle::Spaced), "05  12  80  ");
    const std::vector<int> balls { 7, 12, 45 };
    // The pattern and separator passed in give each ball as (07), with four blanks after every
    // ball.
    EXPECT_EQ(wheelers::poolLine(balls, "(0#)", "    "), "(07)    (12)    (45)    ");
}

// The scan restarts after every redraw, so the finished keys are pairwise different, and a redraw runs only until
// its key differs from the one it matched.
TEST_F(DigitWheel, ScanRedrawsUntilEveryKeyDiffers)
{
    // Drawn in this order: three selections 1, 1, 2; the second redrawn as 1 (still equal) and 2; then the third,
    // now equal to the second, redrawn as 3.
    std::vector<int> script { 1, 1, 2, 1, 2, 3 };
    std::size_t next = 0;
    int comparisons = 0;
    // The fourth argument is called once for each pair the scan compares, and a true answer lets
    // the scan go on. Counting its calls shows that a redraw starts the scan again from the first
    // pair.
    const auto selections = wheelers::drawDifferent(
        3,
        [&] {
            return wheelers::WheelSelection { { script.at(next++) }, std::nullopt };
        },
        wheelers::digitKey,
        [&] {
            ++comparisons;
            return true;
        });
    ASSERT_EQ(selections.size(), 3u);
    EXPECT_EQ(selections[0].numbers[0], 1);
    EXPECT_EQ(selections[1].numbers[0], 2);
    EXPECT_EQ(selections[2].numbers[0], 3);
    // Every scripted draw was used: three first draws and three redraws.
    EXPECT_EQ(next, script.size());
    // (0,1) equal; then (0,1) (0,2) (1,2) equal; then a clean pass of three.
    EXPECT_EQ(comparisons, 1 + 3 + 3);

    next = 0;
    const auto stopped = wheelers::drawDifferent(
        3,
        [&] {
            return wheelers::WheelSelection { { script.at(next++) }, std::nullopt };
        },
        wheelers::digitKey, [] { return false; });
    EXPECT_TRUE(stopped.empty());
}

TEST_F(DigitWheel, PoolsKeepTheBoxesForTheRun)
{
    wheelers::DigitPool pool;
    const std::array<std::string, 6> typed { "4", "", "0", "9", "", "1" };
    // Typed boxes become optional numbers: empty text gives no value, while 0 stays 0.
    wheelers::storeDigitBoxes(pool, typed);
    EXPECT_EQ(pool[0], 4);
    EXPECT_FALSE(pool[1].has_value());
    EXPECT_EQ(pool[2], 0);
    EXPECT_EQ(wheelers::restoreDigitBoxes(pool), typed);
    // Six zeros come back empty; five zeros and an empty box stay as they were.
    const std::array<std::string, 6> zeros { "0", "0", "0", "0", "0", "0" };
    wheelers::storeDigitBoxes(pool, zeros);
    EXPECT_EQ(wheelers::restoreDigitBoxes(pool), (std::array<std::string, 6> {}));
    const std::array<std::string, 6> almost { "0", "0", "0", "0", "0", "" };
    wheelers::storeDigitBoxes(pool, almost);
    EXPECT_EQ(wheelers::restoreDigitBoxes(pool), almost);
    // Pick 3 and Pick 4 keep pools of their own.
    wheelers::storeDigitBoxes(wheelers::digitPool(Family::Pick4), typed);
    EXPECT_EQ(appState().Pick4WheelNumbers[5], 1);
    EXPECT_FALSE(appState().Pick3WheelNumbers[5].has_value());

    // boxText pads to two digits and shows 0 as an empty box; boxNumber reads an empty box back as
    // 0.
    EXPECT_EQ(wheelers::boxText(7), "07");
    EXPECT_EQ(wheelers::boxText(0), "");
    EXPECT_EQ(wheelers::boxNumber("05"), 5);
    EXPECT_EQ(wheelers::boxNumber(""), 0);
}

}
