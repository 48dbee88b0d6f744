/*
 * Reads the stored Custom constants back out of the application state as numbers, without changing
 * anything. Each lookup tries the one-digit boxes first, then the two-digit text, then the
 * three-digit text. It takes the first class that has a non-empty entry for the position.
 */
#include "custom/customconstants.h"

#include "platform/numeric.h"

#include <string_view>

namespace custom {

namespace {

    // A constant is the numeric value of its text, so "07" is 7.
    std::optional<int> valueOf(std::string_view text)
    {
        // An empty text means no constant, so a blank box falls through to the next class.
        if (text.empty())
            return std::nullopt;
        return platform::clampToInt16(platform::numericValue(text));
    }

    std::string_view piece(const std::string& text, int position, std::size_t width)
    {
        // Positions count from 1: position 3 of width 2 starts at character 4, so "051207" gives
        // "07".
        const std::size_t start = static_cast<std::size_t>(position - 1) * width;
        if (start >= text.size())
            return {};
        return std::string_view(text).substr(start, width);
    }

}

std::optional<int> positionConstant(const core::AppState& state, int position)
{
    // Positions outside 1 to the box count give nothing instead of indexing past the boxes.
    if (position < 1 || position > static_cast<int>(state.Custom1Constant.size()))
        return std::nullopt;
    if (auto one = valueOf(state.Custom1Constant[static_cast<std::size_t>(position - 1)]))
        return one;
    if (auto two = valueOf(piece(state.Custom2Constant, position, 2)))
        return two;
    return valueOf(piece(state.Custom3Constant, position, 3));
}

std::optional<int> extraConstant(const core::AppState& state)
{
    if (auto one = valueOf(state.Custom1ExtraConstant))
        return one;
    if (auto two = valueOf(state.Custom2ExtraConstant))
        return two;
    return valueOf(state.Custom3ExtraConstant);
}

bool anyConstant(const core::AppState& state)
{
    for (const std::string& box : state.Custom1Constant) {
        if (!box.empty())
            return true;
    }
    return !state.Custom1ExtraConstant.empty() || !state.Custom2Constant.empty() || !state.Custom2ExtraConstant.empty()
        || !state.Custom3Constant.empty() || !state.Custom3ExtraConstant.empty();
}

}
