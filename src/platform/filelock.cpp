#include "platform/filelock.h"

#include "platform/folders.h"
#include "platform/lockcalls.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {

LockCalls& lockCalls()
{
    static LockCalls calls { [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        ::flock, ::unlink };
    return calls;
}

namespace {

    bool sameFile(const struct stat& one, const struct stat& other)
    {
        return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
    }

    // Whether a lock call failed because the file system keeps no locks (some network and user-space ones).
    bool keepsNoLocks(int code) { return code == ENOLCK || code == EOPNOTSUPP || code == ENOSYS; }

    // Where a save of `file` writes: the file a link there leads to, else the name itself.
    std::string written(const std::string& file)
    {
        std::string target = linkTarget(file);
        return target.empty() ? file : target;
    }

}

FileLock::FileLock(const std::string& file)
    : m_path(written(file) + ".lock")
{
}

FileLock::~FileLock()
{
    if (m_taken || m_made)
        removeIfOwn();
}

void FileLock::removeIfOwn()
{
    // Another program may have put its own lock file in the name's place since, or written into this one.
    struct stat named { };
    struct stat opened { };
    if (::lstat(m_path.c_str(), &named) == 0 && ::fstat(m_file->get(), &opened) == 0 && sameFile(named, opened)
        && opened.st_size == 0)
        lockCalls().unlink(m_path.c_str());
}

std::optional<std::string> FileLock::take()
{
    using Clock = std::chrono::steady_clock;
    // Another copy's save is over in milliseconds; a lock still held after a second is one not given up soon
    // (another machine's, on a shared folder), and a start must not wait long on it.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(1);
    // Pauses before the next try; false instead once the second is up.
    const auto pauseBeforeRetry = [&] {
        const Clock::time_point now = Clock::now();
        if (now >= deadline)
            return false;
        std::this_thread::sleep_for(std::min<Clock::duration>(std::chrono::milliseconds(15), deadline - now));
        return true;
    };
    // Named, as the user must remove what stands there before any save can go ahead.
    const auto notRegular = [&] { return "its lock file \"" + shownPath(m_path) + "\" is not a regular file"; };
    // The program never writes into its lock files: one that holds anything is another program's, which it may be
    // using, and is neither taken nor removed.
    const auto notEmpty = [&] {
        return "its lock file \"" + shownPath(m_path)
            + "\" is not empty, so another program may be using it; if none is, that file can be deleted";
    };
    for (;;) {
        // A pipe or a device in the lock file's place is never opened: opening some already acts on them.
        struct stat named { };
        const bool there = ::lstat(m_path.c_str(), &named) == 0;
        if (there && !S_ISREG(named.st_mode))
            return notRegular();
        if (there && named.st_size != 0)
            return notEmpty();
        // Made anew or opened as it stands, so that one this lock made is told from one it found, which is never its
        // own to remove unless it takes its lock. Read and write: NFS refuses an exclusive lock through a descriptor
        // opened only to read. A link put in its place since the look above is never followed, nor a pipe waited on.
        const int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (there ? 0 : O_CREAT | O_EXCL);
        const int fd = retried([&] { return lockCalls().open(m_path.c_str(), flags, 0666); });
        const int code = errno;
        m_file.emplace(fd);
        m_made = fd >= 0 && !there;
        // Made or removed by another copy since the look: look again.
        if (fd < 0 && code == (there ? ENOENT : EEXIST)) {
            if (pauseBeforeRetry())
                continue;
            m_heldByAnother = true;
            return "another program holds its lock";
        }
        if (fd < 0 && code == ELOOP)
            return notRegular();
        // Named: one there that will not open (a run as another user left it, say) stops every save until it goes.
        if (fd < 0 && there)
            return "its lock file \"" + shownPath(m_path) + "\" could not be opened: " + reason(code);
        // One not there yet is the folder's to take, as the file's own new text would be.
        if (fd < 0) {
            const std::string folder = folderFailure(m_path, code);
            return folder.empty() ? "its lock file \"" + shownPath(m_path) + "\" could not be made: " + reason(code)
                                  : folder;
        }
        struct stat opened { };
        if (::fstat(m_file->get(), &opened) != 0)
            return "its lock could not be taken: " + reason(errno);
        if (!S_ISREG(opened.st_mode))
            return notRegular();
        if (opened.st_size != 0)
            return notEmpty();
        while (retried([&] { return lockCalls().flock(m_file->get(), LOCK_EX | LOCK_NB); }) != 0) {
            const int refused = errno;
            // Such a disk saves as it did before there were locks: the save's own compares still guard the file,
            // and the lock file this made goes with it.
            if (keepsNoLocks(refused))
                return std::nullopt;
            if (refused != EWOULDBLOCK)
                return "its lock could not be taken: " + reason(refused);
            // Another copy opened what this one made, and holds it: it is that copy's to remove.
            m_made = false;
            if (!pauseBeforeRetry()) {
                m_heldByAnother = true;
                return "another program holds its lock";
            }
        }
        // The copy that held it removed the file as it let go, and a third may have made a new one since: the
        // lock counts only on the file the name leads to, and only while it is empty.
        if (::lstat(m_path.c_str(), &named) == 0 && sameFile(named, opened)) {
            if (::fstat(m_file->get(), &opened) != 0)
                return "its lock could not be taken: " + reason(errno);
            if (opened.st_size != 0) {
                m_made = false;
                return notEmpty();
            }
            m_taken = true;
            return std::nullopt;
        }
        if (!pauseBeforeRetry()) {
            m_heldByAnother = true;
            return "another program holds its lock";
        }
    }
}

}
