#include "core/families.h"

#include <array>

namespace tracker {

namespace {

    constexpr std::array<TrackerFamily, 5> kFamilies { {
        { Family::Pick3, "Pick3", "Pick 3", "frmPick3Analyzer", "rtxtPick3Stats", "cmdPick3Hot", "frmPick3StatEntry",
            "frmPick3PrintStats", "rtxtPick3PS", "frmPick3High", "frmPick3Wheel", "cmdPick3WheelStats",
            &AppState::Pick3SavedText },
        { Family::Pick4, "Pick4", "Pick 4", "frmPick4Stats", "rtxtPick4Stats", "cmdPick4Compile", "frmPick4StatEntry",
            "frmPick4PrintStats", "rtxtPick4PS", "frmPick4High", "frmPick4Wheel", "cmdPick4WheelStats",
            &AppState::Pick4SavedText },
        { Family::PowerBall, "Power", "PowerBall", "frmPowerStats", "rtxtPowerStats", "cmdPowerCompile",
            "frmPowerStatEntry", "frmPowerPrintStats", "rtxtPowerPS", "frmPowerHigh", "frmPowerWheel",
            "cmdPowerWheelStats", &AppState::PowerSavedText },
        { Family::Pick5, "Pick5", "Pick 5", "frmPick5Stats", "rtxtPick5Stats", "cmdPick5Compile", "frmPick5StatEntry",
            "frmPick5PrintStats", "rtxtPick5PS", "frmPick5High", "frmPick5Wheel", "cmdPick5WheelStats",
            &AppState::Pick5SavedText },
        { Family::Pick6, "Pick6", "Pick 6", "frmPick6Stats", "rtxtPick6Stats", "cmdPick6Compile", "frmPick6StatEntry",
            "frmPick6PrintStats", "rtxtPick6PS", "frmPick6High", "frmPick6Wheel", "cmdPick6WheelStats",
            &AppState::Pick6SavedText },
    } };

}

std::span<const TrackerFamily> trackerFamilies() { return kFamilies; }

const TrackerFamily* trackerFamily(Family family)
{
    for (const TrackerFamily& f : kFamilies) {
        if (f.family == family)
            return &f;
    }
    return nullptr;
}

const GameRow* currentRow(Family family)
{
    switch (family) {
    case Family::Pick3:
        return gameByCode(Game::Pick3);
    case Family::Pick4:
        return gameByCode(Game::Pick4);
    case Family::PowerBall:
        return gameByCode(Game::PowerBall);
    case Family::Pick5:
    case Family::Pick6:
        return currentGame(family);
    case Family::Keno:
    case Family::Custom:
        break;
    }
    return nullptr;
}

EntryList* currentList(Family family)
{
    const GameRow* row = currentRow(family);
    if (!row)
        return nullptr;
    auto& list = entryList(*row);
    if (!list)
        list.emplace();
    return &*list;
}

}
