/*
 * Reads, builds, checks and saves the Custom game's settings. kKeys ties each stored key to its
 * field by pointer to member, along with its default and the ends it is clamped to. loadSettings
 * and saveSettings both walk that one table in the same order. settingsOf turns the set-up's
 * choice into settings, and setUpProblem and keepConstantsFor judge the result against the range
 * and the stored constants.
 */
#include "custom/customsettings.h"

#include "platform/numeric.h"
#include "platform/services.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

using core::AppState;
using core::CustomSettings;

namespace custom {

namespace {

    struct Key {
        const char* name;
        std::int16_t CustomSettings::*field;
        std::int16_t byDefault;
        int lowest, highest; // the bar's ends; the yes/no settings take any number, 0 meaning no
    };

    // In the order OK saves them.
    constexpr Key kKeys[] = {
        { "UpperNumber", &CustomSettings::UpperNumber, 50, kLowestNumber, kHighestNumber },
        { "LowerNumber", &CustomSettings::LowerNumber, 1, kLowestNumber, kHighestNumber },
        { "Repeat", &CustomSettings::Repeat, 0, INT16_MIN, INT16_MAX },
        { "CustomPicks", &CustomSettings::CustomPicks, 5, kFewestPicks, kMostPicks },
        { "Extra", &CustomSettings::Extra, 0, INT16_MIN, INT16_MAX },
        { "InOrder", &CustomSettings::InOrder, 1, INT16_MIN, INT16_MAX },
    };

    std::int16_t flag(bool value) { return value ? 1 : 0; }

}

CustomSettings loadSettings(const platform::SettingsStore& store)
{
    CustomSettings settings;
    for (const Key& key : kKeys) {
        const QString text = store.value(QString::fromLatin1(key.name));
        // A missing or empty key takes the default, but text that reads as 0 is kept as 0 and then
        // clamped, so "0" for CustomPicks becomes 1, not 5.
        if (text.isEmpty()) {
            settings.*key.field = key.byDefault;
            continue;
        }
        // The value passes through clampToInt16 before the key's own ends are applied. The yes/no
        // keys span the full 16-bit range, so any stored number survives and only 0 means no.
        const int value = platform::clampToInt16(platform::numericValue(text.toStdString()));
        settings.*key.field = static_cast<std::int16_t>(std::clamp(value, key.lowest, key.highest));
    }
    return settings;
}

CustomSettings settingsOf(const SetUpChoice& choice)
{
    CustomSettings settings;
    // Each limit is clamped on its own, so a lower limit above the upper one is kept as chosen,
    // and rangeSize then gives zero or less.
    settings.LowerNumber = static_cast<std::int16_t>(std::clamp(choice.lower, kLowestNumber, kHighestNumber));
    settings.UpperNumber = static_cast<std::int16_t>(std::clamp(choice.upper, kLowestNumber, kHighestNumber));
    settings.Repeat = flag(choice.repeat);
    settings.InOrder = flag(choice.inOrder);
    settings.CustomPicks = static_cast<std::int16_t>(std::clamp(choice.picks, kFewestPicks, kMostPicks));
    settings.Extra = flag(choice.extra);
    return settings;
}

int rangeSize(const CustomSettings& settings)
{
    // For example, limits 0 and 999 give 1000, and limits 10 and 5 give -4.
    return static_cast<int>(settings.UpperNumber) - static_cast<int>(settings.LowerNumber) + 1;
}

InformationTexts informationTexts(const CustomSettings& settings)
{
    return {
        "Number Range: " + std::to_string(settings.LowerNumber) + " - " + std::to_string(settings.UpperNumber),
        "Number of Picks: " + std::to_string(settings.CustomPicks),
        settings.Repeat == 0 ? "No Repeating Numbers" : "Numbers can Repeat",
        settings.Extra == 0 ? "No Extra Number" : "Extra Number Included",
        settings.InOrder == 0 ? "Random Order" : "Numerical Order",
    };
}

std::string setUpProblem(const CustomSettings& settings)
{
    // With repeats allowed there is no problem at any size. With repeats off, 1 to 5 with six
    // picks fails, and so does any range whose lower limit is above its upper when there is at
    // least one pick.
    if (settings.Repeat != 0 || settings.CustomPicks <= rangeSize(settings))
        return {};
    return "You've chosen not to have the numbers repeat which is just fine and dandy, however, there is a problem "
           "with the setup. The number of picks exceeds the number range (in other words, there is not enough "
           "individual numbers to fill all the picks). Either increase the number range or decrease the number of "
           "picks.";
}

bool keepConstantsFor(AppState& state)
{
    const int upper = state.Custom.UpperNumber;
    const bool oneDigit = upper == 9;
    const bool twoDigits = upper >= 10 && upper <= 99;
    // An upper limit from 0 to 8 fits none of the three classes, so every constant is emptied for
    // it.
    const bool threeDigits = upper >= 100;
    const bool anyBox = std::any_of(state.Custom1Constant.begin(), state.Custom1Constant.end(),
        [](const std::string& box) { return !box.empty(); });
    // The one-digit class belongs to an upper limit of exactly 9, not to every limit below 10.
    const bool kept = (oneDigit && (anyBox || !state.Custom1ExtraConstant.empty()))
        || (twoDigits && (!state.Custom2Constant.empty() || !state.Custom2ExtraConstant.empty()))
        || (threeDigits && (!state.Custom3Constant.empty() || !state.Custom3ExtraConstant.empty()));
    if (kept)
        return true;
    // Nothing matched, so all classes are emptied together, including a class that held constants
    // for some other limit.
    for (std::string& box : state.Custom1Constant)
        box.clear();
    state.Custom1ExtraConstant.clear();
    state.Custom2Constant.clear();
    state.Custom2ExtraConstant.clear();
    state.Custom3Constant.clear();
    state.Custom3ExtraConstant.clear();
    return false;
}

void saveSettings(const CustomSettings& settings, platform::SettingsStore& store)
{
    // One save for the six: a file holding some new and some old ones would set up a game nobody chose.
    std::vector<platform::SettingValue> values;
    for (const Key& key : kKeys)
        values.push_back({ QString::fromLatin1(key.name), QString::number(settings.*key.field) });
    store.setValues(values);
}

}
