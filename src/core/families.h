#pragma once

#include "core/gametable.h"

#include <array>
#include <cassert>
#include <span>
#include <string>

// What each family's windows and the controls that other windows reach are called, written once here: the
// section table, the tracker, the results windows, the main window and the tests all read these rows.
struct FamilyWindows {
    Family family;
    const char* prefix; // in the control names: "Pick3", "Pick4", "Power", "Pick5", "Pick6", "Keno", "Custom"
    const char* title; // "Pick 3", "Pick 4", "PowerBall", "Pick 5", "Pick 6", "Keno", "Custom"
    const char* generator; // null where the section has no window of that family
    const char* results; // the multiple-selection window
    const char* resultsBox;
    const char* tracker;
    const char* trackerList;
    const char* compileButton;
    const char* entryDialog;
    const char* statsWindow;
    const char* statsBox;
    const char* findPanel;
    const char* wheeler;
    const char* wheelerStats;
    const char* wheelerCompute;
    const char* odds;
    int entryLength; // digits of a tracked winner; 0 without a tracker
    std::string AppState::*savedText; // the tracker window's list text as last loaded or saved; null without one
};

// All seven families, Pick 3, Pick 4, PowerBall, Pick 5, Pick 6, Keno, Custom.
std::span<const FamilyWindows> familyTable();
const FamilyWindows& familyWindows(Family family);

// The windows that stand alone, one of a kind.
namespace windows {
inline constexpr const char* Welcome = "frmWelcome";
inline constexpr const char* OpeningChoices = "frmOpeningChoices";
inline constexpr const char* Lucky = "frmLucky";
inline constexpr const char* CustomSetUp = "frmCustomEnter";
inline constexpr const char* Calculate = "frmCalculate";
}

namespace tracker {

using TrackerFamily = FamilyWindows;

// Pick 3, Pick 4, PowerBall, Pick 5, Pick 6.
std::span<const TrackerFamily> trackerFamilies();
// Null for Keno and Custom.
const TrackerFamily* trackerFamily(Family family);

// The row of a table that holds one row per tracked family, each with its `family`.
template <typename Row, std::size_t N> const Row& familyRow(const std::array<Row, N>& table, Family family)
{
    for (const Row& row : table) {
        if (row.family == family)
            return row;
    }
    assert(false && "Keno and Custom have no tracker");
    return table[0];
}

// The row the family's windows serve now: the fixed game, or for Pick 5 and Pick 6 the matrix of GameChoice
// (null when GameChoice names none of the family).
const GameRow* currentRow(Family family);
// The entry list of that row, made empty when it does not exist yet; null when there is no row.
EntryList* currentList(Family family);

}
