#pragma once

#include <string>

// How the save and the file lock name a file's folder to the user, and what they say when it refuses a new file.
namespace platform {

// `path` from the root down: a name without a folder is in the current one, which is named even after it was
// deleted. As it is where the current folder cannot be named at all.
std::string shownPath(const std::string& path);
// The folder of `path` from the root down, its links resolved where it still exists.
std::string shownFolder(const std::string& path);

// Whether a failure to make a file is its folder's refusal: no right to write in it, a read-only file system, or no
// room or quota left for a new file there.
bool folderRefuses(int code);
// Why the folder of `path` would not take a new file, for a `code` it refuses with.
std::string folderRefusal(const std::string& path, int code);
// Why no file could be made at `path` that failed with `code`: the folder's refusal, or a folder that no longer
// exists; empty for any other cause, which is no fault of the folder's.
std::string folderFailure(const std::string& path, int code);

}
