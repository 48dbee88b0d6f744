#pragma once

#include "core/gametable.h"

#include <optional>
#include <string>

namespace tracker {

// Characters of one typed winner: one per digit for Pick 3 and Pick 4, two per number for the others.
int entryLength(core::Family family);

struct EntryProblem {
    std::string title;
    std::string message;
    bool clearsBox; // only the digits check empties the entry box
};

// The checks of a typed winner (UTF-8), in their order; the first that fails is reported.
std::optional<EntryProblem> checkWinnerEntry(const core::GameRow& game, const std::string& text);

}
