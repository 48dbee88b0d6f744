#include "entrylist.h"

#include <algorithm>
#include <cassert>

namespace tracker {

namespace {

    // Slot 75 always stays empty, so a scan from `from` always stops.
    std::size_t firstEmpty(const EntryList& list, std::size_t from)
    {
        std::size_t k = from;
        while (k < kEntrySlots - 1 && !list[k].empty())
            ++k;
        return k;
    }

}

int countEntries(const EntryList& list)
{
    return static_cast<int>(
        std::count_if(list.begin(), list.begin() + kMaxEntries, [](const std::string& s) { return !s.empty(); }));
}

void makeRoom(EntryList& list)
{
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

void removeNewest(EntryList& list) { list[firstEmpty(list, 1) - 1].clear(); }

void removeOldest(EntryList& list)
{
    for (std::size_t k = 0; k < kMaxEntries; ++k) {
        list[k] = list[k + 1];
        if (list[k].empty())
            break;
    }
}

void clearEntries(EntryList& list) { std::fill(list.begin(), list.begin() + kMaxEntries, std::string()); }

const std::string& newestEntry(const EntryList& list) { return list[firstEmpty(list, 1) - 1]; }

std::string& savedText(Family family)
{
    AppState& state = appState();
    switch (family) {
    case Family::Pick3:
        return state.Pick3SavedText;
    case Family::Pick4:
        return state.Pick4SavedText;
    case Family::PowerBall:
        return state.PowerSavedText;
    case Family::Pick5:
        return state.Pick5SavedText;
    case Family::Pick6:
        return state.Pick6SavedText;
    case Family::Keno:
    case Family::Custom:
        break;
    }
    assert(false && "Keno and Custom have no tracker");
    return state.Pick3SavedText;
}

}
