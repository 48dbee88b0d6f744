#pragma once

#include "core/gametable.h"
#include "wheelers/checks.h"
#include "wheelers/wheel.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The Keno and Custom wheelers' computing: a pool of 12 (Custom 15) to 30 numbers, chosen in steps of 3, wheeled
// into forty lotto selections of a third as many numbers (the spots or picks), with up to half of them checked as
// constants. The Custom wheeler may add an extra number to each selection from a pool of three, drawn on its own.
// Both work on the wheeler's own range, 1 to 80 and 1 to 99: the Custom wheeler wheels any game the user
// duplicates, whatever the Custom game is set to.
namespace wheelers {

inline constexpr int kKenoWheelTop = 80;
inline constexpr int kCustomWheelTop = 99;
inline constexpr int kMostPoolBoxes = 30;
inline constexpr int kPoolStep = 3;
inline constexpr int kExtraBoxes = 3;
inline constexpr int kMostExtraConstants = 1;

inline constexpr std::string_view kExtraRangeMessage
    = "You've entered a number that is outside the range of this wheeler. It must be between 1 and 99";

// The smallest pool of the wheeler: 12 for Keno, 15 for Custom.
int fewestPoolBoxes(core::Family family);
// The numbers per selection for a pool size: a third of it.
int spotsOf(int poolSize);
// The most constants at a time: half the spots or picks, rounded down (2 to 5).
int mostPoolConstants(int spots);
// The boxes whose constants the limit counts and switches, from box 1: 15 for 4 or 5 spots, 21 for 6 or 7, 27
// for 8 or 9, 30 for 10.
int countedConstantBoxes(int spots);

// What the window hands over when Compute starts.
struct KenoCustomWheelInput {
    core::Family family = core::Family::Keno; // Keno or Custom
    int poolSize = 12; // the scroll bar's value
    std::string countText; // the spots or picks panel as it reads: "5", or " 5" just after the window reopened
    std::vector<std::string> boxes; // boxes 1 to the pool size
    std::vector<bool> constants; // one flag per box
    bool extra = false; // Custom with "Extra Number" checked
    std::vector<std::string> extras; // the three extra boxes
    std::vector<bool> extraConstants;
};

// The numbers of a selection: the panel's number, read as typed numbers are read (a leading blank skipped).
int selectionSize(const KenoCustomWheelInput& input);

// The constants of a run: the checked boxes' numbers in box order, five at most; Custom's first checked extra.
std::vector<int> poolConstants(const KenoCustomWheelInput& input);
std::optional<int> extraConstant(const KenoCustomWheelInput& input);

// The passes in their order, then whether the pool can make forty different selections at all. Keno and Custom
// run empty, above, below and duplicates over the boxes (group 0); with extra numbers each pass runs over the
// boxes and then over the three extras (group 1), both range passes with the wheeler's own wording, and an
// extra may equal a number of the pool.
std::optional<CheckFailure> checkKenoCustomWheel(const KenoCustomWheelInput& input);

// The picker counts the pool size: KenoPickerCount or CustomPickerCount. Compute sets it before its checks.
void setPickerCount(const KenoCustomWheelInput& input);

// Compute's copy of the boxes into the pool: the whole pool set to 0 first, then elements 1 to the pool size;
// with extra numbers the extra pool too.
void storeKenoCustomPool(const KenoCustomWheelInput& input);
// Closing the window: the pool size into KenoWheelCount or CustomWheelCount, then elements 1 to that size; the
// Custom extras only while CustomWheelExtra is 1.
void saveKenoCustomPool(const KenoCustomWheelInput& input);
// The boxes 1 to the saved pool size as the window shows them: "07" for 7, empty for 0. Nothing before the
// window has closed once.
std::vector<std::string> restoreKenoCustomBoxes(core::Family family);
std::vector<std::string> restoreExtraBoxes();

// The header: title line, date, "Number Of Spots: " or "Number Of Picks: " with the panel's text, the
// constants, the pool in lines of ten (and the extras), "40 Selections".
std::string kenoCustomWheelHeader(const KenoCustomWheelInput& input);

// One selection drawn from the stored pool: the constants first, the other positions from the picker, sorted;
// then the extra number, not compared with the others.
WheelSelection drawKenoCustomSelection(const KenoCustomWheelInput& input);
// Forty pairwise different selections; `beforeComparison` runs before every comparison of the scan, and when it
// answers false nothing comes back. Call it once the input has passed its checks and the pool is stored.
std::vector<WheelSelection> drawKenoCustomWheel(
    const KenoCustomWheelInput& input, const std::function<bool()>& beforeComparison = {});

// The selections' lines: each number "0#" and two blanks, then the extra number in parentheses.
std::string kenoCustomLines(std::span<const WheelSelection> selections);

}
