#pragma once

#include "core/appstate.h"

#include <optional>

// The Custom game's constants as its draws, its texts and its wheeler read them. At most one of the three
// classes (one-digit boxes, two-digit and three-digit entry texts) holds constants at a time, but every reader
// looks them up in class order so that a stray second class can never change what a position gets.
namespace custom {

// The constant of position 1 to 10, or nothing: the one-digit box of the position, else its two characters of
// the two-digit text, else its three of the three-digit text. A piece past the end of its text is empty.
std::optional<int> positionConstant(const core::AppState& state, int position);
// The extra number's constant, looked up in the same class order.
std::optional<int> extraConstant(const core::AppState& state);
// Whether any constant of any class is set, the extra ones included ("Constants: On").
bool anyConstant(const core::AppState& state);

}
