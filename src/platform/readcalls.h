#pragma once

// The reader's open, reached through here so that a test can put a pipe in the file's place between the reader's
// look at it and its open, a moment that cannot be caught from outside; the program itself never changes it.
namespace platform {

struct ReadCalls {
    int (*open)(const char* path, int flags);
};

// The calls the reader makes: the system's own unless a test has replaced them.
ReadCalls& readCalls();

}
