#include "platform/descriptor.h"
#include "platform/folders.h"
#include "platform/savecalls.h"
#include "platform/textfile.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {

namespace {

    // 0 once every byte is written, else the reason it stopped.
    int writeAll(int fd, const std::string& bytes)
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = retried([&] { return saveCalls().write(fd, bytes.data() + done, bytes.size() - done); });
            if (n < 0)
                return errno;
            // A write that takes nothing without saying why is a full disk in all but name.
            if (n == 0)
                return ENOSPC;
            done += static_cast<std::size_t>(n);
        }
        return 0;
    }

    // Where a save of `path` must write: the path itself, or the file a link leads to. Empty, with the
    // reason in *error, when that is anything but a regular file or nothing at all.
    std::string saveTarget(const std::string& path, struct stat& old, bool& exists, std::string* error)
    {
        exists = false;
        struct stat link { };
        if (::lstat(path.c_str(), &link) != 0) {
            if (errno == ENOENT)
                return path;
            setError(error, reason(errno));
            return {};
        }
        std::string target = path;
        if (S_ISLNK(link.st_mode)) {
            char* resolved = ::realpath(path.c_str(), nullptr);
            if (!resolved) {
                setError(error, errno == ENOENT ? "it is a link to nothing" : reason(errno));
                return {};
            }
            target = resolved;
            std::free(resolved);
        }
        if (::stat(target.c_str(), &old) != 0) {
            setError(error, reason(errno));
            return {};
        }
        if (!S_ISREG(old.st_mode)) {
            setError(error, S_ISDIR(old.st_mode) ? reason(EISDIR) : "it is not a regular file");
            return {};
        }
        // The owner took away the right to write it: renaming over it would get round that. A read-only file
        // system refuses the folder's every new file too, so the user is sent there.
        if (saveCalls().access(target.c_str(), W_OK) != 0) {
            const int code = errno;
            setError(error, code == EROFS ? folderRefusal(target, code) : reason(code));
            return {};
        }
        exists = true;
        return target;
    }

    // The access list of a file: the rights of further users and groups, which its mode does not hold.
    constexpr const char* kAccessList = "system.posix_acl_access";

    // The file's access list as the system keeps it; empty where the file has none or its file system keeps
    // none. False, with errno set, when it could not be read.
    bool accessListOf(const std::string& path, std::string& list)
    {
        list.clear();
        // The list may change between asking its size and reading it; a few tries outlast any such change.
        for (int attempt = 0; attempt < 4; ++attempt) {
            const ssize_t size = saveCalls().getxattr(path.c_str(), kAccessList, nullptr, 0);
            if (size < 0)
                return errno == ENODATA || errno == ENOTSUP;
            list.resize(static_cast<std::size_t>(size));
            const ssize_t read = saveCalls().getxattr(path.c_str(), kAccessList, list.data(), list.size());
            if (read >= 0) {
                list.resize(static_cast<std::size_t>(read));
                return true;
            }
            if (errno != ERANGE)
                return false;
        }
        return false;
    }

    // Gives the file at `fd` the access list `list`, or none where it is empty; 0 once done, else the reason.
    int keepAccessList(int fd, const std::string& list)
    {
        if (!list.empty())
            return saveCalls().fsetxattr(fd, kAccessList, list.data(), list.size(), 0) == 0 ? 0 : errno;
        if (saveCalls().fremovexattr(fd, kAccessList) == 0)
            return 0;
        // Nothing to take away: the folder gave it none, or its file system keeps no lists.
        return errno == ENODATA || errno == ENOTSUP ? 0 : errno;
    }

    // Gives the file at `fd` the owner, group, access list and mode of the file `old`, whose list is
    // `accessList`. Empty once done, else why not.
    std::string keepRights(int fd, const struct stat& old, const std::string& accessList)
    {
        // The file stays its owner's: one of another user saved by root must still open for them. Where the
        // owner or group cannot be kept, the new file would belong to someone else, so the save stops.
        struct stat made { };
        if (::fstat(fd, &made) != 0)
            return reason(errno);
        if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid)
            && saveCalls().fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Refused, this user may not give the file back to its owner and group; its owner or an
            // administrator may, so their save keeps them.
            const int code = errno;
            return "its owner and group could not be kept: " + reason(code)
                + (code == EPERM ? "; let its owner or an administrator save it" : "");
        }
        // Its access list too: without it, the users it names would lose the file, and its group would gain the
        // rights the list gave all of them. A file that had none gets none, not even the one its folder gives
        // every new file; where the list cannot be kept, the save stops, as for the owner.
        if (const int code = keepAccessList(fd, accessList))
            return "its access list could not be kept: " + reason(code);
        // After the owner, which clears the set-id bits, and after the list, which sets the mode's rights anew.
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return reason(errno);
        return {};
    }

    // Each save writes its own temporary, "<name>.saving." and six letters or digits, so that two saves of one
    // file (the program started twice) never take each other's: each renames a whole file of its own, and the
    // later rename wins.
    constexpr std::string_view kSaving = ".saving";
    constexpr std::size_t kUniqueLength = 6;
    constexpr std::string_view kUniqueLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

    std::string uniqueEnding()
    {
        unsigned char random[kUniqueLength] {};
        // Should the system have no random bytes to give yet, the clock and the process still vary the name; the
        // exclusive create and its retries are what make it the save's own.
        if (saveCalls().getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
            timespec now {};
            ::clock_gettime(CLOCK_MONOTONIC, &now);
            auto mixed = static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(::getpid()) << 32);
            for (unsigned char& byte : random) {
                mixed = mixed * 6364136223846793005ULL + 1442695040888963407ULL;
                byte = static_cast<unsigned char>(mixed >> 56);
            }
        }
        std::string ending(".");
        for (const unsigned char byte : random)
            ending += kUniqueLetters[byte % kUniqueLetters.size()];
        return ending;
    }

    // Creates the save's temporary beside `target` with `mode`, locked, and gives its name in `temporary`.
    int createTemporary(const std::string& target, mode_t mode, std::string& temporary)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporary = target + std::string(kSaving) + uniqueEnding();
            const int fd = saveCalls().open(
                temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, mode);
            if (fd >= 0) {
                // The lock tells other saves that this one is alive, however long it stalls. Where the file
                // system keeps no locks, its age alone keeps it from them, as it does until this moment.
                saveCalls().flock(fd, LOCK_EX | LOCK_NB);
                return fd;
            }
            if (errno != EEXIST)
                return -1;
        }
        return -1;
    }

    // Whether `name` is one that a save of the file named `file` writes to: its temporary, or the one fixed
    // name that saves used before each had its own.
    bool isTemporaryOf(std::string_view name, std::string_view file)
    {
        if (!name.starts_with(file) || !name.substr(file.size()).starts_with(kSaving))
            return false;
        const std::string_view ending = name.substr(file.size() + kSaving.size());
        return ending.empty()
            || (ending.size() == kUniqueLength + 1 && ending.front() == '.'
                && ending.find_first_not_of(kUniqueLetters, 1) == std::string_view::npos);
    }

    // A save locks its temporary as soon as it has made it; one made this long ago that no save holds is a
    // save's that was cut short (the program killed mid-way). The age covers the moment before the lock.
    constexpr time_t kLeftoverAge = time_t { 10 } * 60;

    // Removes the temporaries that saves of `target` cut short left beside it: regular files of that pattern
    // alone, and only those that no save holds and that are old enough to have been locked if one did.
    void clearLeftovers(const std::string& target)
    {
        const std::string folder = folderOf(target);
        const auto slash = target.rfind('/');
        const std::string file = slash == std::string::npos ? target : target.substr(slash + 1);
        const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.c_str()), ::closedir);
        if (!entries)
            return;
        const int at = ::dirfd(entries.get());
        const time_t now = ::time(nullptr);
        while (const dirent* entry = ::readdir(entries.get())) {
            if (!isTemporaryOf(entry->d_name, file))
                continue;
            // Looked at before it is opened: opening a device may already act on it.
            struct stat info { };
            if (::fstatat(at, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
                continue;
            Descriptor leftover(
                saveCalls().openat(at, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
            if (leftover.get() < 0) {
                // Another user's temporary in a shared folder cannot be asked whether a save holds it: its age
                // alone tells, as where no locks are kept.
                if ((errno == EACCES || errno == EPERM) && info.st_mtime < now - kLeftoverAge)
                    ::unlinkat(at, entry->d_name, 0);
                continue;
            }
            if (::fstat(leftover.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_mtime >= now - kLeftoverAge)
                continue;
            // Only an old one is locked here, so that a save never finds its new temporary held by this look. A
            // shared lock meets a live save's exclusive one on every file system, where an exclusive one through a
            // descriptor open for reading alone is refused on some (NFS); any other failure means that no locks
            // are kept here, and the age alone tells.
            if (saveCalls().flock(leftover.get(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK)
                continue;
            ::unlinkat(at, entry->d_name, 0);
        }
    }

}

SaveCalls& saveCalls()
{
    static SaveCalls calls { ::getrandom,
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }, ::access, ::write, ::fsync,
        ::rename, ::fchown, ::getxattr, ::fsetxattr, ::fremovexattr, ::flock,
        [](int folder, const char* path, int flags) { return ::openat(folder, path, flags); } };
    return calls;
}

bool replaceFile(
    const std::string& path, const std::string& bytes, std::string* error, const std::function<bool()>& stillWanted)
{
    struct stat old { };
    bool exists = false;
    const std::string target = saveTarget(path, old, exists, error);
    if (target.empty())
        return false;
    std::string accessList;
    if (exists && !accessListOf(target, accessList)) {
        setError(error, "its access list could not be read: " + reason(errno));
        return false;
    }

    // The new text goes into a file beside the old one and takes its place in one step, so the old file is
    // either whole or replaced by a whole new one. In place of an old file it is made open to this user alone and
    // takes the old file's rights before any byte of the text goes in: what it holds is never open to more users
    // than the old file was, not even for a moment, though its folder may give every new file to a group of its
    // own or open it to the users its default access list names. A file new to the folder has nothing to protect
    // and takes the rights of any new file there.
    const mode_t mode = exists ? 0600 : 0666;
    std::string temporary;
    Descriptor fd(createTemporary(target, mode, temporary));
    if (fd.get() < 0) {
        // The file itself is not touched yet. Where the folder refused the new file, the reason must say so, else it
        // reads as if the file had been; any other cause (too many open files, say) is no fault of the folder's.
        const int code = errno;
        const std::string folder = folderFailure(target, code);
        setError(error, folder.empty() ? reason(code) : folder);
        return false;
    }
    // The lock goes with the opened file, not the descriptor: this second one keeps it held from the close of the
    // first (whose failure must still stop the save) until the rename.
    Descriptor held(::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0));
    auto fail = [&](const std::string& why) {
        setError(error, why);
        if (fd.get() >= 0)
            fd.close();
        ::unlink(temporary.c_str());
        return false;
    };
    if (held.get() < 0)
        return fail(reason(errno));
    if (exists) {
        if (const std::string why = keepRights(fd.get(), old, accessList); !why.empty())
            return fail(why);
    }
    if (const int code = writeAll(fd.get(), bytes))
        return fail(reason(code));
    // A write by a user who may not keep them clears the set-id bits the file has just taken; they go back.
    if (exists && (old.st_mode & (S_ISUID | S_ISGID)) != 0 && ::fchmod(fd.get(), old.st_mode & 07777) != 0)
        return fail(reason(errno));
    if (saveCalls().fsync(fd.get()) != 0)
        return fail(reason(errno));
    if (!fd.close())
        return fail(reason(errno));
    // The caller's own look said no, and it knows why.
    if (stillWanted && !stillWanted())
        return fail({});
    if (saveCalls().rename(temporary.c_str(), target.c_str()) != 0)
        return fail(reason(errno));
    held.close();
    clearLeftovers(target);

    // The new name is on the disk only once the folder is; a folder that cannot be synced changes nothing.
    Descriptor folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
    return true;
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}
