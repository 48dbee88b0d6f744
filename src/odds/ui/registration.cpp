/*
 * Registers one odds window under each name the family table gives, each with a factory that
 * builds an OddsWindow for its family.
 */
#include "odds/ui/registration.h"

#include "core/families.h"

#include "odds/ui/oddswindow.h"
#include "shell/ui/windowregistry.h"

namespace odds {

void registerWindows()
{
    for (const core::FamilyWindows& row : core::familyTable()) {
        // Custom has no odds window.
        if (!row.odds)
            continue;
        // Captured by value, so each factory keeps its own family once the loop moves on.
        const core::Family family = row.family;
        shell::registerWindow(QString::fromLatin1(row.odds), [family] { return new OddsWindow(family); });
    }
}

}
