#pragma once

#include "core/appstate.h"
#include "core/gametable.h"

#include <QDateTime>

#include <string>

namespace tracker {

// The past-winners text of a tracker window: a dated title, a header over five columns of fifteen entries, and
// fifteen rows filled down the first column and on to the next, oldest first. Nineteen lines, each ended by a
// line feed but the last. Blank counts, not visual alignment, are what stays fixed: the list font is
// proportional.
std::string winnersListText(const core::GameRow& game, const core::EntryList& list, const QDateTime& today);

// One cell: the slot's digits put into the family's pattern; an empty slot is an empty cell. A slot that is not
// all digits shows as it stands, on one line.
std::string winnerCell(core::Family family, const std::string& entry);

}
