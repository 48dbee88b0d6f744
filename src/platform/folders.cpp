#include "platform/folders.h"

#include "platform/descriptor.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <unistd.h>

namespace platform {

namespace {

    // The current folder from the root down; empty where it cannot be named.
    std::string currentFolder()
    {
        if (const std::unique_ptr<char, void (*)(void*)> current(::getcwd(nullptr, 0), std::free); current)
            return current.get();
        // Deleted while the program runs in it: the system still tells the name it had, marked as deleted.
        std::string name(PATH_MAX, '\0');
        const ssize_t size = ::readlink("/proc/self/cwd", name.data(), name.size());
        if (size <= 0 || static_cast<std::size_t>(size) >= name.size())
            return {};
        name.resize(static_cast<std::size_t>(size));
        constexpr std::string_view kDeleted = " (deleted)";
        if (name.ends_with(kDeleted))
            name.resize(name.size() - kDeleted.size());
        return name.starts_with('/') ? name : std::string();
    }

}

std::string shownPath(const std::string& path)
{
    if (path.starts_with('/'))
        return path;
    const std::string current = currentFolder();
    return current.empty() ? path : current + "/" + path;
}

std::string shownFolder(const std::string& path)
{
    const std::unique_ptr<char, void (*)(void*)> resolved(::realpath(folderOf(path).c_str(), nullptr), std::free);
    return resolved ? std::string(resolved.get()) : folderOf(shownPath(path));
}

bool folderRefuses(int code)
{
    return code == EACCES || code == EPERM || code == EROFS || code == ENOSPC || code == EDQUOT;
}

std::string folderRefusal(const std::string& path, int code)
{
    return "its folder \"" + shownFolder(path) + "\" takes no new file: " + reason(code);
}

std::string folderFailure(const std::string& path, int code)
{
    if (folderRefuses(code))
        return folderRefusal(path, code);
    // A file is made only in a folder that exists: the one the file was in was deleted (or renamed) since.
    if (code == ENOENT)
        return "its folder \"" + shownFolder(path) + "\" no longer exists";
    return {};
}

}
