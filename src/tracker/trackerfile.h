#pragma once

#include "core/appstate.h"

#include <string>
#include <vector>

// The tracker files: one entry per line, oldest first, each line ended by CR LF, at most 75 lines, an empty list
// an empty file.
namespace tracker {

enum class LoadOutcome {
    Read, // the file was read whole
    Overfull, // the file holds more winners than a list keeps: its first 75 were read, and a save would drop the
              // rest, so nothing must be saved over it
    Created, // it was missing and now exists, empty
    NotCreated, // it was missing and could not be created
    Unreadable, // something is there that could not be read: a file without the right to read it, a folder,
                // a pipe, a device, or a file longer than a list can hold. The list is left alone, and nothing
                // must be saved over it.
};

// Reads the file field by field into slots 0 to 74, up to its end or the 75th entry. Empty fields (blank lines)
// are passed over, so the entries read stand without a gap and what is shown is what a save writes back. Only the
// slots read are written: a caller that wants the list to mirror the file empties it first. A missing file is
// created empty. Why a file could not be read goes into *error when given.
LoadOutcome readTrackerFile(const std::string& path, core::EntryList& list, std::string* error = nullptr);

// What the user is told of a tracker file that could not be read, naming the file and saying why.
std::string couldNotReadText(const std::string& file, const std::string& error);
// What the Tracker tells the user after a load that left winners of the file out of its list, naming the file and
// saying why (`error`); empty after any other load.
std::string loadNotice(LoadOutcome outcome, const std::string& file, const std::string& error);
// Why the list a load with `outcome` gave must not be saved over its file, naming the file; empty where it may.
std::string saveRefusal(LoadOutcome outcome, const std::string& file);

// The lines a save writes: the slots up to the first empty one, each as the text that reads back as that slot.
std::vector<std::string> trackerLines(const core::EntryList& list);
// Replaces the file with the list. The old file stays as it was unless the whole new one could be written;
// on failure the reason goes into *error.
bool writeTrackerFile(const std::string& path, const core::EntryList& list, std::string* error = nullptr);

}
