#pragma once

#include "core/gametable.h"

#include <array>
#include <cassert>
#include <span>
#include <string>

// What the tracker's windows and controls of one family are called, so each window can reach the others by
// name, and where the family's saved list text is kept.
namespace tracker {

struct TrackerFamily {
    Family family;
    const char* prefix; // in the control names: "Pick3", "Pick4", "Power", "Pick5", "Pick6"
    const char* title; // "Pick 3", "Pick 4", "PowerBall", "Pick 5", "Pick 6"
    const char* trackerWindow;
    const char* trackerList;
    const char* compileButton;
    const char* entryDialog;
    const char* statsWindow;
    const char* statsBox;
    const char* findPanel;
    const char* wheelerWindow;
    const char* wheelerStatsButton;
    std::string AppState::*savedText; // the tracker window's list text as last loaded or saved
};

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
