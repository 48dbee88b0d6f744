/*
 * Tests the Keno and Custom wheeler: pool sizes and the spot counts derived from them, header
 * text, the ordered check passes, the pool-capacity check, drawing forty selections, line
 * formatting, and storing, saving and restoring pools in the app state. The fixture's input helper
 * sets the panel count to a third of the pool. Drawing tests call setPickerCount and then
 * storeKenoCustomPool before drawKenoCustomWheel. A CheckFailure pairs a message and a short
 * reply, such as Whoops, with a group (0 for the main boxes, 1 for the extras) and the index of
 * the box at fault.
 */
#include "poolboxes.h"
#include "support/apptest.h"

#include "core/appstate.h"
#include "wheelers/kenocustomwheel.h"
#include "wheelers/pools.h"

#include <algorithm>
#include <set>
#include <tuple>

using core::appState;
using core::Family;
using wheelers::CheckFailure;
using wheelers::KenoCustomWheelInput;
using wheelers::WheelSelection;

namespace {

// The five texts the checks answer with; they are compared whole, so any change in wording fails
// the tests.
const std::string kGameRange = "You've entered a number that is outside the range of this game.";
const std::string kWheelerRange
    = "You've entered a number that is outside the range of this wheeler. It must be between 1 and 99";
const std::string kEmpty = "ALL of the number boxes have to be filled before going any further.";
const std::string kDuplicate = "You can't have duplicate numbers; they must all be different";
const std::string kCapacity = "These numbers can't make enough different selections: the same number is in two "
                              "boxes (once with a leading zero). Please change one of them.";

class KenoCustomWheel : public testing_support::AppTest {
protected:
    // The boxes of a pool of their count, the panel showing a third of it; `checked` and `checkedExtra` count
    // from 0.
    static KenoCustomWheelInput input(Family family, std::vector<std::string> boxes,
        const std::vector<int>& checked = {}, std::vector<std::string> extras = {}, int checkedExtra = -1)
    {
        KenoCustomWheelInput in;
        in.family = family;
        // The pool size is the box count, and the panel text is a third of it, e.g. 12 boxes give
        // "4".
        in.poolSize = static_cast<int>(boxes.size());
        in.countText = std::to_string(in.poolSize / 3);
        in.constants.assign(boxes.size(), false);
        for (const int k : checked)
            in.constants[static_cast<std::size_t>(k)] = true;
        in.boxes = std::move(boxes);
        // Extras are on only when extra boxes are passed; an empty list leaves the input without
        // them.
        in.extra = !extras.empty();
        in.extraConstants.assign(extras.size(), false);
        // A checkedExtra of -1 marks no extra as constant.
        if (checkedExtra >= 0)
            in.extraConstants[static_cast<std::size_t>(checkedExtra)] = true;
        in.extras = std::move(extras);
        return in;
    }
    static std::vector<std::string> run(int count, int first, int step = 1)
    {
        // As the expected headers bear out, run(12, 1) gives 01 to 12 and run(21, 60) gives 60 to
        // 80.
        return wheeler_tests::poolBoxes(count, first, step);
    }
    static std::vector<std::string> with(std::vector<std::string> boxes, std::size_t at, const std::string& text)
    {
        // The boxes are taken by value, so the change lands on a copy and one base pool can feed
        // several cases.
        boxes[at] = text;
        return boxes;
    }
};

TEST_F(KenoCustomWheel, PoolSizesSpotsAndTheConstantsLimit)
{
    const struct {
        int spots, most, counted;
    } cases[] = { { 4, 2, 15 }, { 5, 2, 15 }, { 6, 3, 21 }, { 7, 3, 21 }, { 8, 4, 27 }, { 9, 4, 27 }, { 10, 5, 30 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spots);
        EXPECT_EQ(wheelers::spotsOf(3 * c.spots), c.spots);
        EXPECT_EQ(wheelers::mostPoolConstants(c.spots), c.most);
        EXPECT_EQ(wheelers::countedConstantBoxes(c.spots), c.counted);
    }
    // Keno's smallest pool is 12 boxes, or 4 spots; Custom's is 15 boxes, or 5 picks.
    EXPECT_EQ(wheelers::fewestPoolBoxes(Family::Keno), 12);
    EXPECT_EQ(wheelers::fewestPoolBoxes(Family::Custom), 15);

    // The panel just after the window reopened reads " 5"; its number is 5 all the same.
    KenoCustomWheelInput in = input(Family::Keno, run(15, 1));
    in.countText = " 5";
    EXPECT_EQ(wheelers::selectionSize(in), 5);
}

TEST_F(KenoCustomWheel, HeadersLineByLine)
{
    const std::string time = platform::timeText(fakes.clock->when);
    // Pool numbers print ten to a line, each followed by a blank, so twelve numbers take one full
    // line and a line of two.
    EXPECT_EQ(wheelers::kenoCustomWheelHeader(input(Family::Keno, run(12, 1))),
        "Tarvix Plenar!\nKeno Wheeler\n06/14/96     " + time
            + "\n\nNumber Of Spots: 4\nConstants: Off\n\nNumbers Wheeled:\n01 02 03 04 05 06 07 08 09 10 \n11 12 \n\n"
              "40 Selections\n\n");

    // Reopened with the panel's leading blank, a constant checked, a pool of three lines.
    KenoCustomWheelInput keno = input(Family::Keno, run(21, 60), { 20 });
    // The header copies the panel text with its blank as it stands, which gives two spaces after
    // the colon.
    keno.countText = " 7";
    EXPECT_EQ(wheelers::kenoCustomWheelHeader(keno),
        "Tarvix Plenar!\nKeno Wheeler\n06/14/96     " + time
            + "\n\nNumber Of Spots:  7\nConstants: On\n\nNumbers Wheeled:\n60 61 62 63 64 65 66 67 68 69 \n"
              "70 71 72 73 74 75 76 77 78 79 \n80 \n\n40 Selections\n\n");

    // A constant extra number alone turns the constants on; the extras get a line of their own.
    EXPECT_EQ(wheelers::kenoCustomWheelHeader(input(Family::Custom, run(15, 85), {}, { "07", "99", "1" }, 2)),
        "Tarvix Plenar!\nCustom Wheeler\n06/14/96     " + time
            + "\n\nNumber Of Picks: 5\nConstants: On\n\nNumbers Wheeled:\n85 86 87 88 89 90 91 92 93 94 \n"
              "95 96 97 98 99 \n(07)    (99)    (01)    \n\n40 Selections\n\n");
}

// Each pass runs over every box before the next; with extra numbers each pass runs over the main boxes and then
// over the extras, and both range passes speak of the wheeler's own range.
TEST_F(KenoCustomWheel, ChecksInTheirOrder)
{
    // Each Custom case starts from 01 to 15, so only the boxes changed in that case can fail.
    const std::vector<std::string> fifteen = run(15, 1);
    // As these cases pin it, the passes run in order: empty boxes, then range, then duplicates,
    // each over the main boxes before the extras. For example, an empty box 9 is reported even
    // though box 2 holds 81, which would fail only the later range pass.
    const struct {
        const char* what;
        KenoCustomWheelInput in;
        std::optional<CheckFailure> failure;
    } cases[] = {
        { "Keno: an empty box before one out of range", input(Family::Keno, with(with(run(12, 1), 2, "81"), 9, "")),
            CheckFailure { kEmpty, "Nice Try", 0, 9 } },
        { "Keno: above 80", input(Family::Keno, with(run(12, 70), 11, "81")),
            CheckFailure { kGameRange, "Try Again", 0, 11 } },
        { "Keno: 80 is in range", input(Family::Keno, run(12, 69)), std::nullopt },
        { "Keno: below 1", input(Family::Keno, with(run(12, 1), 4, "00")),
            CheckFailure { kGameRange, "Try Again", 0, 4 } },
        { "Keno: the later of two equal boxes", input(Family::Keno, with(run(12, 1), 10, "03")),
            CheckFailure { kDuplicate, "Whoops", 0, 10 } },
        { "Custom: 99 is in range, 00 is not, in the game's words",
            input(Family::Custom, with(with(fifteen, 0, "99"), 6, "00")),
            CheckFailure { kGameRange, "Try Again", 0, 6 } },
        { "extras: an empty main box first", input(Family::Custom, with(fifteen, 14, ""), {}, { "", "12", "09" }),
            CheckFailure { kEmpty, "Nice Try", 0, 14 } },
        { "extras: then an empty extra", input(Family::Custom, fifteen, {}, { "07", "", "09" }),
            CheckFailure { kEmpty, "Nice Try", 1, 1 } },
        { "extras: a main box below 1", input(Family::Custom, with(fifteen, 3, "00"), {}, { "00", "12", "09" }),
            CheckFailure { kWheelerRange, "Try Again", 0, 3 } },
        { "extras: an extra below 1 before a main duplicate",
            input(Family::Custom, with(fifteen, 5, "01"), {}, { "07", "00", "09" }),
            CheckFailure { kWheelerRange, "Try Again", 1, 1 } },
        { "extras: a main duplicate before an extra one",
            input(Family::Custom, with(fifteen, 5, "01"), {}, { "07", "12", "07" }),
            CheckFailure { kDuplicate, "Whoops", 0, 5 } },
        { "extras: 07, 12, 07", input(Family::Custom, fifteen, {}, { "07", "12", "07" }),
            CheckFailure { kDuplicate, "Whoops", 1, 2 } },
        { "extras: an extra may equal a main number", input(Family::Custom, fifteen, {}, { "01", "02", "15" }),
            std::nullopt },
        { "Custom without extras: the main boxes alone", input(Family::Custom, fifteen), std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Keno accepts 1 to 80 and Custom up to 99; 00 fails the range pass, not the empty pass.
        // Duplicates name the later box, e.g. box 10's 03 against box 2.
        EXPECT_EQ(wheelers::checkKenoCustomWheel(c.in), c.failure);
    }
}

// The same number typed with and without a leading zero passes the duplicates pass; a pool left with too few
// different numbers is answered instead of drawn for ever.
TEST_F(KenoCustomWheel, PoolsThatCannotMakeFortySelectionsAreAnswered)
{
    // Each number sits in two boxes, once with a leading zero, and the duplicates pass lets this
    // through. The capacity failure then names box 1, which holds 01 after box 0's 1.
    const std::vector<std::string> six = { "1", "01", "2", "02", "3", "03", "4", "04", "5", "05", "6", "06" };
    // 4 spots and 2 constants leave C(4, 2) = 6 different selections.
    EXPECT_EQ(wheelers::checkKenoCustomWheel(input(Family::Keno, six, { 0, 2 })),
        (CheckFailure { kCapacity, "Whoops", 0, 1 }));
    // Constants that hold one number twice leave none at all.
    std::vector<std::string> twice = run(12, 1);
    // Box 4 already holds 05, so constants at boxes 4 and 11 put 5 twice in every selection; the
    // failure names the later box.
    twice[11] = "5";
    EXPECT_EQ(wheelers::checkKenoCustomWheel(input(Family::Keno, twice, { 4, 11 })),
        (CheckFailure { kCapacity, "Whoops", 0, 11 }));
    // The fewest selections a pool of different numbers makes: 12 numbers, 4 spots, 2 constants, 45.
    EXPECT_EQ(wheelers::checkKenoCustomWheel(input(Family::Keno, run(12, 1), { 0, 1 })), std::nullopt);
}

// Forty lines, pairwise different, each of different numbers from the pool in ascending order, every constant in
// every line; the extra number from its own pool, or the constant one.
TEST_F(KenoCustomWheel, FortyDifferentAscendingSelectionsWithTheConstants)
{
    const struct {
        const char* what;
        KenoCustomWheelInput in;
        std::vector<int> constants;
        std::optional<int> extra;
    } cases[] = {
        { "Keno, 15 numbers, 5 spots", input(Family::Keno, run(15, 3, 5)), {}, std::nullopt },
        { "Keno, 30 numbers, 10 spots, five constants", input(Family::Keno, run(30, 51), { 0, 7, 12, 25, 29 }),
            { 51, 58, 63, 76, 80 }, std::nullopt },
        { "Keno, 12 numbers, 4 spots, 2 constants", input(Family::Keno, run(12, 1), { 3, 9 }), { 4, 10 },
            std::nullopt },
        { "Custom, 18 numbers, 6 picks", input(Family::Custom, run(18, 82)), {}, std::nullopt },
        { "Custom with extras", input(Family::Custom, run(21, 40, 2), { 2 }, { "03", "99", "50" }), { 44 },
            std::nullopt },
        { "Custom with a constant extra", input(Family::Custom, run(15, 1), {}, { "03", "99", "50" }, 1), {}, 99 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(wheelers::checkKenoCustomWheel(c.in), std::nullopt);
        // Each drawing test sets the picker count and stores the pool before drawing.
        wheelers::setPickerCount(c.in);
        wheelers::storeKenoCustomPool(c.in);
        const std::vector<WheelSelection> selections = wheelers::drawKenoCustomWheel(c.in);
        ASSERT_EQ(selections.size(), 40U);
        std::set<int> pool;
        for (const std::string& box : c.in.boxes)
            pool.insert(wheelers::boxNumber(box));
        std::set<int> extras;
        for (const std::string& box : c.in.extras)
            extras.insert(wheelers::boxNumber(box));
        // std::tie compares the numbers and then the extra lexicographically, which gives a strict
        // order. The set therefore keeps one copy of equal selections, and its size counts the
        // distinct ones.
        std::set<WheelSelection, bool (*)(const WheelSelection&, const WheelSelection&)> different(
            [](const WheelSelection& a, const WheelSelection& b) {
                return std::tie(a.numbers, a.extra) < std::tie(b.numbers, b.extra);
            });
        for (const WheelSelection& s : selections) {
            // Each selection holds a third of the pool, e.g. 15 boxes give 5 numbers, and run(30,
            // 51) with 10 spots holds all five constants 51 to 80.
            EXPECT_EQ(s.numbers.size(), static_cast<std::size_t>(c.in.poolSize / 3));
            EXPECT_TRUE(std::is_sorted(s.numbers.begin(), s.numbers.end()));
            EXPECT_EQ(std::set<int>(s.numbers.begin(), s.numbers.end()).size(), s.numbers.size());
            for (const int n : s.numbers)
                EXPECT_TRUE(pool.count(n)) << n;
            for (const int constant : c.constants)
                EXPECT_TRUE(std::find(s.numbers.begin(), s.numbers.end(), constant) != s.numbers.end()) << constant;
            // A selection has an extra exactly when the input has extra boxes.
            EXPECT_EQ(s.extra.has_value(), c.in.extra);
            // A constant extra, here box 1's 99, must be in every line; otherwise the extra need
            // only come from the extra boxes.
            if (c.extra) {
                EXPECT_EQ(s.extra, c.extra);
            } else if (s.extra) {
                EXPECT_TRUE(extras.count(*s.extra)) << *s.extra;
            }
            different.insert(s);
        }
        EXPECT_EQ(different.size(), 40U);
    }
}

// A scan told to stop hands back nothing, so no lines are written for a run that was cut short.
TEST_F(KenoCustomWheel, AScanThatIsStoppedReturnsNothing)
{
    const KenoCustomWheelInput in = input(Family::Keno, run(12, 1));
    wheelers::setPickerCount(in);
    wheelers::storeKenoCustomPool(in);
    int asked = 0;
    // The callback answers true four times and false on its fifth call, so the scan stops there
    // and hands back an empty list.
    EXPECT_TRUE(wheelers::drawKenoCustomWheel(in, [&asked] { return ++asked < 5; }).empty());
    EXPECT_EQ(asked, 5);
}

TEST_F(KenoCustomWheel, LinesEndWithTwoBlanksOrTheExtraNumber)
{
    const std::vector<WheelSelection> selections = { { { 3, 11, 19, 80 }, std::nullopt }, { { 1, 2, 5, 9, 99 }, 7 } };
    // A line without an extra ends with two blanks after its last number. With an extra, five more
    // blanks follow those two, then the padded extra in brackets.
    EXPECT_EQ(wheelers::kenoCustomLines(selections), "03  11  19  80  \n01  02  05  09  99       (07)\n");
}

TEST_F(KenoCustomWheel, PoolsStoredSavedAndRestored)
{
    core::AppState& state = appState();
    // Filling the array with 55 first shows which slots the store clears.
    state.KenoWheelNumbers.fill(55);
    KenoCustomWheelInput keno = input(Family::Keno, with(run(12, 1), 4, ""));
    wheelers::setPickerCount(keno);
    // setPickerCount records the pool size, 12 here.
    EXPECT_EQ(state.KenoPickerCount, 12);
    // Compute first sets the whole pool to 0: nothing of a bigger pool before stays behind.
    wheelers::storeKenoCustomPool(keno);
    // Slot 0 stays 0, and box k lands in slot k + 1. So box 4, left empty, shows as 0 in slot 5,
    // and box 11's 12 sits in slot 12.
    EXPECT_EQ(state.KenoWheelNumbers[0], 0);
    EXPECT_EQ(state.KenoWheelNumbers[1], 1);
    EXPECT_EQ(state.KenoWheelNumbers[5], 0);
    EXPECT_EQ(state.KenoWheelNumbers[12], 12);
    EXPECT_EQ(state.KenoWheelNumbers[13], 0);
    EXPECT_EQ(state.KenoWheelNumbers[30], 0);
    EXPECT_EQ(state.KenoWheelCount, 0) << "only closing the window saves the pool size";

    EXPECT_TRUE(wheelers::restoreKenoCustomBoxes(Family::Keno).empty()) << "nothing before the first closing";
    // restoreKenoCustomBoxes returns nothing while KenoWheelCount is 0; saving sets that count to
    // the pool size, 15.
    wheelers::saveKenoCustomPool(input(Family::Keno, with(run(15, 20), 1, "")));
    EXPECT_EQ(state.KenoWheelCount, 15);
    const std::vector<std::string> restored = wheelers::restoreKenoCustomBoxes(Family::Keno);
    ASSERT_EQ(restored.size(), 15U);
    // The empty box comes back empty, and the rest come back as two-digit text, 20 through 34.
    EXPECT_EQ(restored[0], "20");
    EXPECT_EQ(restored[1], "");
    EXPECT_EQ(restored[14], "34");

    // The Custom extras are kept only while "Extra Number" is checked.
    KenoCustomWheelInput custom = input(Family::Custom, run(18, 1), {}, { "4", "05", "" });
    // custom.extra is false, yet what is kept follows CustomWheelExtra in the app state. With that
    // flag at 0 the extras come back empty; with it at 1 they come back padded, so 4 becomes 04.
    custom.extra = false;
    state.CustomWheelExtra = 0;
    wheelers::saveKenoCustomPool(custom);
    EXPECT_EQ(state.CustomWheelCount, 18);
    EXPECT_EQ(wheelers::restoreExtraBoxes(), (std::vector<std::string> { "", "", "" }));
    state.CustomWheelExtra = 1;
    wheelers::saveKenoCustomPool(custom);
    EXPECT_EQ(wheelers::restoreExtraBoxes(), (std::vector<std::string> { "04", "05", "" }));
}

}
