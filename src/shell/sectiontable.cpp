#include "shell/sectiontable.h"

#include "core/gametable.h"

namespace shell {

namespace {

    struct FamilyWindows {
        Family family;
        const char* generator;
        const char* tracker;
        const char* wheeler;
        const char* odds;
    };

    constexpr FamilyWindows kWindows[] = {
        { Family::Pick3, "frmPick3", "frmPick3Analyzer", "frmPick3Wheel", "frmPick3odds" },
        { Family::Pick4, "frmPick4", "frmPick4Stats", "frmPick4Wheel", "frmPick4Odds" },
        { Family::PowerBall, "frmPower", "frmPowerStats", "frmPowerWheel", "frmPowerOdds" },
        { Family::Pick5, "frmPick5", "frmPick5Stats", "frmPick5Wheel", "frmPick5Odds" },
        { Family::Pick6, "frmPick6", "frmPick6Stats", "frmPick6Wheel", "frmPick6Odds" },
        { Family::Keno, "frmKeno", nullptr, "frmKenoWheel", "frmKenoOdds" },
        { Family::Custom, nullptr, nullptr, "frmCustomWheel", nullptr },
    };

    const FamilyWindows* windowsOf(int code)
    {
        const GameRow* row = gameByCode(code);
        if (!row)
            return nullptr;
        for (const FamilyWindows& windows : kWindows) {
            if (windows.family == row->family)
                return &windows;
        }
        return nullptr;
    }

}

const char* sectionWindow(Section section, int code)
{
    const FamilyWindows* windows = windowsOf(code);
    if (!windows)
        return nullptr;
    switch (section) {
    case Section::Generator:
        return windows->generator;
    case Section::Tracker:
        return windows->tracker;
    case Section::Wheeler:
        return windows->wheeler;
    }
    return nullptr;
}

const char* oddsWindow(int code)
{
    const FamilyWindows* windows = windowsOf(code);
    return windows ? windows->odds : nullptr;
}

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
    return "Tarvix Plenar!";
}

}
