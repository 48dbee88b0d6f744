/*
 * Implements the tracker's list operations on the fixed slot array. Each operation scans for the
 * first empty slot. The file also reaches each tracked family's saved list text in the app state.
 */
#include "tracker/entrylist.h"

#include "stats/statistics.h"
#include "tracker/trackerfamilies.h"

#include <algorithm>
#include <cassert>

using core::appState;
using core::EntryList;
using core::Family;
using core::kEntrySlots;
using core::kMaxEntries;

namespace tracker {

namespace {

    // Slot 75 always stays empty, so a scan from `from` always stops.
    std::size_t firstEmpty(const EntryList& list, std::size_t from)
    {
        std::size_t k = from;
        // Example: slots A, B, "" give 2 when scanned from 0. A list with all 75 slots filled
        // gives 75, where the scan is capped.
        while (k < kEntrySlots - 1 && !list[k].empty())
            ++k;
        return k;
    }

}

// The reports count the same slots that a list can fill.
static_assert(stats::kReportSlots == kMaxEntries);
int countEntries(const EntryList& list) { return stats::entryCount(list); }

void makeRoom(EntryList& list)
{
    // countEntries counts every slot, including any after a gap, so the shift happens only when
    // all 75 slots are filled.
    if (countEntries(list) < kMaxEntries)
        return;
    std::move(list.begin() + 1, list.begin() + kMaxEntries, list.begin());
    list[kMaxEntries - 1].clear();
}

void storeEntry(EntryList& list, const std::string& entry)
{
    const std::size_t k = firstEmpty(list, 0);
    if (k < kMaxEntries)
        list[k] = entry;
}

// Scanning from slot 1 keeps the index at 0 or more. On an empty list, slot 0 is cleared, and it
// is already empty.
void removeNewest(EntryList& list) { list[firstEmpty(list, 1) - 1].clear(); }

void removeOldest(EntryList& list)
{
    for (std::size_t k = 0; k < kMaxEntries; ++k) {
        // When k is 74, this reads slot 75, which always stays empty, so the last slot ends up
        // empty. Entries after a gap are not moved.
        list[k] = list[k + 1];
        if (list[k].empty())
            break;
    }
}

void clearEntries(EntryList& list) { std::fill(list.begin(), list.begin() + kMaxEntries, std::string()); }

const std::string& newestEntry(const EntryList& list) { return list[firstEmpty(list, 1) - 1]; }

std::string& savedText(Family family)
{
    const TrackerFamily* names = trackerFamily(family);
    assert(names && "Keno and Custom have no tracker");
    // savedText is a pointer to a member of the app state, so the returned reference writes
    // straight into that state.
    return appState().*(names->savedText);
}

}
