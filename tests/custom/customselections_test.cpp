/*
 * Checks the Custom game's drawing of a selection, its results window widths and the text written
 * for a batch of selections. Each test installs a scripted random source and feeds it the draws
 * that drawFor computes, so it fixes exactly which numbers come out. drawSelection takes one
 * scripted value per draw, including every redraw of a repeat and the extra number. Before each
 * draw it reseeds from the clock, or from the lucky number in that mode. selectionsText puts a
 * header above one line per selection and pads every number to the digit count of the upper limit.
 */
#include "core/appstate.h"
#include "custom/customselections.h"
#include "shell/randommode.h"
#include "support/apptest.h"

#include <QLocale>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using core::appState;
using core::AppState;
using core::CustomSettings;

namespace {

class CustomSelections : public testing_support::AppTest { };

// The draw that RandomInRange(lower, upper) turns into value: (upper - lower) * r + lower, rounded.
float drawFor(int value, int lower, int upper)
{
    // This inverts the rounding. For 25 in 1..49 the draw is 24 / 48 = 0.5, and 48 * 0.5 + 1 gives
    // 25 back. A range of one number yields its lower limit for any draw, so 0 is used and the
    // division by zero is skipped.
    return upper == lower ? 0.0f : static_cast<float>(value - lower) / static_cast<float>(upper - lower);
}

std::vector<float> drawsFor(std::initializer_list<int> values, int lower, int upper)
{
    std::vector<float> draws;
    for (int v : values)
        draws.push_back(drawFor(v, lower, upper));
    return draws;
}

// One drawSelection scenario: the settings, a routine that enters constants, the scripted values
// and the expected numbers in display order.
struct PickCase {
    const char* name;
    CustomSettings settings; // UpperNumber, LowerNumber, Repeat, CustomPicks, Extra, InOrder
    void (*constants)(AppState&);
    std::initializer_list<int> drawn; // the values the source is scripted to give, in order
    std::vector<int> numbers;
    std::optional<int> extra;
};

void noConstants(AppState&) { }

TEST_F(CustomSelections, OneRoutineDrawsEveryCombinationOfRepeatsExtraAndOrder)
{
    // Trace of the first case: position 1 draws 2. Position 2 draws 2, which repeats, then draws
    // 1. Position 3 draws 2 and then 1, both repeats, then 3. The result is 2, 1, 3. Constant
    // positions take no draw, so their cases script fewer values than picks.
    const PickCase cases[] = {
        // Each repeat of an earlier number is drawn again until the position is free.
        { "1..3, 3 picks, no repeats: a permutation", { 3, 1, 0, 3, 0, 0 }, noConstants, { 2, 2, 1, 2, 1, 3 },
            { 2, 1, 3 }, std::nullopt },
        { "7..7 with the extra number: always 7", { 7, 7, 0, 1, 1, 1 }, noConstants, { 7, 7 }, { 7 }, 7 },
        { "lower 0 draws 0", { 9, 0, 0, 2, 0, 0 }, noConstants, { 0, 4 }, { 0, 4 }, std::nullopt },
        { "repeats in order stand together", { 9, 1, 1, 3, 0, 1 }, noConstants, { 9, 4, 4 }, { 4, 4, 9 },
            std::nullopt },
        { "one-digit constant in random order stays in panel 2", { 9, 0, 0, 3, 0, 0 },
            [](AppState& s) { s.Custom1Constant[1] = "5"; }, { 4, 0 }, { 4, 5, 0 }, std::nullopt },
        { "one-digit constant in order goes where sorting puts it", { 9, 0, 0, 3, 0, 1 },
            [](AppState& s) { s.Custom1Constant[1] = "5"; }, { 4, 0 }, { 0, 4, 5 }, std::nullopt },
        // A draw is compared with the positions before it only, so a later constant can repeat it.
        { "a later constant may repeat an earlier draw", { 9, 0, 0, 3, 0, 0 },
            [](AppState& s) { s.Custom1Constant[1] = "4"; }, { 4, 4, 1 }, { 4, 4, 1 }, std::nullopt },
        { "two-digit constants 07 and 12 hold positions 1 and 2", { 49, 1, 0, 5, 0, 0 },
            [](AppState& s) { s.Custom2Constant = "0712"; }, { 7, 12, 20, 30, 40 }, { 7, 12, 20, 30, 40 },
            std::nullopt },
        { "a constant outside the range is shown unchanged", { 20, 10, 0, 2, 0, 0 },
            [](AppState& s) { s.Custom2Constant = "77"; }, { 15 }, { 77, 15 }, std::nullopt },
        { "the extra number is neither compared nor sorted", { 3, 1, 0, 3, 1, 1 }, noConstants, { 3, 2, 1, 1 },
            { 1, 2, 3 }, 1 },
        { "the extra constant is its value", { 49, 1, 0, 2, 1, 0 }, [](AppState& s) { s.Custom2ExtraConstant = "07"; },
            { 1, 25 }, { 1, 25 }, 7 },
        { "three-digit constants and extra", { 999, 0, 0, 2, 1, 0 },
            [](AppState& s) {
                // Position 1 is fixed at 7, so the first scripted 7 lands on position 2 as a
                // repeat and is redrawn as 8.
                s.Custom3Constant = "007";
                // The extra constant supplies 120 without any draw.
                s.Custom3ExtraConstant = "120";
            },
            { 7, 8 }, { 7, 8 }, 120 },
        // Only after a set-up that failed its check: the range cannot fill the picks, and duplicates stay.
        { "a range smaller than the picks keeps its duplicates", { 4, 4, 0, 3, 0, 0 }, noConstants, { 4, 4, 4 },
            { 4, 4, 4 }, std::nullopt },
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting clears the previous case's constants. A fresh scripted source starts its
        // reseed count at zero.
        core::resetAppState();
        auto* random = testing_support::installScriptedRandom();
        // The draws are computed from the case's own range, so each one rounds back to the
        // intended value.
        for (float r : drawsFor(c.drawn, c.settings.LowerNumber, c.settings.UpperNumber))
            random->script({ r });
        auto& state = appState();
        state.Custom = c.settings;
        // Constants are entered after Custom is replaced, so they sit on top of this case's
        // settings.
        c.constants(state);
        const custom::Selection selection = custom::drawSelection(state);
        EXPECT_EQ(selection.numbers, c.numbers);
        EXPECT_EQ(selection.extra, c.extra);
        // Every scripted value was drawn, each after its own reseed.
        EXPECT_EQ(random->clockReseeds, static_cast<int>(c.drawn.size()));
    }
}

// In every case the box is 200 narrower than the window. Turning the extra on adds 300 at one
// digit and 600 at two digits. An upper limit of 0 counts as one digit.
TEST_F(CustomSelections, ResultsWindowWidthsFollowTheDigitsAndTheExtraNumber)
{
    const struct {
        std::int16_t upper, extra;
        double window, box;
    } cases[] = {
        { 0, 0, 2500, 2300 },
        { 9, 0, 2500, 2300 },
        { 9, 1, 2800, 2600 },
        { 10, 0, 3200, 3000 },
        { 99, 1, 3800, 3600 },
        { 100, 0, 4100, 3900 },
        { 999, 1, 4800, 4600 },
    };
    for (const auto& c : cases) {
        CustomSettings settings;
        settings.UpperNumber = c.upper;
        settings.Extra = c.extra;
        const custom::ResultsWidths widths = custom::resultsWidths(settings);
        EXPECT_EQ(widths.window, c.window) << c.upper << "/" << c.extra;
        EXPECT_EQ(widths.box, c.box) << c.upper << "/" << c.extra;
    }
}

// The fixed clock of the fakes: 14 June 1996, 13:05:09.
class CustomText : public CustomSelections {
protected:
    // Builds the header lines in the order selectionsText writes them, with a blank line before
    // the range and one before the final line about what the selections are based on.
    std::string header(const char* dateAndTime, const char* constants, int count, const char* range, int picks,
        const char* repeat, const char* extra, const char* order, const char* based)
    {
        return std::string("Tarvix Plenar!\n") + dateAndTime + "\n" + constants
            + "\nNumber of selections: " + std::to_string(count) + "\n\nNumber range: " + range
            + "\nNumber of picks: " + std::to_string(picks) + "\nNumbers repeat: " + repeat + "\nExtra number: " + extra
            + "\nDisplay: " + order + "\n\nAll of the below are based\n" + based + "\n";
    }
};

// No draws are scripted here, because five distinct numbers from 1 to 5 in order can only be 1 to
// 5.
TEST_F(CustomText, OneDigitNumbersWithoutRepeatsInOrder)
{
    auto& state = appState();
    state.Custom = { .UpperNumber = 5, .LowerNumber = 1, .Repeat = 0, .CustomPicks = 5, .Extra = 0, .InOrder = 1 };
    // Whatever is drawn, five distinct numbers of 1 to 5 in order are 1 to 5.
    const std::string text = custom::selectionsText(state, 2, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(text,
        header("14.06.96     13:05:09", "Constants: Off", 2, "1 - 5", 5, "No", "No", "Numerical Order",
            "on random computer picks")
            + "\n"
              "1  2  3  4  5  \n"
              "1  2  3  4  5  \n");
}

// Six picks plus the extra make seven draws. They are sorted to 3, 11, 17, 25, 38, 44, each padded
// to two digits. The extra, 7, goes last in parentheses and is not sorted.
TEST_F(CustomText, TwoDigitNumbersWithRepeatsAndTheExtraInTheLuckyNumbersMode)
{
    auto& state = appState();
    state.Custom = { .UpperNumber = 49, .LowerNumber = 1, .Repeat = 1, .CustomPicks = 6, .Extra = 1, .InOrder = 1 };
    state.LuckyNumber = 77.0f;
    shell::setLuckyNumberMode(true);
    auto* random = testing_support::installScriptedRandom();
    for (float r : drawsFor({ 44, 3, 25, 11, 38, 17, 7 }, 1, 49))
        random->script({ r });
    const std::string text = custom::selectionsText(state, 1, QLocale(QLocale::English, QLocale::UnitedStates));
    // The US short date has no leading zeros, and its time a twelve-hour clock.
    EXPECT_EQ(text,
        header("6/14/96     1:05:09 PM", "Constants: Off", 1, "1 - 49", 6, "Yes", "Yes", "Numerical Order",
            "on the number 77")
            + "\n"
              "03  11  17  25  38  44       (07)\n");
    // In lucky-number mode, every draw is seeded with the lucky number and not with the clock.
    EXPECT_EQ(random->seeds, std::vector<double>(7, 77.0));
}

// The number of digits changes where the upper limit gains one, the extra number's with the others'.
TEST_F(CustomText, NumbersTakeAsManyDigitsAsTheUpperLimitHas)
{
    const struct {
        std::int16_t upper;
        const char* range;
        const char* line; // 7, with the top of the range as the extra number
    } cases[] = {
        { 9, "0 - 9", "7       (9)" },
        { 10, "0 - 10", "07       (10)" },
        { 99, "0 - 99", "07       (99)" },
        { 100, "0 - 100", "007       (100)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upper);
        auto& state = appState();
        state.Custom
            = { .UpperNumber = c.upper, .LowerNumber = 0, .Repeat = 0, .CustomPicks = 1, .Extra = 1, .InOrder = 0 };
        auto* random = testing_support::installScriptedRandom();
        // The pick draws 7 and the extra draws the top of the range, so the line shows both padded
        // to the same width.
        for (float r : drawsFor({ 7, c.upper }, 0, c.upper))
            random->script({ r });
        const std::string text = custom::selectionsText(state, 1, QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(text,
            header("14.06.96     13:05:09", "Constants: Off", 1, c.range, 1, "No", "Yes", "Random Order",
                "on random computer picks")
                + "\n" + c.line + "\n");
    }
}

TEST_F(CustomText, ThreeDigitNumbersWithRepeatsAndNoExtraEndWithoutALineFeed)
{
    auto& state = appState();
    state.Custom = { .UpperNumber = 999, .LowerNumber = 0, .Repeat = 1, .CustomPicks = 3, .Extra = 0, .InOrder = 0 };
    // The extra text makes the header say constants are on, but it is not printed because the
    // extra number is off.
    state.Custom3ExtraConstant = "5"; // an extra constant alone, with the extra number off, still counts
    auto* random = testing_support::installScriptedRandom();
    for (float r : drawsFor({ 7, 120, 0, 999, 5, 50 }, 0, 999))
        random->script({ r });
    const std::string text = custom::selectionsText(state, 2, QLocale(QLocale::German, QLocale::Germany));
    // Each selection line holds three picks, so the six draws fill two lines. 0 becomes "000", and
    // the last line has no line feed when there is no extra.
    EXPECT_EQ(text,
        header("14.06.96     13:05:09", "Constants: On", 2, "0 - 999", 3, "Yes", "No", "Random Order",
            "on random computer picks")
            + "\n"
              "007  120  000  \n"
              "999  005  050  ");
}

TEST_F(CustomText, ThreeDigitNumbersWithoutRepeatsWithTheExtra)
{
    auto& state = appState();
    state.Custom = { .UpperNumber = 999, .LowerNumber = 100, .Repeat = 0, .CustomPicks = 1, .Extra = 1, .InOrder = 1 };
    auto* random = testing_support::installScriptedRandom();
    // A draw of 0 gives the lower limit, 100. The largest float below 1 gives 899 * 0.99999994 +
    // 100, about 998.99995, which rounds to 999.
    random->script({ 0.0f, std::nextafter(1.0f, 0.0f) });
    const std::string text = custom::selectionsText(state, 1, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(text,
        header("14.06.96     13:05:09", "Constants: Off", 1, "100 - 999", 1, "No", "Yes", "Numerical Order",
            "on random computer picks")
            + "\n"
              "100       (999)\n");
}

}
