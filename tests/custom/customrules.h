#pragma once

#include "core/appstate.h"

#include <cstdint>

namespace custom_tests {

// The Custom game's range and rules as its set-up leaves them, with five picks: what the constants checks read.
inline void setCustomRules(int lower, int upper, int repeat, int inOrder)
{
    auto& custom = core::appState().Custom;
    custom.LowerNumber = static_cast<std::int16_t>(lower);
    custom.UpperNumber = static_cast<std::int16_t>(upper);
    custom.Repeat = static_cast<std::int16_t>(repeat);
    custom.InOrder = static_cast<std::int16_t>(inOrder);
    custom.CustomPicks = 5;
}

}
