#pragma once

#include "platform/descriptor.h"

#include <optional>
#include <string>

namespace platform {

// The lock every copy of the program takes on "<file>.lock" to re-read and replace a file of its own (the settings,
// a tracker file), held from take() for as long as it lives. It stands beside the file a save writes, which for a
// link is the file it leads to, so that two names of one file share one lock. A flock of our own, on the path's bytes
// as they are: it dies with the process that held it, so no lock is ever left stale, and a folder whose name is not
// UTF-8 takes it as any other.
class FileLock {
public:
    // The lock of the file at `file`, beside the file a save of it writes.
    explicit FileLock(const std::string& file);
    // Removed while still held, so that no lock file is left beside the file and a copy that waited on this one
    // finds, once it has the lock, that the name leads to its file no more.
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Nullopt once the lock is held, or where the file system keeps no locks; else why it could not be had, naming
    // the lock file where it is the lock file that stands in the way. Another copy's hold is waited on a second at
    // most. A lock file that holds anything is another program's: it is named, and neither taken nor removed.
    std::optional<std::string> take();
    // Whether take() gave up because another program held the lock all that second.
    bool heldByAnother() const { return m_heldByAnother; }

private:
    // Removes the lock file while its name still leads to the file this lock opened and that file is still empty.
    void removeIfOwn();

    std::string m_path;
    std::optional<Descriptor> m_file;
    bool m_taken = false;
    // Made by this lock, and never found held by another copy: removed as it goes, taken or not.
    bool m_made = false;
    bool m_heldByAnother = false;
};

}
