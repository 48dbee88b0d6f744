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
// clang-format off
inline constexpr std::array<FamilyWindows, 7> kFamilyTable { {
    { .family = Family::Pick3, .prefix = "Pick3", .title = "Pick 3", .generator = "frmPick3",
        .results = "frmPick3Multiple", .resultsBox = "rtxtPick3Multiple", .tracker = "frmPick3Analyzer",
        .trackerList = "rtxtPick3Stats", .compileButton = "cmdPick3Hot", .entryDialog = "frmPick3StatEntry",
        .statsWindow = "frmPick3PrintStats", .statsBox = "rtxtPick3PS", .findPanel = "frmPick3High",
        .wheeler = "frmPick3Wheel", .wheelerStats = "cmdPick3WheelStats", .wheelerCompute = "cmdPick3WheelCompute",
        .odds = "frmPick3odds", .entryLength = 3, .savedText = &AppState::Pick3SavedText },
    { .family = Family::Pick4, .prefix = "Pick4", .title = "Pick 4", .generator = "frmPick4",
        .results = "frmPick4Multiple", .resultsBox = "rtxtPick4Multiple", .tracker = "frmPick4Stats",
        .trackerList = "rtxtPick4Stats", .compileButton = "cmdPick4Compile", .entryDialog = "frmPick4StatEntry",
        .statsWindow = "frmPick4PrintStats", .statsBox = "rtxtPick4PS", .findPanel = "frmPick4High",
        .wheeler = "frmPick4Wheel", .wheelerStats = "cmdPick4WheelStats", .wheelerCompute = "cmdPick4WheelCompute",
        .odds = "frmPick4Odds", .entryLength = 4, .savedText = &AppState::Pick4SavedText },
    { .family = Family::PowerBall, .prefix = "Power", .title = "PowerBall", .generator = "frmPower",
        .results = "frmPowerMultiple", .resultsBox = "rtxtPowerMultiple", .tracker = "frmPowerStats",
        .trackerList = "rtxtPowerStats", .compileButton = "cmdPowerCompile", .entryDialog = "frmPowerStatEntry",
        .statsWindow = "frmPowerPrintStats", .statsBox = "rtxtPowerPS", .findPanel = "frmPowerHigh",
        .wheeler = "frmPowerWheel", .wheelerStats = "cmdPowerWheelStats", .wheelerCompute = "cmdPowerWheelCompute",
        .odds = "frmPowerOdds", .entryLength = 12, .savedText = &AppState::PowerSavedText },
    { .family = Family::Pick5, .prefix = "Pick5", .title = "Pick 5", .generator = "frmPick5",
        .results = "frmPick5Multiple", .resultsBox = "rtxtPick5Multiple", .tracker = "frmPick5Stats",
        .trackerList = "rtxtPick5Stats", .compileButton = "cmdPick5Compile", .entryDialog = "frmPick5StatEntry",
        .statsWindow = "frmPick5PrintStats", .statsBox = "rtxtPick5PS", .findPanel = "frmPick5High",
        .wheeler = "frmPick5Wheel", .wheelerStats = "cmdPick5WheelStats", .wheelerCompute = "cmdPick5WheelCompute",
        .odds = "frmPick5Odds", .entryLength = 10, .savedText = &AppState::Pick5SavedText },
    { .family = Family::Pick6, .prefix = "Pick6", .title = "Pick 6", .generator = "frmPick6",
        .results = "frmPick6Multiple", .resultsBox = "rtxtPick6Multiple", .tracker = "frmPick6Stats",
        .trackerList = "rtxtPick6Stats", .compileButton = "cmdPick6Compile", .entryDialog = "frmPick6StatEntry",
        .statsWindow = "frmPick6PrintStats", .statsBox = "rtxtPick6PS", .findPanel = "frmPick6High",
        .wheeler = "frmPick6Wheel", .wheelerStats = "cmdPick6WheelStats", .wheelerCompute = "cmdPick6WheelCompute",
        .odds = "frmPick6Odds", .entryLength = 12, .savedText = &AppState::Pick6SavedText },
    { .family = Family::Keno, .prefix = "Keno", .title = "Keno", .generator = "frmKeno", .results = "frmKenoMultiple",
        .resultsBox = "rtxtKenoMultiple", .tracker = nullptr, .trackerList = nullptr, .compileButton = nullptr,
        .entryDialog = nullptr, .statsWindow = nullptr, .statsBox = nullptr, .findPanel = nullptr,
        .wheeler = "frmKenoWheel", .wheelerStats = nullptr, .wheelerCompute = "cmdKenoWheelCompute",
        .odds = "frmKenoOdds", .entryLength = 0, .savedText = nullptr },
    { .family = Family::Custom, .prefix = "Custom", .title = "Custom", .generator = "frmCustom",
        .results = "frmCustomMultiple", .resultsBox = "rtxtCustomMultiple", .tracker = nullptr, .trackerList = nullptr,
        .compileButton = nullptr, .entryDialog = nullptr, .statsWindow = nullptr, .statsBox = nullptr,
        .findPanel = nullptr, .wheeler = "frmCustomWheel", .wheelerStats = nullptr,
        .wheelerCompute = "cmdCustomWheelCompute", .odds = nullptr, .entryLength = 0, .savedText = nullptr },
} };
// clang-format on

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
