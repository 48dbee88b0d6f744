#include "tracker/trackerfamilies.h"

namespace tracker {

// The family table lists the five families with a tracker first.
std::span<const TrackerFamily> trackerFamilies() { return core::familyTable().first(5); }

const TrackerFamily* trackerFamily(core::Family family)
{
    const core::FamilyWindows& f = core::familyWindows(family);
    return f.tracker ? &f : nullptr;
}

const core::GameRow* currentRow(core::Family family)
{
    return trackerFamily(family) ? core::servedGame(family) : nullptr;
}

core::EntryList* currentList(core::Family family)
{
    const core::GameRow* row = currentRow(family);
    if (!row)
        return nullptr;
    auto& list = core::entryList(*row);
    if (!list)
        list.emplace();
    return &*list;
}

}
