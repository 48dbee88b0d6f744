/*
 * Checks how the Custom set-up is stored and checked. loadSettings reads six keys from a settings
 * store, using the default only for empty text and clamping to the set-up's bars. saveSettings
 * writes the six keys in one call in a fixed order. settingsOf turns a set-up choice into
 * settings, informationTexts describes them and setUpProblem returns the single refusal text.
 * keepConstantsFor decides whether entered constants survive a new upper limit or are all cleared.
 */
#include "core/appstate.h"
#include "custom/customsettings.h"
#include "support/apptest.h"

#include <QStringList>

#include <map>
#include <string>
#include <vector>

using core::appState;
using core::CustomSettings;
using custom::informationTexts;
using custom::keepConstantsFor;
using custom::loadSettings;
using custom::saveSettings;
using custom::settingsOf;
using custom::setUpProblem;

namespace {

class SetUpSettings : public testing_support::AppTest { };

struct LoadCase {
    const char* name;
    std::map<QString, QString> stored;
    CustomSettings expected; // UpperNumber, LowerNumber, Repeat, CustomPicks, Extra, InOrder
};

TEST_F(SetUpSettings, LoadReadsNumbersDefaultsOnlyEmptyTextsAndKeepsTheBarsInRange)
{
    // Defaults are 50, 1, 0, 5, 0, 1. A leading number is read and the rest is dropped ("3.4"
    // gives 3). Upper and lower clamp to 0..999 and picks to 1..10. Repeat has no bar, so 70000
    // stops at the 16-bit maximum 32767. Extra keeps any value, such as -2.
    const std::vector<LoadCase> cases {
        { "first run", {}, { 50, 1, 0, 5, 0, 1 } },
        { "stored values",
            { { "UpperNumber", "75" }, { "LowerNumber", "10" }, { "Repeat", "1" }, { "CustomPicks", "7" },
                { "Extra", "1" }, { "InOrder", "0" } },
            { 75, 10, 1, 7, 1, 0 } },
        // Letters read as 0, not as the default: only an empty text takes the default.
        { "letters", { { "UpperNumber", "abc" }, { "InOrder", "no" } }, { 0, 1, 0, 5, 0, 0 } },
        { "leading number", { { "UpperNumber", " 12abc" }, { "CustomPicks", "3.4" } }, { 12, 1, 0, 3, 0, 1 } },
        { "above the bars", { { "UpperNumber", "5000" }, { "LowerNumber", "1000" }, { "CustomPicks", "99" } },
            { 999, 999, 0, 10, 0, 1 } },
        { "below the bars", { { "UpperNumber", "-3" }, { "LowerNumber", "-40000" }, { "CustomPicks", "0" } },
            { 0, 0, 0, 1, 0, 1 } },
        { "past 16 bits", { { "UpperNumber", "99999999999" }, { "CustomPicks", "1e300" }, { "Repeat", "70000" } },
            { 999, 1, 32767, 10, 0, 1 } },
        { "any other number means yes", { { "Extra", "-2" }, { "Repeat", "0" } }, { 50, 1, 0, 5, -2, 1 } },
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        fakes.settings->values = c.stored;
        const CustomSettings s = loadSettings(*fakes.settings);
        EXPECT_EQ(s.UpperNumber, c.expected.UpperNumber);
        EXPECT_EQ(s.LowerNumber, c.expected.LowerNumber);
        EXPECT_EQ(s.Repeat, c.expected.Repeat);
        EXPECT_EQ(s.CustomPicks, c.expected.CustomPicks);
        EXPECT_EQ(s.Extra, c.expected.Extra);
        EXPECT_EQ(s.InOrder, c.expected.InOrder);
        // Loading must leave the stored values exactly as they were.
        EXPECT_EQ(fakes.settings->values, c.stored) << "reading wrote to the store";
    }
}

// Remembers each save and the order of its values, which a map cannot.
class RecordingSettings final : public platform::SettingsStore {
public:
    // Every key reads as empty, so a load from this store would take only defaults.
    QString value(const QString&) const override { return {}; }
    // Each call adds one entry to saves, so the number of calls can be counted.
    void setValues(const std::vector<platform::SettingValue>& values) override
    {
        QStringList save;
        for (const auto& [key, value] : values)
            save << key + '=' + value;
        saves.push_back(save);
    }
    std::vector<QStringList> saves;
};

TEST_F(SetUpSettings, SaveWritesTheSixKeysInOneSaveInTheirOrder)
{
    RecordingSettings store;
    saveSettings(
        { .UpperNumber = 120, .LowerNumber = 0, .Repeat = 1, .CustomPicks = 10, .Extra = 0, .InOrder = 1 }, store);
    ASSERT_EQ(store.saves.size(), 1u);
    EXPECT_EQ(store.saves[0],
        QStringList({ "UpperNumber=120", "LowerNumber=0", "Repeat=1", "CustomPicks=10", "Extra=0", "InOrder=1" }));
}

TEST_F(SetUpSettings, TheChoiceMakesTheSettingsTheInformationLinesAndTheOneCheck)
{
    const std::string problem = "You've chosen not to have the numbers repeat which is just fine and dandy, however, "
                                "there is a problem with the setup. The number of picks exceeds the number range (in "
                                "other words, there is not enough individual numbers to fill all the picks). Either "
                                "increase the number range or decrease the number of picks.";
    // Choice fields run lower, upper, picks, repeat, extra, inOrder. A set-up is refused only
    // without repeats when picks exceed upper - lower + 1. For example 1..5 holds 5 numbers
    // against 6 picks, and 10..10 holds 1.
    const struct {
        custom::SetUpChoice choice;
        custom::InformationTexts texts;
        bool refused;
    } cases[] = {
        { { 1, 5, 6, false, false, true },
            { "Number Range: 1 - 5", "Number of Picks: 6", "No Repeating Numbers", "No Extra Number",
                "Numerical Order" },
            true },
        { { 1, 5, 6, true, true, false },
            { "Number Range: 1 - 5", "Number of Picks: 6", "Numbers can Repeat", "Extra Number Included",
                "Random Order" },
            false },
        // A range of one number holds one pick.
        { { 10, 10, 1, false, false, true },
            { "Number Range: 10 - 10", "Number of Picks: 1", "No Repeating Numbers", "No Extra Number",
                "Numerical Order" },
            false },
        { { 10, 10, 2, false, false, true },
            { "Number Range: 10 - 10", "Number of Picks: 2", "No Repeating Numbers", "No Extra Number",
                "Numerical Order" },
            true },
        { { 0, 999, 10, false, true, true },
            { "Number Range: 0 - 999", "Number of Picks: 10", "No Repeating Numbers", "Extra Number Included",
                "Numerical Order" },
            false },
    };
    for (const auto& c : cases) {
        const CustomSettings s = settingsOf(c.choice);
        SCOPED_TRACE(c.texts.range + ", " + c.texts.picks);
        EXPECT_EQ(s.LowerNumber, c.choice.lower);
        EXPECT_EQ(s.UpperNumber, c.choice.upper);
        EXPECT_EQ(s.CustomPicks, c.choice.picks);
        EXPECT_EQ(s.Repeat, c.choice.repeat ? 1 : 0);
        EXPECT_EQ(s.Extra, c.choice.extra ? 1 : 0);
        EXPECT_EQ(s.InOrder, c.choice.inOrder ? 1 : 0);
        const custom::InformationTexts t = informationTexts(s);
        EXPECT_EQ(t.range, c.texts.range);
        EXPECT_EQ(t.picks, c.texts.picks);
        EXPECT_EQ(t.repeat, c.texts.repeat);
        EXPECT_EQ(t.extra, c.texts.extra);
        EXPECT_EQ(t.order, c.texts.order);
        // An accepted set-up yields an empty string.
        EXPECT_EQ(setUpProblem(s), c.refused ? problem : std::string());
    }
}

struct SurvivalCase {
    const char* name;
    void (*enter)(core::AppState&);
    int newUpper;
    bool kept;
};

// True only when all ten one-digit boxes and the five other constant texts are empty.
bool allEmpty(const core::AppState& s)
{
    for (const std::string& box : s.Custom1Constant) {
        if (!box.empty())
            return false;
    }
    return s.Custom1ExtraConstant.empty() && s.Custom2Constant.empty() && s.Custom2ExtraConstant.empty()
        && s.Custom3Constant.empty() && s.Custom3ExtraConstant.empty();
}

// The digit classes are 0..9, 10..99 and 100..999. Constants are kept when the new upper limit
// falls in the class of a filled text, and the extra texts count on their own. With nothing
// entered the answer is false.
TEST_F(SetUpSettings, ConstantsSurviveOnlyAnUpperLimitOfTheirClass)
{
    const auto oneDigit = [](core::AppState& s) { s.Custom1Constant[3] = "5"; };
    const auto oneDigitExtra = [](core::AppState& s) { s.Custom1ExtraConstant = "4"; };
    const auto twoDigits = [](core::AppState& s) { s.Custom2Constant = "0712"; };
    const auto twoDigitExtra = [](core::AppState& s) { s.Custom2ExtraConstant = "33"; };
    const auto threeDigits = [](core::AppState& s) { s.Custom3Constant = "120"; };
    const auto threeDigitExtra = [](core::AppState& s) { s.Custom3ExtraConstant = "007"; };
    const auto none = [](core::AppState&) {};
    const SurvivalCase cases[] = {
        { "one digit, 9 to 9", oneDigit, 9, true },
        { "one digit, 9 to 8", oneDigit, 8, false },
        { "one digit, 9 to 10", oneDigit, 10, false },
        { "one-digit extra alone, 9", oneDigitExtra, 9, true },
        { "one-digit extra alone, 5", oneDigitExtra, 5, false },
        { "two digits, 49 to 99", twoDigits, 99, true },
        { "two digits, 49 to 10", twoDigits, 10, true },
        { "two digits, 49 to 100", twoDigits, 100, false },
        { "two digits, 49 to 9", twoDigits, 9, false },
        { "two-digit extra alone, 49 to 50", twoDigitExtra, 50, true },
        { "three digits, 999 to 100", threeDigits, 100, true },
        { "three digits, 999 to 99", threeDigits, 99, false },
        { "three-digit extra alone, 999", threeDigitExtra, 999, true },
        { "none at all", none, 9, false },
    };
    for (const SurvivalCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::resetAppState();
        auto& state = appState();
        c.enter(state);
        // The upper limit changes after the constants are entered, as a new set-up would.
        state.Custom.UpperNumber = static_cast<std::int16_t>(c.newUpper);
        // This copy lets a kept result be compared field by field.
        const core::AppState before = state;
        EXPECT_EQ(keepConstantsFor(state), c.kept);
        if (c.kept) {
            EXPECT_EQ(state.Custom1Constant, before.Custom1Constant);
            EXPECT_EQ(state.Custom1ExtraConstant, before.Custom1ExtraConstant);
            EXPECT_EQ(state.Custom2Constant, before.Custom2Constant);
            EXPECT_EQ(state.Custom2ExtraConstant, before.Custom2ExtraConstant);
            EXPECT_EQ(state.Custom3Constant, before.Custom3Constant);
            EXPECT_EQ(state.Custom3ExtraConstant, before.Custom3ExtraConstant);
        } else {
            EXPECT_TRUE(allEmpty(state));
        }
    }
}

// One matching class keeps every class, including a stray one. A limit that matches no filled
// class clears them all.
TEST_F(SetUpSettings, KeptConstantsKeepEveryClassAndClearedOnesClearThemAll)
{
    auto& state = appState();
    state.Custom1Constant[0] = "3";
    state.Custom2Constant = "0712"; // a stray second class
    state.Custom.UpperNumber = 9;
    EXPECT_TRUE(keepConstantsFor(state));
    EXPECT_EQ(state.Custom1Constant[0], "3");
    EXPECT_EQ(state.Custom2Constant, "0712");

    state.Custom.UpperNumber = 99; // now the two-digit class holds it
    EXPECT_TRUE(keepConstantsFor(state));
    EXPECT_EQ(state.Custom1Constant[0], "3");

    state.Custom.UpperNumber = 500;
    EXPECT_FALSE(keepConstantsFor(state));
    EXPECT_TRUE(allEmpty(state));
}

}
