/*
 * Converts between box texts and the pools in the application state: one-digit boxes become
 * optional digits for Pick 3 and Pick 4, and two-digit boxes become numbers, with 0 for an empty
 * box.
 */
#include "wheelers/pools.h"

#include "platform/format.h"

#include <algorithm>
#include <cassert>

using core::appState;
using core::Family;

namespace wheelers {

DigitPool& digitPool(Family family)
{
    assert(family == Family::Pick3 || family == Family::Pick4);
    return family == Family::Pick4 ? appState().Pick4WheelNumbers : appState().Pick3WheelNumbers;
}

void storeDigitBoxes(DigitPool& pool, std::span<const std::string, 6> boxes)
{
    for (std::size_t k = 0; k < pool.size(); ++k) {
        const std::string& text = boxes[k];
        // Only a single character from 0 to 9 counts, so an empty text or "12" leaves the slot
        // empty.
        if (text.size() == 1 && text[0] >= '0' && text[0] <= '9')
            pool[k] = static_cast<std::int16_t>(text[0] - '0');
        else
            pool[k].reset();
    }
}

std::array<std::string, 6> restoreDigitBoxes(const DigitPool& pool)
{
    std::array<std::string, 6> boxes;
    // An empty slot does not equal 0, so this holds only when all six slots hold 0.
    const bool allZero = std::all_of(pool.begin(), pool.end(), [](const auto& digit) { return digit == 0; });
    if (allZero)
        return boxes;
    for (std::size_t k = 0; k < pool.size(); ++k) {
        if (pool[k])
            boxes[k] = std::to_string(*pool[k]);
    }
    return boxes;
}

int boxNumber(const std::string& text)
{
    int number = 0;
    for (const char c : text) {
        // The boxes hold two digits at most; a longer text stops before it could overflow.
        if (c < '0' || c > '9' || number > 9999)
            break;
        number = number * 10 + (c - '0');
    }
    return number;
}

std::string boxText(std::int16_t element)
{
    return element == 0 ? std::string() : platform::formatNumber(element, "0#");
}

}
