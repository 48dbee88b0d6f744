#pragma once

#include "core/gametable.h"

// The statistics drivers: from the entry list of a game, or of the Pick 5 or Pick 6 matrix in GameChoice, to
// the report in the game's statistics window.
namespace tracker {

// Whether the family's statistics window is open; the tracker's compile button shows it as "Refresh Stats".
bool statsWindowOpen(Family family);

// A wheeler caller first reloads the list from its file. With no entry a "Whoops" message is all; otherwise the
// statistics window opens when it is closed, the report is built and the window comes to the front.
void compileStats(Family family);
inline void CompilePick3Stats() { compileStats(Family::Pick3); }
inline void CompilePick4Stats() { compileStats(Family::Pick4); }
inline void CompilePowerStats() { compileStats(Family::PowerBall); }
inline void CompilePick5Stats() { compileStats(Family::Pick5); }
inline void CompilePick6Stats() { compileStats(Family::Pick6); }

// For a wheeler's "Statistics" handler once the driver has returned: shows the statistics window's "Remove
// Oldest" and "Remove Newest" with the oldest and newest entries. Nothing when the window is not open.
void showRemoveControls(Family family);

}
