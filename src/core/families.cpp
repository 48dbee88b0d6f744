/*
 * Finds a family's row in kFamilyTable by linear scan, asserting that a row exists.
 */
#include "core/families.h"

#include <cassert>

namespace core {

const FamilyWindows& familyWindows(Family family)
{
    for (const FamilyWindows& f : kFamilyTable) {
        if (f.family == family)
            return f;
    }
    assert(false && "every family has a row");
    return kFamilyTable[0];
}

}
