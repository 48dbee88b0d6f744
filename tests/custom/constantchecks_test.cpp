/*
 * Tests how the custom game's constants dialog judges and stores its entries in three classes: one
 * digit per box, two-digit fields packed in one box, and three-digit fields likewise, each class
 * with an extra box. A table drives storeConstants under varied limits and repeat and order rules,
 * and checks every field of the outcome. A second test checks which stored constants each outcome
 * keeps or empties. The last test maps an upper limit to its class.
 */
#include "core/appstate.h"
#include "custom/constantchecks.h"
#include "customrules.h"
#include "support/apptest.h"

#include <string>
#include <vector>

using core::appState;
using custom::ConstantClass;
using custom::ConstantsOutcome;
using platform::MsgStyle;

namespace {

using custom_tests::setCustomRules;

using Kind = ConstantsOutcome::Kind;

class ConstantChecks : public testing_support::AppTest {
protected:
    // The one-digit dialog's ten boxes and its extra box.
    static std::vector<std::string> oneDigit(std::vector<std::pair<int, std::string>> filled, std::string extra = {})
    {
        std::vector<std::string> boxes(10);
        for (auto& [box, digit] : filled)
            boxes[static_cast<std::size_t>(box)] = digit;
        boxes.push_back(std::move(extra));
        return boxes;
    }
};

// The expected messages are compared exactly, so every character, spaces included, must match what
// storeConstants returns.
const char* const kRange19 = "You've entered a number outside the range of the lower and upper limits you defined. It "
                             "must be between 1 and 9.";
const char* const kRange16 = "You've entered a number outside the range of the lower and upper limits you defined. It "
                             "must be between 1 and 6.";
const char* const kRange149 = "You've entered a number outside the range of the lower and upper limits you defined. "
                              "It must be between 1 and 49.";
const char* const kRange100500 = "You've entered a number outside the range of the lower and upper limits you "
                                 "defined. It must be between 100 and 500.";
const char* const kTwice
    = "Since you've elected not to have repeating numbers then a constant number cannot be entered twice.";
const char* const kNothing = "You must enter at least one number or click the Off/Cancel Button";
const char* const kNoteRandom
    = "If you have open spaces (boxes) to the left of any constants you've entered, then there is a possibility that "
      "the constant numbers could be repeated even though you've chosen for them not to (this of course does not "
      "apply to the extra number).";
const char* const kNoteOrdered
    = "If you have open spaces (boxes) to the left of any constants you've entered, then there is a possibility that "
      "the constant numbers could be repeated even though you've chosen for them not to (with the exception of an "
      "extra number). You've also elected to have the numbers display in numerical order which means that the "
      "constants will not always be displayed at the same position that they were entered in.";
// The trailing blank belongs to the expected text.
const char* const kNoteRepeatOrdered
    = "Since you've chosen to have the numbers display in numerical order, the constants you've entered will more "
      "than likely not be displayed at the position they were entered in (with the exception of an extra number). "
      "For games that have repeating numbers (like Pick 3), choose to have the numbers display randomly. ";

// Each row sets its own limits and flags, stores its boxes and compares all five outcome fields.
// An outcome without a message expects empty texts, the Plain style and focus 0.
TEST_F(ConstantChecks, EveryOutcomeWithItsMessageTitleAndFocus)
{
    struct Case {
        const char* what;
        // repeat and inOrder are passed as ints; the rows use 1 for repeats allowed or numerical
        // order, and 0 otherwise.
        int lower, upper, repeat, inOrder;
        ConstantClass kind;
        std::vector<std::string> boxes;
        Kind expected;
        const char* message;
        const char* title;
        MsgStyle style;
        // The focus index counts the dialog's boxes: in the one-digit class 10 is the extra box,
        // in the others 0 is the entry box and 1 the extra.
        int focus;
    };
    const auto one = ConstantClass::OneDigit;
    const auto two = ConstantClass::TwoDigit;
    const auto three = ConstantClass::ThreeDigit;
    const char* entry = "Entry Error";
    const char* note = "Just To Let You Know...";
    const auto ex = MsgStyle::Exclamation;
    const auto info = MsgStyle::Information;
    const auto plain = MsgStyle::Plain;
    // clang-format off
    const std::vector<Case> cases {
        { "0 below the lower limit, in box 4", 1, 9, 0, 0, one, oneDigit({ { 4, "0" } }), Kind::Rejected, kRange19, entry, ex, 4 },
        { "the extra box over the limit", 1, 6, 1, 0, one, oneDigit({ { 0, "2" } }, "7"), Kind::Rejected, kRange16, entry, ex, 10 },
        { "range before repeats, the last box first", 1, 6, 0, 0, one, oneDigit({ { 2, "3" }, { 7, "3" }, { 9, "8" } }), Kind::Rejected, kRange16, entry, ex, 9 },
        { "boxes before the extra box", 1, 6, 0, 0, one, oneDigit({ { 5, "9" } }, "9"), Kind::Rejected, kRange16, entry, ex, 5 },
        { "a repeat: the focus in the first of the two", 1, 9, 0, 0, one, oneDigit({ { 2, "3" }, { 7, "3" } }), Kind::Rejected, kTwice, entry, ex, 2 },
        { "the extra may repeat a box", 1, 6, 0, 0, one, oneDigit({ { 2, "3" } }, "3"), Kind::Stored, "", "", plain, 0 },
        { "repeats on, random order: no note", 1, 9, 1, 0, one, oneDigit({ { 2, "3" }, { 7, "3" } }), Kind::Stored, "", "", plain, 0 },
        { "no repeats, random order", 1, 9, 0, 0, one, oneDigit({ { 2, "3" } }), Kind::Stored, kNoteRandom, note, info, 0 },
        { "no repeats, numerical order", 1, 9, 0, 1, one, oneDigit({ { 2, "3" } }), Kind::Stored, kNoteOrdered, note, info, 0 },
        { "repeats, numerical order", 1, 9, 1, 1, one, oneDigit({ { 2, "3" } }), Kind::Stored, kNoteRepeatOrdered, note, info, 0 },
        { "upper limit 8: never a note", 1, 8, 0, 0, one, oneDigit({ { 2, "3" } }), Kind::Stored, "", "", plain, 0 },
        { "only the extra box", 1, 6, 0, 1, one, oneDigit({}, "4"), Kind::Stored, "", "", plain, 0 },
        { "lower limit 0 takes a 0", 0, 6, 0, 1, one, oneDigit({ { 0, "0" } }), Kind::Stored, "", "", plain, 0 },
        { "nothing in eleven boxes", 1, 9, 0, 0, one, oneDigit({}), Kind::NothingEntered, kNothing, "", plain, 0 },
        { "07 in field 1", 1, 49, 0, 1, two, { "07", "" }, Kind::Stored, "", "", plain, 0 },
        { "50 in field 2", 1, 49, 0, 1, two, { "0750", "" }, Kind::Rejected, kRange149, entry, ex, 0 },
        { "00 in field 1", 1, 49, 0, 1, two, { "00", "" }, Kind::Rejected, kRange149, entry, ex, 0 },
        { "the extra out of range", 1, 49, 0, 1, two, { "07", "50" }, Kind::Rejected, kRange149, entry, ex, 1 },
        { "the entry box before the extra box", 1, 49, 0, 1, two, { "99", "50" }, Kind::Rejected, kRange149, entry, ex, 0 },
        { "12 in fields 1 and 3", 1, 49, 0, 1, two, { "123412", "" }, Kind::Rejected, kTwice, entry, ex, 0 },
        { "12 twice with repeats on", 1, 49, 1, 1, two, { "123412", "" }, Kind::Stored, "", "", plain, 0 },
        { "a short last field is the same number", 1, 49, 0, 1, two, { "055", "" }, Kind::Rejected, kTwice, entry, ex, 0 },
        { "the extra alone", 1, 49, 0, 1, two, { "", "12" }, Kind::Stored, "", "", plain, 0 },
        { "nothing in either box", 1, 49, 0, 1, two, { "", "" }, Kind::NothingEntered, kNothing, "", plain, 0 },
        { "099 below 100", 100, 500, 0, 1, three, { "120099", "" }, Kind::Rejected, kRange100500, entry, ex, 0 },
        { "three-digit extra over 500", 100, 500, 0, 1, three, { "120", "501" }, Kind::Rejected, kRange100500, entry, ex, 1 },
        { "120 twice", 100, 500, 0, 1, three, { "120300120", "" }, Kind::Rejected, kTwice, entry, ex, 0 },
        { "three fields", 100, 500, 0, 1, three, { "120300499", "500" }, Kind::Stored, "", "", plain, 0 },
        { "three-digit nothing", 100, 500, 0, 1, three, { "", "" }, Kind::NothingEntered, kNothing, "", plain, 0 },
    };
    // clang-format on
    for (const Case& c : cases) {
        // Labels any failure with the row's description.
        SCOPED_TRACE(c.what);
        // The rules are set again for each row, since limits, repeats and order differ from row to
        // row.
        setCustomRules(c.lower, c.upper, c.repeat, c.inOrder);
        // storeConstants both judges and stores: the second test shows that even a rejected entry
        // is written to the state.
        const ConstantsOutcome outcome = custom::storeConstants(c.kind, c.boxes);
        // The rows show Rejected for a range or repeat error, NothingEntered when every box is
        // empty, and Stored otherwise.
        EXPECT_EQ(outcome.kind, c.expected);
        // The rows show that a range error wins over a repeat in the same entry. The entry boxes
        // are judged before the extra box, and the extra may repeat a box's number.
        EXPECT_EQ(outcome.message, c.message);
        // In these rows a note titled "Just To Let You Know..." appears only in the one-digit
        // class with upper limit 9, and never when repeats are on with random order.
        EXPECT_EQ(outcome.title, c.title);
        // NothingEntered brings its message but no title, in the Plain style.
        EXPECT_EQ(outcome.style, c.style);
        // Two- and three-digit fields are read from one box at fixed widths: "0750" is 07 and 50,
        // and "055" is 05 and 5, so the short last field repeats 5 and is rejected.
        EXPECT_EQ(outcome.focusBox, c.focus);
    }
}

TEST_F(ConstantChecks, WhatEachOutcomeKeepsAndEmpties)
{
    // Fills all three classes so each step can see which ones were emptied.
    const auto fillAll = [] {
        auto& s = appState();
        s.Custom1Constant = { "1", "", "3", "", "", "", "", "", "", "" };
        s.Custom1ExtraConstant = "4";
        s.Custom2Constant = "0712";
        s.Custom2ExtraConstant = "33";
        s.Custom3Constant = "120";
        s.Custom3ExtraConstant = "450";
    };
    setCustomRules(1, 49, 0, 1);

    // A rejected entry is stored in its class at once and the others stay as they were.
    fillAll();
    // "1250" holds 50, outside 1 to 49. The two-digit class takes the rejected text and the empty
    // extra, while the other classes keep what they held.
    EXPECT_EQ(custom::storeConstants(ConstantClass::TwoDigit, { "1250", "" }).kind, Kind::Rejected);
    EXPECT_EQ(appState().Custom2Constant, "1250");
    EXPECT_EQ(appState().Custom2ExtraConstant, "");
    EXPECT_EQ(appState().Custom1Constant[2], "3");
    EXPECT_EQ(appState().Custom1ExtraConstant, "4");
    EXPECT_EQ(appState().Custom3Constant, "120");

    // An accepted entry leaves its class alone holding constants.
    fillAll();
    // A stored two-digit entry empties the one- and three-digit classes, including their extra
    // boxes.
    EXPECT_EQ(custom::storeConstants(ConstantClass::TwoDigit, { "0712", "09" }).kind, Kind::Stored);
    EXPECT_EQ(appState().Custom2Constant, "0712");
    EXPECT_EQ(appState().Custom2ExtraConstant, "09");
    // A default array has ten empty strings, so this checks that every one-digit box was emptied.
    EXPECT_EQ(appState().Custom1Constant, (std::array<std::string, 10> {}));
    EXPECT_EQ(appState().Custom1ExtraConstant, "");
    EXPECT_EQ(appState().Custom3Constant, "");
    EXPECT_EQ(appState().Custom3ExtraConstant, "");

    // Nothing entered leaves no constants at all.
    fillAll();
    // The limits 1 to 9 suit the one-digit class that the call names.
    setCustomRules(1, 9, 0, 1);
    // NothingEntered empties every class, including the one it was called for.
    EXPECT_EQ(custom::storeConstants(ConstantClass::OneDigit, oneDigit({})).kind, Kind::NothingEntered);
    EXPECT_EQ(appState().Custom1Constant, (std::array<std::string, 10> {}));
    EXPECT_EQ(appState().Custom1ExtraConstant, "");
    EXPECT_EQ(appState().Custom2Constant, "");
    EXPECT_EQ(appState().Custom2ExtraConstant, "");
    EXPECT_EQ(appState().Custom3Constant, "");
    EXPECT_EQ(appState().Custom3ExtraConstant, "");

    // "Off/Cancel" empties its own class only.
    fillAll();
    // Off/Cancel on the three-digit class empties its boxes and its extra box only.
    custom::clearConstants(ConstantClass::ThreeDigit);
    EXPECT_EQ(appState().Custom3Constant, "");
    EXPECT_EQ(appState().Custom3ExtraConstant, "");
    EXPECT_EQ(appState().Custom2Constant, "0712");
    EXPECT_EQ(appState().Custom1ExtraConstant, "4");
    // Clearing the one-digit class leaves the two-digit extra "33" in place.
    custom::clearConstants(ConstantClass::OneDigit);
    EXPECT_EQ(appState().Custom1Constant, (std::array<std::string, 10> {}));
    EXPECT_EQ(appState().Custom1ExtraConstant, "");
    EXPECT_EQ(appState().Custom2ExtraConstant, "33");
}

TEST_F(ConstantChecks, TheUpperLimitChoosesTheClass)
{
    // The class boundaries: up to 9 is one digit, up to 99 two, from 100 three, and 0 counts as
    // one digit.
    EXPECT_EQ(custom::constantClassFor(0), ConstantClass::OneDigit);
    EXPECT_EQ(custom::constantClassFor(9), ConstantClass::OneDigit);
    EXPECT_EQ(custom::constantClassFor(10), ConstantClass::TwoDigit);
    EXPECT_EQ(custom::constantClassFor(99), ConstantClass::TwoDigit);
    EXPECT_EQ(custom::constantClassFor(100), ConstantClass::ThreeDigit);
    EXPECT_EQ(custom::constantClassFor(999), ConstantClass::ThreeDigit);
}

}
