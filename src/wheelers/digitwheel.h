#pragma once

#include "core/gametable.h"
#include "wheelers/checks.h"
#include "wheelers/wheel.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The Pick 3 and Pick 4 wheelers' computing: six digits wheeled into twenty selections of three or four digits,
// a constant tied to its position, and with "No Similar Numbers" no two selections that rearrange each other.
namespace wheelers {

// What the window hands over when Compute starts: the six boxes' texts, which positions are constants (one
// flag per position, 3 or 4) and the "No Similar Numbers" box.
struct DigitWheelInput {
    core::Family family = core::Family::Pick3; // Pick3 or Pick4
    std::array<std::string, 6> boxes;
    std::vector<bool> constants;
    bool noSimilar = false;
};

// The most constants at a time: 1 for Pick 3, 2 for Pick 4.
int mostDigitConstants(core::Family family);

// The empty pass and the duplicates pass over boxes 1 to 6 (group 0), then the count of different selections.
std::optional<CheckFailure> checkDigitWheel(const DigitWheelInput& input);

// Writes the boxes into the wheeler's pool; the picker draws from there.
void storeDigitPool(const DigitWheelInput& input);

// The header of the text (from the pool and the constants of the input).
std::string digitWheelHeader(const DigitWheelInput& input);

// Twenty pairwise different selections drawn from the stored pool. Call it once the input has passed its checks
// and the pool is stored.
std::vector<WheelSelection> drawDigitWheel(const DigitWheelInput& input);

// The twenty lines of a run, drawn from the stored pool, each ended by a line feed.
std::string digitWheelLines(const DigitWheelInput& input);

}
