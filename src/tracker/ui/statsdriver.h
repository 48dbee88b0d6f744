#pragma once

#include "core/gametable.h"

// The statistics drivers: from the entry list of a game, or of the Pick 5 or Pick 6 matrix in GameChoice, to
// the report in the game's statistics window.
namespace tracker {

// Whether the family's statistics window is open; the tracker's compile button shows it as "Refresh Stats".
bool statsWindowOpen(core::Family family);

// Who asks for the statistics. The caller says what it is: a wheeler's "Statistics" button passes Wheeler
// however its click came (mouse, keyboard, shortcut, assistive tool); everything else is the tracker.
enum class StatsCaller {
    Tracker, // the compile button, a sort option, a Remove button
    Wheeler,
};

// A wheeler caller first reloads the list from its file; a file that is there but cannot be read is said so, and
// that is all, and one of more winners than a list keeps is said so before the report of its oldest. With no
// entry a "Whoops" message is all; otherwise the statistics window opens when it is closed, the report is built
// and the window comes to the front. True when the report was built.
bool compileStats(core::Family family, StatsCaller caller);

// For a wheeler's "Statistics" handler once the driver has built the report: shows the statistics window's "Remove
// Oldest" and "Remove Newest" with the oldest and newest entries. Nothing when the window is not open.
void showRemoveControls(core::Family family);

}
