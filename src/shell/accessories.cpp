/*
 * Starts a desktop program in place of one of the accessories, trying each known candidate in turn
 * until the launcher service reports one started, and supplies the message to show when none did.
 * A static table pairs each accessory with up to six candidates and its missing message.
 * programsOf looks an accessory up in that table, and both public functions go through that
 * lookup.
 */
#include "shell/accessories.h"

#include "platform/services.h"

#include <QStringList>

#include <array>

namespace shell {

namespace {

    struct Candidate {
        const char* program;
        const char* argument; // null when the program needs none
    };

    struct AccessoryPrograms {
        Accessory accessory;
        std::array<Candidate, 6> candidates; // the unused places have no program
        const char* missing;
    };

    // Candidates are tried in the order listed in each row. Rows listing fewer than six leave the
    // remaining places zero-initialised, so their program is null.
    const AccessoryPrograms kAccessories[] = {
        { Accessory::Calculator,
            { { { "gnome-calculator", nullptr }, { "kcalc", nullptr }, { "mate-calc", nullptr },
                { "galculator", nullptr }, { "qalculate-gtk", nullptr }, { "xcalc", nullptr } } },
            "I can't find the Windows calculator (CALC.EXE). Make sure it's not layin' around where someone's gonna "
            "step on it and put it back in the Windows folder!" },
        { Accessory::Clock,
            { { { "gnome-clocks", nullptr }, { "kclock", nullptr }, { "xclock", nullptr }, { "oclock", nullptr } } },
            "I'd like to tell you what time it is but the clock isn't where it's suppose to be. Check the Windows "
            "folder for CLOCK.EXE. If it isn't there, buy a watch." },
        { Accessory::WordPad,
            { { { "lowriter", nullptr }, { "libreoffice", "--writer" }, { "abiword", nullptr },
                { "calligrawords", nullptr } } },
            "Well, it looks like you've been busy doin' a little disk cleaning! The Windows 95 version of WRITE.EXE "
            "isn't in the Windows folder where it should be. Can't bring up WordPad until it's put back (assuming "
            "WORDPAD.EXE hasn't been wiped out as well). You can use a different word processor if you prefer but "
            "it must be able to read and write in the RTF format (all the major ones do)." },
    };

    const AccessoryPrograms& programsOf(Accessory accessory)
    {
        for (const AccessoryPrograms& programs : kAccessories) {
            if (programs.accessory == accessory)
                return programs;
        }
        // An accessory without a row falls back to the first row, the calculator's, rather than
        // failing.
        return kAccessories[0];
    }

}

bool startAccessory(Accessory accessory)
{
    for (const Candidate& candidate : programsOf(accessory).candidates) {
        // The first empty place ends the list: the clock's four candidates stop the loop at its
        // fifth place.
        if (!candidate.program)
            break;
        QStringList arguments;
        if (candidate.argument)
            arguments << QString::fromLatin1(candidate.argument);
        if (platform::services().launcher->start(QString::fromLatin1(candidate.program), arguments))
            return true;
    }
    return false;
}

QString accessoryMissingMessage(Accessory accessory) { return QString::fromLatin1(programsOf(accessory).missing); }

}
