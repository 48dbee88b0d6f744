#pragma once

#include "core/appstate.h"

#include <initializer_list>

namespace stats_testing {

// The entries in slots 0, 1, 2, ...; "" leaves a hole.
inline core::EntryList listOf(std::initializer_list<const char*> entries)
{
    core::EntryList list {};
    std::size_t slot = 0;
    for (const char* entry : entries)
        list[slot++] = entry;
    return list;
}

// The same entry in slots 0 to count - 1.
inline core::EntryList repeated(const char* entry, int count)
{
    core::EntryList list {};
    for (int slot = 0; slot < count; ++slot)
        list[static_cast<std::size_t>(slot)] = entry;
    return list;
}

}
