#pragma once

#include "shell/gametable.h"

#include <span>

// What the tracker's windows of one family are called, so each window can reach the others by name.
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
};

// Pick 3, Pick 4, PowerBall, Pick 5, Pick 6.
std::span<const TrackerFamily> trackerFamilies();
// Null for Keno and Custom.
const TrackerFamily* trackerFamily(Family family);
// The row the family's windows serve now: the fixed game, or for Pick 5 and Pick 6 the matrix of GameChoice
// (null when GameChoice names none of the family).
const GameRow* currentRow(Family family);
// The entry list of that row, made empty when it does not exist yet; null when there is no row.
EntryList* currentList(Family family);

}
