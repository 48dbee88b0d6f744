/*
 * Registers the Custom family's generator window, results window and set-up dialog with the shell,
 * each under its window name, so the shell can build or run them by name when asked.
 */
#include "custom/ui/registration.h"

#include "custom/ui/customgeneratorwindow.h"
#include "custom/ui/custommultiplewindow.h"
#include "custom/ui/customsetupdialog.h"

#include "core/families.h"
#include "shell/ui/windowregistry.h"

using core::Family;
using core::familyWindows;

namespace custom {

void registerWindows()
{
    shell::registerWindow(
        QString::fromLatin1(familyWindows(Family::Custom).generator), [] { return new CustomGeneratorWindow; });
    shell::registerWindow(
        QString::fromLatin1(familyWindows(Family::Custom).results), [] { return new CustomMultipleWindow; });
    // The window entries return a new window on each call, while the set-up entry returns nothing
    // and runs its dialog instead.
    shell::registerDialog(QString::fromLatin1(core::windows::CustomSetUp), [] { CustomSetUpDialog::run(); });
}

}
