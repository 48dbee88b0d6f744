#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The frame every wheeler's Compute shares once its checks have passed: drawing a selection from a picker, the
// rule that makes the selections pairwise different, the header of the text and its lines.
namespace wheelers {

inline constexpr int kDigitSelections = 20; // Pick 3, Pick 4
inline constexpr int kSelections = 40; // every other wheeler

// One wheeled selection: its numbers in their final order (digits in position order, lotto numbers sorted), and
// the PowerBall or Custom extra number drawn on its own.
struct WheelSelection {
    std::vector<int> numbers;
    std::optional<int> extra;
    bool operator==(const WheelSelection&) const = default;
};

using Picker = std::function<int()>;

// Position p takes its constant when it has one, else the picker's digit; digits may repeat.
WheelSelection drawDigitSelection(std::span<const std::optional<int>> constants, const Picker& pick);
// The constants fill the first positions untested; each other position takes the picker's number, drawn again
// while it equals an earlier position. Then the numbers are sorted.
WheelSelection drawLottoSelection(std::span<const int> constants, int positions, const Picker& pick);

// The key of a selection: its numbers with one character each (digit games) or two ("0#"), then the extra one
// "0#". Two selections are alike when their keys are.
std::string digitKey(const WheelSelection& selection);
std::string numberKey(const WheelSelection& selection);
// The digits sorted: rearrangements of one another share it.
std::string sortedDigitKey(const WheelSelection& selection);

// Draws `count` selections one after another, then scans the pairs (i, j), j after i: when j's key equals i's,
// j is drawn again until its key differs, and the scan starts over from the first pair, until a whole pass finds
// no equal pair. Call it only once the pool has been counted to make at least `count` different keys: then the
// scan ends. `beforeComparison` runs before every comparison of the scan (the Keno and Custom wheelers yield
// there); when it answers false the scan stops where it is and nothing is returned.
std::vector<WheelSelection> drawDifferent(int count, const std::function<WheelSelection()>& draw,
    const std::function<std::string(const WheelSelection&)>& keyOf, const std::function<bool()>& beforeComparison = {});

// The header of a wheeled text, every line ended by a line feed.
struct WheelHeader {
    std::string title; // "Pick 3 Wheeler", "5/39 Wheeler"
    std::string countLine; // "Number Of Spots: 5" for Keno and Custom; none for the others
    bool constantsOn = false;
    std::vector<std::string> poolLines;
    int selections = kSelections;
};
// The date and time come from the services' clock.
std::string wheelHeader(const WheelHeader& header);

// A pool line: each number with the pattern ("0", "0#", "(0#)"), followed by `after`.
std::string poolLine(std::span<const int> numbers, std::string_view pattern, std::string_view after);

// A selection's line, without its line feed.
enum class LineStyle {
    Digits, // 3 - 0 - 9
    Joined, // 03 - 10 - 29 - 33 - 41, then an extra number as      (07)
    Spaced, // each number "0#" and two blanks, then an extra number as      (07)
};
std::string selectionLine(const WheelSelection& selection, LineStyle style);

// The lines of the selections, each ended by a line feed, the last one too.
std::string selectionLines(std::span<const WheelSelection> selections, LineStyle style);

}
