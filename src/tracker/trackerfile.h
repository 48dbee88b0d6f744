#pragma once

#include "core/appstate.h"

#include <cstddef>
#include <string>
#include <vector>

// The tracker files: one entry per line, oldest first, each line ended by CR LF, at most 75 lines, an empty list
// an empty file.
namespace tracker {

enum class LoadOutcome {
    Read, // the file was read whole
    Overfull, // the file holds more winners than a list keeps: its first 75 (the oldest) were read, and a save
              // would drop the rest, so nothing must be saved over it
    Created, // it was missing and now exists, empty
    NotCreated, // it was missing and could not be created
    Unreadable, // something is there that could not be read whole: a file without the right to read it, a
                // folder, a pipe, a device, a file longer than a list can hold, or one with text after a closing
                // quote, which the reading skips. The list is left alone, and nothing must be saved over it.
};

// The most bytes a tracker file is read with, far past any the program writes: a longer file is not read at all,
// so no file, however large, can hold the program up.
constexpr std::size_t kMaxFileBytes = std::size_t { 8 } << 20;

// Tells a file's bytes from any others, so that a save can see whether the file still holds what the Tracker read
// or wrote: the digest of no bytes where it read nothing (a file it made empty, or none at all).
using FileDigest = std::string;
FileDigest digestOf(const std::string& bytes);

// What a load found in a tracker file.
struct TrackerRead {
    LoadOutcome outcome = LoadOutcome::Read;
    std::string error; // why the file could not be read, where it could not
    FileDigest digest = digestOf({}); // of the bytes read
};

// Reads the file field by field into slots 0 to 74, up to its end or the 75th entry. Empty fields (blank lines)
// are passed over, so the entries read stand without a gap and what is shown is what a save writes back. Only the
// slots read are written: a caller that wants the list to mirror the file empties it first. A missing file is
// created empty.
TrackerRead readTrackerFile(const std::string& path, core::EntryList& list);

// What a save finds in its file, against the digest of what the Tracker last read from it or wrote to it.
enum class FileNow {
    AsKnown, // the same bytes, or no file any more: replacing it loses nothing the list lacks
    Changed, // other winners, written by hand or by another copy of the program: replacing them is the user's call
    Overfull, // now more winners than a list keeps: never replaced
    Unreadable, // now something that cannot be read: never replaced
};
struct FileCheck {
    FileNow now = FileNow::AsKnown;
    std::string error; // why an Unreadable file could not be read
    FileDigest digest = digestOf({}); // of what the file holds now
    std::string linkedTo; // where the file leads, from the root down, where it is a link: the file a save writes
};
FileCheck checkTrackerFile(const std::string& path, const FileDigest& known);

// What a save of the list found and did.
struct TrackerSave {
    FileCheck found; // the file under the lock; once written, what it holds is the list
    bool written = false;
    bool locked = false; // another program (another copy, saving the file) held the lock throughout
    std::string error; // why the file was not written where it was found AsKnown: its lock or its replacement failed;
                       // where it was found otherwise, `found` alone tells, and this is empty
    bool missing = false; // where it was not written, no file stood at the path (its folder deleted, say)
};
// Replaces the file with the list where it still holds the bytes `known`, or nothing. Every copy of the program
// saves a tracker file under one lock beside it, held from the compare until the new file is in place, so that no
// copy's save lands unseen between the two; and the file is compared once more just before it is replaced, for
// another program's write that came during the flush; on a disk that keeps no locks, the two compares alone guard it.
// A file found otherwise is left as it was.
TrackerSave saveTrackerFile(const std::string& path, const core::EntryList& list, const FileDigest& known);

// The lines a save writes: the slots up to the first empty one, each as the text that reads back as that slot.
std::vector<std::string> trackerLines(const core::EntryList& list);

}
