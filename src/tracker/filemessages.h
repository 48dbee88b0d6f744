#pragma once

#include "tracker/trackerfile.h"

#include <string>

// What the Tracker tells the user of its files: why a load left winners out, why a save must not write, and what it
// asks before replacing a file that changed.
namespace tracker {

// What the user is told of a tracker file that could not be read, naming the file and saying why.
std::string couldNotReadText(const std::string& file, const std::string& error);
// What the Tracker tells the user after a load that left winners of the file out of its list, naming the file and
// its folder and saying why; empty after any other load.
std::string loadNotice(const TrackerRead& read, const std::string& file);
// What a wheeler's "Statistics" tells the user after its reload left winners of the file out, naming the file and
// saying why; nothing is saved there, so it speaks of what the statistics count and how to have the rest counted.
// Empty after any other load.
std::string statisticsNotice(const TrackerRead& read, const std::string& file);
// Why the list a load with `outcome` (Overfull or Unreadable) must not be saved over its file, naming the file; `now`
// tells whether the file still holds more winners than the list keeps.
std::string saveRefusal(LoadOutcome outcome, const std::string& file, FileNow now);
// Why a save that neither wrote the file nor found it changed left it alone, naming the file: the file cannot be
// read or holds more winners now, another copy of the program is saving it, or it could not be written.
std::string saveFailure(const TrackerSave& save, const std::string& file);
// What a save at a close adds where it does not go ahead: the close waits too, and the way out without saving is the
// first question's No.
std::string staysOpenText();
// The question a save asks before it replaces a file that changed since the Tracker read or saved it, naming the file a
// link in its place leads to (`linkedTo`, where not empty), which is the one replaced; at a close it also says how to
// leave without saving.
std::string changedFileQuestion(const std::string& file, const std::string& linkedTo, bool closing);

}
