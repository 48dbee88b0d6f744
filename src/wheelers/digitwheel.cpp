/*
 * Checks and draws the Pick 3 and Pick 4 wheels. checkDigitWheel runs the empty and duplicates
 * passes over the six boxes, then counts the possible selections. storeDigitPool writes the boxes
 * into the pool the pickers draw from, so drawing must come after storing. drawDigitWheel fixes
 * each constant at its position and draws different selections through drawDifferent, keyed by
 * sortedDigitKey when "No Similar Numbers" is on.
 */
#include "wheelers/digitwheel.h"

#include "wheelers/pickers.h"
#include "wheelers/pools.h"

#include <algorithm>
#include <array>

using core::Family;

namespace wheelers {

namespace {

    constexpr std::int16_t kTopDigit = 9;

    // Any family but Pick4 gets three positions.
    int positions(Family family) { return family == Family::Pick4 ? 4 : 3; }

    bool constantAt(const DigitWheelInput& input, int position)
    {
        const auto p = static_cast<std::size_t>(position);
        // A flag beyond the vector's end counts as not constant.
        return p < input.constants.size() && input.constants[p];
    }

    std::vector<std::optional<int>> positionConstants(const DigitWheelInput& input)
    {
        std::vector<std::optional<int>> constants;
        for (int p = 0; p < positions(input.family); ++p) {
            if (constantAt(input, p))
                constants.emplace_back(boxNumber(input.boxes[static_cast<std::size_t>(p)]));
            else
                constants.emplace_back();
        }
        return constants;
    }

}

int mostDigitConstants(Family family) { return family == Family::Pick4 ? 2 : 1; }

std::optional<CheckFailure> checkDigitWheel(const DigitWheelInput& input)
{
    const std::array<BoxGroup, 1> groups {
        { { std::vector<std::string>(input.boxes.begin(), input.boxes.end()), kTopDigit } }
    };
    // Only the empty and duplicates passes run here; no range pass.
    constexpr std::array<PassStep, 2> passes { { { Pass::Empty, 0 }, { Pass::Duplicates, 0 } } };
    if (auto failed = runChecks(groups, passes))
        return failed;
    int free = 0;
    for (int p = 0; p < positions(input.family); ++p)
        free += constantAt(input, p) ? 0 : 1;
    // Six different digits, Pick 3 with one constant: two free positions give C(7, 2) = 21 with
    // noSimilar, or 36 capped at the twenty needed without it.
    const std::int64_t capacity = digitCapacity(differentNumbers(input.boxes), free, input.noSimilar, kDigitSelections);
    return capacityCheck(capacity, kDigitSelections, groups);
}

void storeDigitPool(const DigitWheelInput& input) { storeDigitBoxes(digitPool(input.family), input.boxes); }

std::string digitWheelHeader(const DigitWheelInput& input)
{
    WheelHeader header;
    header.title = input.family == Family::Pick4 ? "Pick 4 Wheeler" : "Pick 3 Wheeler";
    // Any set flag turns the constants mark on.
    header.constantsOn = std::any_of(input.constants.begin(), input.constants.end(), [](bool on) { return on; });
    std::vector<int> digits;
    for (const std::string& box : input.boxes)
        digits.push_back(boxNumber(box));
    header.poolLines.push_back(poolLine(digits, "0", "  "));
    header.selections = kDigitSelections;
    return wheelHeader(header);
}

std::vector<WheelSelection> drawDigitWheel(const DigitWheelInput& input)
{
    const std::vector<std::optional<int>> constants = positionConstants(input);
    const Picker pick = input.family == Family::Pick4 ? Picker([] { return DrawPick4WheelNumber(kTopDigit); })
                                                      : Picker([] { return DrawPick3WheelNumber(kTopDigit); });
    // The draw key follows the same rule as the count in checkDigitWheel: sortedDigitKey with
    // noSimilar, digitKey without.
    return drawDifferent(
        kDigitSelections, [&] { return drawDigitSelection(constants, pick); },
        input.noSimilar ? sortedDigitKey : digitKey);
}

std::string digitWheelLines(const DigitWheelInput& input)
{
    return selectionLines(drawDigitWheel(input), LineStyle::Digits);
}

}
