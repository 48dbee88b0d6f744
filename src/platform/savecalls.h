#pragma once

#include <cstddef>
#include <sys/types.h>

// The system calls of the save whose failure cannot be brought about from outside at will: a file system mounted
// read-only, a disk that does not take the bytes when flushed, a rename the system refuses, an owner or access list
// the new file cannot take; and the moments of a save that a test must catch it at, as the writing of the text. They
// are reached through here so that a test can put failing or watching ones in their place; the program itself never
// changes them.
namespace platform {

struct SaveCalls {
    // Draws the temporary's name, which a test makes fall on a name already taken.
    ssize_t (*getrandom)(void* bytes, std::size_t size, unsigned flags);
    // Makes the temporary, which a folder refuses to a user who may not write in it (root it never refuses).
    int (*open)(const char* path, int flags, mode_t mode);
    // Asks whether the old file may be written, which a read-only file system refuses even to root.
    int (*access)(const char* path, int mode);
    // Writes the new text.
    ssize_t (*write)(int fd, const void* bytes, std::size_t size);
    int (*fsync)(int fd);
    int (*rename)(const char* from, const char* to);
    // Gives the new file the old one's owner and group, which only root may give to another user.
    int (*fchown)(int fd, uid_t owner, gid_t group);
    // Reads the old file's access list, which a failing disk may not give: that is no want of a list.
    ssize_t (*getxattr)(const char* path, const char* name, void* value, std::size_t size);
    // Gives the new file the old one's access list, which a file system that keeps them may still refuse.
    int (*fsetxattr)(int fd, const char* name, const void* value, std::size_t size, int flags);
    // Takes away the list the folder gave the new file, where the old one had none.
    int (*fremovexattr)(int fd, const char* name);
    // Locks the temporary, and asks whether a save still holds a leftover one: a network file system refuses some
    // kinds of lock that a local one grants.
    int (*flock)(int fd, int operation);
    // Opens a leftover temporary to ask about its lock, which another user's save made open to that user alone.
    int (*openat)(int folder, const char* path, int flags);
};

// The calls the save makes: the system's own unless a test has replaced them.
SaveCalls& saveCalls();

}
