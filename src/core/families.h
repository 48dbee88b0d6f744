#pragma once

#include "core/gametable.h"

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

// All seven families, Pick 3, Pick 4, PowerBall, Pick 5, Pick 6, Keno, Custom.
std::span<const FamilyWindows> familyTable();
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
