/*
 * Checks, stores, restores and draws the Keno and Custom wheels over state held in appState: the
 * 31-element pool arrays, their saved counts, the picker counts and the Custom extra pool. Compute
 * sets the picker count, runs checkKenoCustomWheel, stores the pool, then draws; closing the
 * window saves the size and boxes, which the restore functions read back as box texts. The
 * selection size comes from the panel's text, and the constants from checked boxes inside the pool
 * size. The extra number is drawn or fixed on its own.
 */
#include "wheelers/kenocustomwheel.h"

#include "core/appstate.h"
#include "platform/numeric.h"
#include "wheelers/pickers.h"
#include "wheelers/pools.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <set>

using core::appState;
using core::Family;

namespace wheelers {

namespace {

    constexpr std::size_t kMostConstants = 5;
    constexpr std::size_t kPoolLine = 10; // boxes to a line of the header

    bool isCustom(const KenoCustomWheelInput& input) { return input.family == Family::Custom; }

    // Element 0 is unused and elements 1 to 30 hold the boxes. The assert admits only Keno and
    // Custom; without it any other family gets the Keno array.
    std::array<std::int16_t, 31>& poolOf(Family family)
    {
        assert(family == Family::Keno || family == Family::Custom);
        return family == Family::Custom ? appState().CustomWheelNumbers : appState().KenoWheelNumbers;
    }

    std::int16_t& countOf(Family family)
    {
        // Any family but Custom gets the Keno count.
        return family == Family::Custom ? appState().CustomWheelCount : appState().KenoWheelCount;
    }

    // Boxes 1 to the pool size into elements 1 to it; slot 0 stays unused.
    void storeBoxes(std::span<std::int16_t> pool, const std::vector<std::string>& boxes, int count)
    {
        // Box k − 1 goes to element k. Positions past the boxes given get 0, and numbers above
        // 9999 are held at 9999 so they fit the 16-bit slot. Example: a count of 12 with 10 boxes
        // writes 0 to elements 11 and 12.
        for (int k = 1; k <= count && static_cast<std::size_t>(k) < pool.size(); ++k) {
            const auto at = static_cast<std::size_t>(k - 1);
            pool[static_cast<std::size_t>(k)]
                = static_cast<std::int16_t>(at < boxes.size() ? std::min(boxNumber(boxes[at]), 9999) : 0);
        }
    }

    std::vector<int> numbersOf(const std::vector<std::string>& boxes, std::size_t from, std::size_t to)
    {
        std::vector<int> numbers;
        // Stops at the vector's end, so a short vector yields fewer numbers.
        for (std::size_t k = from; k < to && k < boxes.size(); ++k)
            numbers.push_back(boxNumber(boxes[k]));
        return numbers;
    }

    int topOf(const KenoCustomWheelInput& input) { return isCustom(input) ? kCustomWheelTop : kKenoWheelTop; }

    // How many different selections the pool can make, counted up to `needed`. Constants that hold the same
    // number twice leave no selection of different numbers at all.
    std::int64_t capacityOf(const KenoCustomWheelInput& input, std::int64_t needed)
    {
        const std::vector<int> constants = poolConstants(input);
        const std::set<int> constantNumbers(constants.begin(), constants.end());
        if (constantNumbers.size() < constants.size())
            return 0;
        // 15 different numbers, two constants, 5 picks: C(13, 3) = 286, capped at the need.
        const std::int64_t numbers = lottoCapacity(differentNumbers(input.boxes),
            static_cast<int>(constantNumbers.size()), static_cast<int>(constants.size()), selectionSize(input), needed);
        if (!input.extra)
            return numbers;
        // The pool count is already at most the need, so the product with at most three extras
        // cannot overflow. A fixed extra multiplies by 1.
        const std::int64_t extras = extraConstant(input) ? 1 : differentNumbers(input.extras);
        return std::min(numbers * extras, needed);
    }

}

int fewestPoolBoxes(Family family) { return family == Family::Custom ? 15 : 12; }

// Integer division: 12 gives 4, 30 gives 10, 14 gives 4.
int spotsOf(int poolSize) { return poolSize / kPoolStep; }

// A negative spot count is treated as 0.
int mostPoolConstants(int spots) { return std::max(spots, 0) / 2; }

int countedConstantBoxes(int spots)
{
    if (spots <= 5)
        return 15;
    if (spots <= 7)
        return 21;
    if (spots <= 9)
        return 27;
    return kMostPoolBoxes;
}

int selectionSize(const KenoCustomWheelInput& input)
{
    // The negated test also turns a non-number into 0; 5.7 becomes 5, and values above 30 become
    // 30.
    const double value = platform::numericValue(input.countText);
    if (!(value > 0))
        return 0;
    return static_cast<int>(std::min(std::floor(value), static_cast<double>(kMostPoolBoxes)));
}

std::vector<int> poolConstants(const KenoCustomWheelInput& input)
{
    std::vector<int> constants;
    // Only boxes inside the pool size count. Checked boxes after the fifth constant are dropped.
    const auto boxes = std::min(input.boxes.size(), static_cast<std::size_t>(std::max(input.poolSize, 0)));
    for (std::size_t k = 0; k < input.constants.size() && k < boxes && constants.size() < kMostConstants; ++k) {
        if (input.constants[k])
            constants.push_back(boxNumber(input.boxes[k]));
    }
    return constants;
}

std::optional<int> extraConstant(const KenoCustomWheelInput& input)
{
    if (!input.extra)
        return std::nullopt;
    // The first checked extra wins; later checks are ignored.
    for (std::size_t k = 0; k < input.extraConstants.size() && k < input.extras.size(); ++k) {
        if (input.extraConstants[k])
            return boxNumber(input.extras[k]);
    }
    return std::nullopt;
}

std::optional<CheckFailure> checkKenoCustomWheel(const KenoCustomWheelInput& input)
{
    const int top = topOf(input);
    std::vector<BoxGroup> groups { { input.boxes, top } };
    std::vector<PassStep> passes;
    std::string_view rangeMessage = kRangeMessage;
    if (input.extra) {
        groups.push_back({ input.extras, top });
        // Each pass runs over the boxes and then the extras before the next pass starts, so an
        // empty extra is reported before an out-of-range box.
        for (const Pass pass : { Pass::Empty, Pass::AboveRange, Pass::BelowRange, Pass::Duplicates }) {
            passes.push_back({ pass, 0 });
            passes.push_back({ pass, 1 });
        }
        // With extras, both groups' range failures use the wheeler's own wording.
        rangeMessage = kExtraRangeMessage;
    } else {
        passes = { { Pass::Empty, 0 }, { Pass::AboveRange, 0 }, { Pass::BelowRange, 0 }, { Pass::Duplicates, 0 } };
    }
    if (auto failed = runChecks(groups, passes, rangeMessage))
        return failed;
    // The count runs only after every pass has succeeded.
    return capacityCheck(capacityOf(input, kSelections), kSelections, groups);
}

void setPickerCount(const KenoCustomWheelInput& input)
{
    const auto count = static_cast<std::int16_t>(std::clamp(input.poolSize, 0, kMostPoolBoxes));
    (isCustom(input) ? appState().CustomPickerCount : appState().KenoPickerCount) = count;
}

void storeKenoCustomPool(const KenoCustomWheelInput& input)
{
    std::array<std::int16_t, 31>& pool = poolOf(input.family);
    // Clearing first zeroes elements left over from an earlier, larger pool.
    pool.fill(0);
    storeBoxes(pool, input.boxes, input.poolSize);
    if (input.extra) {
        appState().CustomExtraWheelNumbers.fill(0);
        storeBoxes(appState().CustomExtraWheelNumbers, input.extras, kExtraBoxes);
    }
}

void saveKenoCustomPool(const KenoCustomWheelInput& input)
{
    const auto size = static_cast<std::int16_t>(std::clamp(input.poolSize, 0, kMostPoolBoxes));
    countOf(input.family) = size;
    storeBoxes(poolOf(input.family), input.boxes, size);
    // Reads CustomWheelExtra in appState, not the input's extra flag; elements past the size keep
    // their old values, since nothing is cleared here.
    if (isCustom(input) && appState().CustomWheelExtra == 1)
        storeBoxes(appState().CustomExtraWheelNumbers, input.extras, kExtraBoxes);
}

std::vector<std::string> restoreKenoCustomBoxes(Family family)
{
    const std::array<std::int16_t, 31>& pool = poolOf(family);
    // A stored count outside 0 to 30 is clamped before the boxes are read.
    const int count = std::clamp<int>(countOf(family), 0, kMostPoolBoxes);
    std::vector<std::string> boxes;
    for (int k = 1; k <= count; ++k)
        boxes.push_back(boxText(pool[static_cast<std::size_t>(k)]));
    return boxes;
}

std::vector<std::string> restoreExtraBoxes()
{
    std::vector<std::string> boxes;
    // Reads elements 1 to 3 of the extra pool.
    for (int k = 1; k <= kExtraBoxes; ++k)
        boxes.push_back(boxText(appState().CustomExtraWheelNumbers[static_cast<std::size_t>(k)]));
    return boxes;
}

std::string kenoCustomWheelHeader(const KenoCustomWheelInput& input)
{
    WheelHeader header;
    header.title = isCustom(input) ? "Custom Wheeler" : "Keno Wheeler";
    // The panel's text goes in as it stands, a leading blank included.
    header.countLine = (isCustom(input) ? "Number Of Picks: " : "Number Of Spots: ") + input.countText;
    header.constantsOn = !poolConstants(input).empty() || extraConstant(input).has_value();
    const auto size = std::min(input.boxes.size(), static_cast<std::size_t>(std::max(input.poolSize, 0)));
    // A pool of 25 gives lines of boxes 0 to 9, 10 to 19 and 20 to 24.
    for (std::size_t from = 0; from < size; from += kPoolLine)
        header.poolLines.push_back(poolLine(numbersOf(input.boxes, from, std::min(from + kPoolLine, size)), "0#", " "));
    if (input.extra)
        header.poolLines.push_back(poolLine(numbersOf(input.extras, 0, input.extras.size()), "(0#)", "    "));
    header.selections = kSelections;
    return wheelHeader(header);
}

WheelSelection drawKenoCustomSelection(const KenoCustomWheelInput& input)
{
    const auto top = static_cast<std::int16_t>(topOf(input));
    const Picker pick = isCustom(input) ? Picker([top] { return DrawCustomWheelNumber(top); })
                                        : Picker([top] { return DrawKenoWheelNumber(top); });
    WheelSelection selection = drawLottoSelection(poolConstants(input), selectionSize(input), pick);
    if (input.extra) {
        const std::optional<int> constant = extraConstant(input);
        // A free extra is drawn with the same top as the pool numbers.
        selection.extra = constant ? *constant : DrawCustomExtraWheelNumber(top);
    }
    return selection;
}

std::vector<WheelSelection> drawKenoCustomWheel(
    const KenoCustomWheelInput& input, const std::function<bool()>& beforeComparison)
{
    // Each draw reads the input again, so the constants and size stay the same for all forty.
    return drawDifferent(
        kSelections, [&input] { return drawKenoCustomSelection(input); }, numberKey, beforeComparison);
}

std::string kenoCustomLines(std::span<const WheelSelection> selections)
{
    return selectionLines(selections, LineStyle::Spaced);
}

}
