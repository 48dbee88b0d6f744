#include "tracker/trackerfamilies.h"

namespace tracker {

namespace {

    constexpr std::size_t kTrackedFamilies = 5;

    // The tracked families are handed out as the family table's first rows: those rows must be the ones with a
    // tracker, and no row after them may have one.
    constexpr bool trackedFamiliesFirst()
    {
        const std::span<const TrackerFamily> table = core::familyTable();
        for (std::size_t k = 0; k < table.size(); ++k) {
            if ((table[k].tracker != nullptr) != (k < kTrackedFamilies))
                return false;
        }
        return true;
    }
    static_assert(trackedFamiliesFirst(), "the family table lists the families with a tracker first");

}

std::span<const TrackerFamily> trackerFamilies() { return core::familyTable().first(kTrackedFamilies); }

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
