#pragma once

#include "core/appstate.h"
#include "core/gametable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The wheelers' pools live in the application state for the whole run: a wheeler fills its boxes from its pool as
// it opens and writes them back as it closes and as it computes. The pickers read only the pools.
namespace wheelers {

// A Pick 3 or Pick 4 pool: a digit per box, or nothing for an empty box.
using DigitPool = std::array<std::optional<std::int16_t>, 6>;
DigitPool& digitPool(core::Family family);

// Box texts into a digit pool: a box holding a digit stores it, any other box stores nothing.
void storeDigitBoxes(DigitPool& pool, std::span<const std::string, 6> boxes);
// A digit pool back into box texts. Six zeros come back as six empty boxes: that is what an untouched pool of
// a fresh start would otherwise show.
std::array<std::string, 6> restoreDigitBoxes(const DigitPool& pool);

// The number of a two-digit box: the value of its digits, 0 when it is empty.
int boxNumber(const std::string& text);
// A two-digit pool element back into its box: "07" for 7, an empty box for 0.
std::string boxText(std::int16_t element);

}
