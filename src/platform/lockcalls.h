#pragma once

#include <sys/types.h>

// The system calls of the lock that every copy of the program takes to replace a file of its own, whose failure
// cannot be brought about from outside at will: a folder that takes no lock file (as root, a read-only or full file
// system), a lock the system will not give, the moment another copy of the program lets its lock go, and the moment
// this one removes its lock file. They are reached through here so that a test can put failing or watching ones in
// their place; the program itself never changes them.
namespace platform {

struct LockCalls {
    // Opens, or makes, the lock file.
    int (*open)(const char* path, int flags, mode_t mode);
    // Takes the lock on it, or finds it held.
    int (*flock)(int fd, int operation);
    // Removes the lock file as the lock is let go, which must come while it is still held.
    int (*unlink)(const char* path);
};

// The calls the lock makes: the system's own unless a test has replaced them.
LockCalls& lockCalls();

}
