#pragma once

#include "core/gametable.h"

#include <array>
#include <span>
#include <string>

namespace core {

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

// All seven families, Pick 3, Pick 4, PowerBall, Pick 5, Pick 6, Keno, Custom, the five with a tracker first. Open
// to the compiler, so that code that relies on the order of the rows checks it as it builds.
//
// The PowerBall tracker's Find/Highlight button is called "cmdPick6High", a name no row's prefix makes, so the
// Find/Highlight buttons' names live in the tracker window's own layout.
inline constexpr std::array<FamilyWindows, 7> kFamilyTable { {
    { Family::Pick3, "Pick3", "Pick 3", "frmPick3", "frmPick3Multiple", "rtxtPick3Multiple", "frmPick3Analyzer",
        "rtxtPick3Stats", "cmdPick3Hot", "frmPick3StatEntry", "frmPick3PrintStats", "rtxtPick3PS", "frmPick3High",
        "frmPick3Wheel", "cmdPick3WheelStats", "cmdPick3WheelCompute", "frmPick3odds", 3, &AppState::Pick3SavedText },
    { Family::Pick4, "Pick4", "Pick 4", "frmPick4", "frmPick4Multiple", "rtxtPick4Multiple", "frmPick4Stats",
        "rtxtPick4Stats", "cmdPick4Compile", "frmPick4StatEntry", "frmPick4PrintStats", "rtxtPick4PS", "frmPick4High",
        "frmPick4Wheel", "cmdPick4WheelStats", "cmdPick4WheelCompute", "frmPick4Odds", 4, &AppState::Pick4SavedText },
    { Family::PowerBall, "Power", "PowerBall", "frmPower", "frmPowerMultiple", "rtxtPowerMultiple", "frmPowerStats",
        "rtxtPowerStats", "cmdPowerCompile", "frmPowerStatEntry", "frmPowerPrintStats", "rtxtPowerPS", "frmPowerHigh",
        "frmPowerWheel", "cmdPowerWheelStats", "cmdPowerWheelCompute", "frmPowerOdds", 12, &AppState::PowerSavedText },
    { Family::Pick5, "Pick5", "Pick 5", "frmPick5", "frmPick5Multiple", "rtxtPick5Multiple", "frmPick5Stats",
        "rtxtPick5Stats", "cmdPick5Compile", "frmPick5StatEntry", "frmPick5PrintStats", "rtxtPick5PS", "frmPick5High",
        "frmPick5Wheel", "cmdPick5WheelStats", "cmdPick5WheelCompute", "frmPick5Odds", 10, &AppState::Pick5SavedText },
    { Family::Pick6, "Pick6", "Pick 6", "frmPick6", "frmPick6Multiple", "rtxtPick6Multiple", "frmPick6Stats",
        "rtxtPick6Stats", "cmdPick6Compile", "frmPick6StatEntry", "frmPick6PrintStats", "rtxtPick6PS", "frmPick6High",
        "frmPick6Wheel", "cmdPick6WheelStats", "cmdPick6WheelCompute", "frmPick6Odds", 12, &AppState::Pick6SavedText },
    { Family::Keno, "Keno", "Keno", "frmKeno", "frmKenoMultiple", "rtxtKenoMultiple", nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, "frmKenoWheel", nullptr, "cmdKenoWheelCompute", "frmKenoOdds", 0, nullptr },
    { Family::Custom, "Custom", "Custom", "frmCustom", "frmCustomMultiple", "rtxtCustomMultiple", nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, "frmCustomWheel", nullptr, "cmdCustomWheelCompute", nullptr, 0,
        nullptr },
} };

constexpr std::span<const FamilyWindows> familyTable() { return kFamilyTable; }
const FamilyWindows& familyWindows(Family family);

// The windows that stand alone, one of a kind.
namespace windows {
    inline constexpr const char* Welcome = "frmWelcome";
    inline constexpr const char* OpeningChoices = "frmOpeningChoices";
    inline constexpr const char* Lucky = "frmLucky";
    inline constexpr const char* CustomSetUp = "frmCustomEnter";
    inline constexpr const char* Calculate = "frmCalculate";
}

}
