#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What every wheeler checks before it computes. A wheeler runs its passes in order, and each pass walks all
// its boxes before the next begins, so an empty box anywhere is reported before a number out of range anywhere.
namespace wheelers {

inline constexpr std::string_view kRangeMessage = "You've entered a number that is outside the range of this game.";

// One row or group of number boxes: their texts (the typed digits, "" for an empty box) and the top of their
// range.
struct BoxGroup {
    std::vector<std::string> texts;
    int top = 0;
};

enum class Pass {
    Empty, // a box without a number
    AboveRange, // a number greater than the group's top
    BelowRange, // a number below 1
    Duplicates, // a box whose text equals an earlier box's text
};

struct PassStep {
    Pass pass;
    int group = 0; // index into the groups checked
};

// The message box a failed check shows (exclamation icon, OK), and the box that then takes the focus: its
// group, and its index in that group's texts.
struct CheckFailure {
    std::string message;
    std::string title;
    int group = 0;
    int box = 0;
    bool operator==(const CheckFailure&) const = default;
};

// The first failure of the passes, in their order; nothing when all pass. The duplicates pass compares the
// texts, so "5" and "05" are different boxes to it.
std::optional<CheckFailure> runChecks(
    std::span<const BoxGroup> groups, std::span<const PassStep> steps, std::string_view rangeMessage = kRangeMessage);

// How many different selections a pool can make, counted up to `needed` (a larger count comes back as
// `needed`):
// - digit selections, a digit per position from `digits` different digits, the constant positions fixed; with
//   `rearrangementsAlike` two selections of the same digits in another order count as one;
std::int64_t digitCapacity(int digits, int freePositions, bool rearrangementsAlike, std::int64_t needed);
// - sorted selections of `positions` different numbers from a pool of `numbers` different numbers, of which
//   `constantNumbers` different ones fill `constants` positions of every selection.
std::int64_t lottoCapacity(int numbers, int constantNumbers, int constants, int positions, std::int64_t needed);

// The answer when a pool cannot make `needed` different selections: the same number typed twice (once with a
// leading zero) passes the duplicates pass but leaves too few different numbers. The focus goes to the later
// box of the first two boxes, in the order of the groups, that hold the same number.
std::optional<CheckFailure> capacityCheck(std::int64_t capacity, std::int64_t needed, std::span<const BoxGroup> groups);

// The different numbers among the texts, empty boxes not counted.
int differentNumbers(std::span<const std::string> texts);

}
