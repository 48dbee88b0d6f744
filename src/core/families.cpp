#include "core/families.h"

#include <array>
#include <cassert>

namespace core {

namespace {

    // The PowerBall tracker's Find/Highlight button has always been called "cmdPick6High"; that name lives in the
    // tracker window's own layout.
    constexpr std::array<FamilyWindows, 7> kFamilies { {
        { Family::Pick3, "Pick3", "Pick 3", "frmPick3", "frmPick3Multiple", "rtxtPick3Multiple", "frmPick3Analyzer",
            "rtxtPick3Stats", "cmdPick3Hot", "frmPick3StatEntry", "frmPick3PrintStats", "rtxtPick3PS", "frmPick3High",
            "frmPick3Wheel", "cmdPick3WheelStats", "cmdPick3WheelCompute", "frmPick3odds", 3,
            &AppState::Pick3SavedText },
        { Family::Pick4, "Pick4", "Pick 4", "frmPick4", "frmPick4Multiple", "rtxtPick4Multiple", "frmPick4Stats",
            "rtxtPick4Stats", "cmdPick4Compile", "frmPick4StatEntry", "frmPick4PrintStats", "rtxtPick4PS",
            "frmPick4High", "frmPick4Wheel", "cmdPick4WheelStats", "cmdPick4WheelCompute", "frmPick4Odds", 4,
            &AppState::Pick4SavedText },
        { Family::PowerBall, "Power", "PowerBall", "frmPower", "frmPowerMultiple", "rtxtPowerMultiple", "frmPowerStats",
            "rtxtPowerStats", "cmdPowerCompile", "frmPowerStatEntry", "frmPowerPrintStats", "rtxtPowerPS",
            "frmPowerHigh", "frmPowerWheel", "cmdPowerWheelStats", "cmdPowerWheelCompute", "frmPowerOdds", 12,
            &AppState::PowerSavedText },
        { Family::Pick5, "Pick5", "Pick 5", "frmPick5", "frmPick5Multiple", "rtxtPick5Multiple", "frmPick5Stats",
            "rtxtPick5Stats", "cmdPick5Compile", "frmPick5StatEntry", "frmPick5PrintStats", "rtxtPick5PS",
            "frmPick5High", "frmPick5Wheel", "cmdPick5WheelStats", "cmdPick5WheelCompute", "frmPick5Odds", 10,
            &AppState::Pick5SavedText },
        { Family::Pick6, "Pick6", "Pick 6", "frmPick6", "frmPick6Multiple", "rtxtPick6Multiple", "frmPick6Stats",
            "rtxtPick6Stats", "cmdPick6Compile", "frmPick6StatEntry", "frmPick6PrintStats", "rtxtPick6PS",
            "frmPick6High", "frmPick6Wheel", "cmdPick6WheelStats", "cmdPick6WheelCompute", "frmPick6Odds", 12,
            &AppState::Pick6SavedText },
        { Family::Keno, "Keno", "Keno", "frmKeno", "frmKenoMultiple", "rtxtKenoMultiple", nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, "frmKenoWheel", nullptr, "cmdKenoWheelCompute", "frmKenoOdds", 0,
            nullptr },
        { Family::Custom, "Custom", "Custom", "frmCustom", "frmCustomMultiple", "rtxtCustomMultiple", nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, "frmCustomWheel", nullptr, "cmdCustomWheelCompute", nullptr, 0,
            nullptr },
    } };

}

std::span<const FamilyWindows> familyTable() { return kFamilies; }

const FamilyWindows& familyWindows(Family family)
{
    for (const FamilyWindows& f : kFamilies) {
        if (f.family == family)
            return f;
    }
    assert(false && "every family has a row");
    return kFamilies[0];
}

}
