#pragma once

#include "core/appstate.h"

#include <QLocale>

#include <optional>
#include <string>
#include <vector>

// The Custom game's draws and the text of its multiple selections, under the settings and constants of the
// application state.
namespace custom {

// One selection: its numbers in the order they are shown, and the extra number when the game has one.
struct Selection {
    std::vector<int> numbers;
    std::optional<int> extra;
};

// One routine for the four combinations of repeats and extra number. A position with a constant takes it as it
// stands; every other position takes a draw from the range, and with repeats off a draw that equals an earlier
// position is drawn again, as long as the range still holds a number the earlier positions do not. The numbers
// (constants included) are sorted when the game shows them in order; the extra number is its constant or a draw
// of its own, compared with nothing and never sorted.
Selection drawSelection(const core::AppState& state);

// How wide the results window and its text box are made for the game's numbers, in twips.
struct ResultsWidths {
    double window;
    double box;
};
ResultsWidths resultsWidths(const core::CustomSettings& settings);

// The whole text of `count` fresh selections, headed by the system's short date and time in `locale`.
std::string selectionsText(const core::AppState& state, int count, const QLocale& locale = QLocale::system());

}
