#pragma once

#include "core/appstate.h"
#include "core/gametable.h"

#include <string>

// Operations on a tracker's entry list. Slots 0 to 74 hold the entries oldest first; the first empty slot ends
// the list for storing and removing, while counting looks at every slot, so entries after a gap (a blank line
// in a hand-edited file) still count.
namespace tracker {

// Non-empty slots among 0 to 74.
int countEntries(const core::EntryList& list);

// Makes room for one more entry when all 75 slots are in use by dropping the oldest.
void makeRoom(core::EntryList& list);
// Puts the entry into the first empty slot among 0 to 74; nothing when none is empty.
void storeEntry(core::EntryList& list, const std::string& entry);
// Empties the slot before the first empty one of slots 1 to 75: the newest entry.
void removeNewest(core::EntryList& list);
// Moves every entry down one slot up to the first empty one, dropping the oldest.
void removeOldest(core::EntryList& list);
// Empties slots 0 to 74.
void clearEntries(core::EntryList& list);
// The entry before the first empty one of slots 1 to 75.
const std::string& newestEntry(const core::EntryList& list);

// The saved list text of a tracker window; Pick 5 and Pick 6 have one each for all their matrices.
std::string& savedText(core::Family family);

}
