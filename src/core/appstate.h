#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Everything more than one window needs lives here, once for the whole run. Fields are read and written in
// place; nothing here is saved.
namespace core {

// A tracker's past winners: slots 0 to 74 hold entries oldest first, the first empty slot ends the list, and
// slot 75 always stays empty.
inline constexpr int kEntrySlots = 76;
inline constexpr int kMaxEntries = 75;
using EntryList = std::array<std::string, kEntrySlots>;

struct CustomSettings {
    std::int16_t UpperNumber = 0;
    std::int16_t LowerNumber = 0;
    std::int16_t Repeat = 0;
    std::int16_t CustomPicks = 0;
    std::int16_t Extra = 0;
    std::int16_t InOrder = 0;
};

struct AppState {
    CustomSettings Custom;
    std::int16_t StatusBar = 0;
    float LuckyNumber = 0.0f;
    // The current game or matrix; 0 until the games menu first sends the user to a section.
    std::int16_t GameChoice = 0;

    // Constants of the generators, one text per position for the digit games; the multi-number texts hold
    // the typed digits without separators, two per number. Empty means no constants.
    std::array<std::string, 3> Pick3Constants;
    std::array<std::string, 4> Pick4Constants;
    std::string PowerConstants;
    std::string PowerBallConstant;
    std::string KenoConstants;
    std::array<std::string, 11> Pick5Constants; // 5/26, 5/30, 5/32, 5/34 ... 5/42
    std::array<std::string, 16> Pick6Constants; // 6/25, 6/30 ... 6/54
    std::array<std::string, 10> Custom1Constant;
    std::string Custom1ExtraConstant;
    std::string Custom2Constant;
    std::string Custom2ExtraConstant;
    std::string Custom3Constant;
    std::string Custom3ExtraConstant;

    // A list exists from the first opening of its tracker window on.
    std::optional<EntryList> Pick3Entries, Pick4Entries, PowerEntries;
    std::optional<EntryList> Pick526Entries, Pick530Entries, Pick532Entries, Pick534Entries, Pick535Entries,
        Pick536Entries, Pick537Entries, Pick538Entries, Pick539Entries, Pick540Entries, Pick542Entries;
    std::optional<EntryList> Pick625Entries, Pick630Entries, Pick633Entries, Pick636Entries, Pick639Entries,
        Pick640Entries, Pick642Entries, Pick644Entries, Pick645Entries, Pick646Entries, Pick647Entries, Pick648Entries,
        Pick649Entries, Pick650Entries, Pick651Entries, Pick654Entries;

    // Each tracker window's list text as last loaded or saved; one for all Pick 5 and one for all Pick 6.
    std::string Pick3SavedText, Pick4SavedText, Pick5SavedText, Pick6SavedText, PowerSavedText;

    // Wheel pools, kept for the run. The digit pools hold a digit or nothing per box; Keno and Custom
    // count their boxes from 1, so slot 0 is unused.
    std::array<std::optional<std::int16_t>, 6> Pick3WheelNumbers;
    std::array<std::optional<std::int16_t>, 6> Pick4WheelNumbers;
    std::array<std::int16_t, 15> Pick5WheelNumbers {};
    std::array<std::int16_t, 19> Pick6WheelNumbers {};
    std::array<std::int16_t, 15> PowerWheelNumbers {};
    std::array<std::int16_t, 3> PowerBallWheelNumbers {};
    std::array<std::int16_t, 31> KenoWheelNumbers {};
    std::int16_t KenoWheelCount = 0;
    std::array<std::int16_t, 31> CustomWheelNumbers {};
    std::array<std::int16_t, 4> CustomExtraWheelNumbers {};
    std::int16_t CustomWheelCount = 0;
    std::int16_t CustomWheelExtra = 0;
    std::int16_t CustomPickerCount = 0;
    std::int16_t KenoPickerCount = 0;

    std::string HelpFile;
};

// The one record of the run.
AppState& appState();
// Back to the state of a fresh start (for tests).
void resetAppState();

}
