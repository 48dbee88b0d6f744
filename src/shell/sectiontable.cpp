/*
 * Answers section questions for a game code by looking the code up in core's game table and then
 * in its family's set of windows. An unknown code gives null window names and the all-off toolbar,
 * so callers can pass any code without checking it first.
 */
#include "shell/sectiontable.h"

#include "core/families.h"
#include "core/gametable.h"

using core::Family;
using core::FamilyWindows;
using core::familyWindows;
using core::gameByCode;
using core::GameRow;
using core::hasTracker;

namespace shell {

namespace {

    // Null when the code is not in the game table; the callers below all treat that null as "no
    // window" rather than as an error.
    const FamilyWindows* windowsOf(int code)
    {
        const GameRow* row = gameByCode(code);
        return row ? &familyWindows(row->family) : nullptr;
    }

}

const char* sectionWindow(Section section, int code)
{
    const FamilyWindows* windows = windowsOf(code);
    if (!windows)
        return nullptr;
    switch (section) {
    case Section::Generator:
        // Custom's generator is reached through its set-up.
        return windows->family == Family::Custom ? nullptr : windows->generator;
    case Section::Tracker:
        return windows->tracker;
    case Section::Wheeler:
        return windows->wheeler;
    }
    // Reached only for a value outside the three enumerators.
    return nullptr;
}

const char* oddsWindow(int code)
{
    const FamilyWindows* windows = windowsOf(code);
    return windows ? windows->odds : nullptr;
}

// In a section, that section's own button is off. "Tracker" is off in the Tracker section whatever
// the game is; in any other section it follows hasTracker. For example, a Custom game in the
// Generator section gets generator off, wheeler on, odds off and games on.
ToolbarState toolbarAfter(Section section, int code)
{
    const GameRow* row = gameByCode(code);
    if (!row)
        return kToolbarOff;
    ToolbarState state;
    state.generator = section != Section::Generator;
    state.tracker = section != Section::Tracker && hasTracker(*row);
    state.wheeler = section != Section::Wheeler;
    state.odds = row->family != Family::Custom;
    state.games = true;
    return state;
}

const char* sectionCaption(Section section)
{
    switch (section) {
    case Section::Generator:
        return "Tarvix Plenar! (Number Generator)";
    case Section::Tracker:
        return "Tarvix Plenar! (Statistic-Tracker)";
    case Section::Wheeler:
        return "Tarvix Plenar! (Wheeler)";
    }
    // Fallback for a value outside the enum, so the title is never null.
    return "Tarvix Plenar!";
}

}
