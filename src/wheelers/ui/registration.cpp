/*
 * Registers one factory per wheeler window with the shell's window registry, keyed by the wheeler
 * name its game family lists. Each lambda captures its family by value and builds a new window on
 * every call.
 */
#include "wheelers/ui/registration.h"

#include "core/families.h"
#include "wheelers/ui/digitwheelerwindow.h"
#include "wheelers/ui/kenocustomwheelerwindow.h"
#include "wheelers/ui/lottowheelerwindow.h"

#include "shell/ui/windowregistry.h"

using core::Family;

namespace wheelers {

void registerWindows()
{
    // Pick 3 and Pick 4 share the digit wheeler class and differ only in the family passed to it.
    for (const Family family : { Family::Pick3, Family::Pick4 }) {
        shell::registerWindow(QString::fromLatin1(core::familyWindows(family).wheeler),
            [family] { return new DigitWheelerWindow(family); });
    }
    for (const Family family : { Family::Pick5, Family::Pick6, Family::PowerBall }) {
        shell::registerWindow(QString::fromLatin1(core::familyWindows(family).wheeler),
            [family] { return new LottoWheelerWindow(family); });
    }
    for (const Family family : { Family::Keno, Family::Custom }) {
        shell::registerWindow(QString::fromLatin1(core::familyWindows(family).wheeler),
            [family] { return new KenoCustomWheelerWindow(family); });
    }
}

}
