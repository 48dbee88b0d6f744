#pragma once

#include "core/families.h"

#include <array>
#include <cassert>
#include <span>

// The families that keep a tracker, and the rows their windows serve.
namespace tracker {

using TrackerFamily = core::FamilyWindows;

// Pick 3, Pick 4, PowerBall, Pick 5, Pick 6.
std::span<const TrackerFamily> trackerFamilies();
// Null for Keno and Custom.
const TrackerFamily* trackerFamily(core::Family family);

// The row of a table that holds one row per tracked family, each with its `family`.
template <typename Row, std::size_t N> const Row& familyRow(const std::array<Row, N>& table, core::Family family)
{
    for (const Row& row : table) {
        if (row.family == family)
            return row;
    }
    assert(false && "Keno and Custom have no tracker");
    return table[0];
}

// The row the family's windows serve now: the fixed game, or for Pick 5 and Pick 6 the matrix of GameChoice
// (null when GameChoice names none of the family).
const core::GameRow* currentRow(core::Family family);
// The entry list of that row, made empty when it does not exist yet; null when there is no row.
core::EntryList* currentList(core::Family family);

}
