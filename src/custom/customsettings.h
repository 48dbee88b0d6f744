#pragma once

#include "core/appstate.h"

#include <string>

namespace platform {
class SettingsStore;
}

// The Custom game's six settings: how the set-up reads them from the settings store, what its OK makes of the
// user's choice, and what it checks, keeps and saves. The set-up window runs these in its own order.
namespace custom {

// The ends of the set-up's scroll bars; a setting outside them could not be shown.
inline constexpr int kLowestNumber = 0;
inline constexpr int kHighestNumber = 999;
inline constexpr int kFewestPicks = 1;
inline constexpr int kMostPicks = 10;

// The settings the set-up opens with: each key's stored text read as a number (0 without one), its default only
// where the text is empty, and the three numbers brought to the nearest value their bar can show. Nothing is
// written to the store.
core::CustomSettings loadSettings(const platform::SettingsStore& store);

// What the set-up's bars and option buttons hold when OK is pressed.
struct SetUpChoice {
    int lower = 0;
    int upper = 0;
    int picks = 0;
    bool repeat = false;
    bool extra = false;
    bool inOrder = false;
};
core::CustomSettings settingsOf(const SetUpChoice& choice);

// How many numbers the range holds, counted in full width so no limit can overflow it.
int rangeSize(const core::CustomSettings& settings);

// The five lines of the generator's information frame, from top to bottom.
struct InformationTexts {
    std::string range, picks, repeat, extra, order;
};
InformationTexts informationTexts(const core::CustomSettings& settings);

// The one thing the set-up refuses: more picks than numbers while numbers may not repeat. Empty when the set-up
// is sound, else the message for the user.
std::string setUpProblem(const core::CustomSettings& settings);

// Constants survive a set-up only when they belong to the class of the new upper limit (one digit: exactly 9;
// two digits: 10 to 99; three digits: 100 and more). Returns true and keeps every constant when some do; else
// every Custom constant of every class is emptied.
bool keepConstantsFor(core::AppState& state);

// Writes the six keys as decimal text in one save, UpperNumber, LowerNumber, Repeat, CustomPicks, Extra, InOrder.
void saveSettings(const core::CustomSettings& settings, platform::SettingsStore& store);

}
