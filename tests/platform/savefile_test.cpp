#include "platform/savecalls.h"
#include "platform/textfile.h"
#include "support/skip.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <initializer_list>
#include <iterator>
#include <linux/capability.h>
#include <string>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

// "Pick3.tvx" holding one entry in the test's own folder: the file each save here replaces. Empty where it could
// not be made.
std::string fileWithOneEntry(const QTemporaryDir& dir)
{
    const std::string path = dir.filePath(QStringLiteral("Pick3.tvx")).toStdString();
    return dir.isValid() && platform::replaceFile(path, "111\r\n") ? path : std::string();
}

// What a file holds, read back whole.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The files of a folder by name, hidden ones too: a save leaves nothing of its own beside the file it wrote.
std::string filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name).join(u' ').toStdString();
}

// Saves `bytes` to `path` with the save's calls as `seam` sets them (the system's own where there is none), and puts
// the system's calls back.
bool saveThrough(
    void (*seam)(platform::SaveCalls&), const std::string& path, const std::string& bytes, std::string& error)
{
    const platform::SaveCalls system = platform::saveCalls();
    if (seam)
        seam(platform::saveCalls());
    const bool saved = platform::replaceFile(path, bytes, &error);
    platform::saveCalls() = system;
    return saved;
}

// Through a link the target is saved, in its own folder, which is where a save cut short left its temporary.
TEST(SaveFile, WritesALinksTargetKeepsItsModeAndClearsOldLeftovers)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString kept = dir.filePath(QStringLiteral("kept"));
    const QString target = kept + QStringLiteral("/Pick3.tvx");
    const QString link = dir.filePath(QStringLiteral("Pick3.tvx"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("kept")));
    ASSERT_TRUE(platform::replaceFile(target.toStdString(), "111\r\n"));
    ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::link(target, link));
    // What saves cut short between writing and renaming leave behind, and what only looks like it.
    const struct {
        const char* name;
        bool old;
        bool cleared;
    } leftovers[] = {
        { "Pick3.tvx.saving", true, true }, // the one name all saves wrote to before each had its own
        { "Pick3.tvx.saving.Ab3xYz", true, true },
        { "Pick3.tvx.saving.Qw3rty", false, false }, // another save may still be writing it
        { "Pick3.tvx.saving.Ab3xY", true, false }, { "Pick4.tvx.saving.Ab3xYz", true, false }, // another file's
    };
    QStringList left { QStringLiteral("Pick3.tvx") };
    for (const auto& leftover : leftovers) {
        QFile file(kept + u'/' + QString::fromLatin1(leftover.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.write("half") == 4 && file.flush());
        if (leftover.old) {
            ASSERT_TRUE(
                file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        if (!leftover.cleared)
            left << QString::fromLatin1(leftover.name);
    }

    ASSERT_TRUE(platform::replaceFile(link.toStdString(), "123\r\n045\r\n"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentsOf(target), QByteArray("123\r\n045\r\n"));
    struct stat info { };
    ASSERT_EQ(::stat(target.toLocal8Bit().constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    left.sort();
    EXPECT_EQ(QDir(kept).entryList(QDir::Files | QDir::Hidden, QDir::Name).join(u' ').toStdString(),
        left.join(u' ').toStdString());
}

// Two saves of one file at once (the program started twice): the second begins while the first renames its
// temporary into place. Each writes a temporary of its own, both succeed, and the file is the whole text of the
// later rename.
TEST(SaveFile, TwoSavesOfOneFileBothSucceedAndTheLaterRenameWins)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    static std::string path;
    static bool secondSaved;
    static bool secondBegun;
    path = dir.filePath(QStringLiteral("Pick649.tvx")).toStdString();
    secondSaved = false;
    secondBegun = false;
    ASSERT_TRUE(platform::replaceFile(path, "010203040506\r\n"));
    const std::string first = QByteArray("111111111111\r\n").repeated(75).toStdString();

    std::string error;
    const bool firstSaved = saveThrough(
        [](platform::SaveCalls& calls) {
            calls.rename = [](const char* from, const char* to) {
                if (!secondBegun) {
                    secondBegun = true;
                    secondSaved
                        = platform::replaceFile(path, QByteArray("222222222222\r\n").repeated(75).toStdString());
                }
                return ::rename(from, to);
            };
        },
        path, first, error);

    EXPECT_TRUE(firstSaved) << error;
    EXPECT_TRUE(secondBegun);
    EXPECT_TRUE(secondSaved);
    EXPECT_EQ(contentsOf(QString::fromStdString(path)).toStdString(), first);
    EXPECT_EQ(filesIn(dir.path()), "Pick649.tvx");
}

// Sets the time a file was last written to `minutes` before now.
bool makeOld(int fd, int minutes)
{
    timespec times[2] {};
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = ::time(nullptr) - time_t { 60 } * minutes;
    return ::futimens(fd, times) == 0;
}

// A save clears the temporaries that saves cut short left behind: one that a live save holds (stalled in its write
// or flush, however long) is kept whatever its time, one that none holds once it is ten minutes old, the time a
// save may take between making its temporary and locking it. A network disk that refuses an exclusive lock through
// a descriptor open for reading alone still tells a held one; one that this user may not open (another user's, in a
// shared folder) is judged by its age alone.
TEST(SaveFile, ClearsOnlyALeftoverNoSaveHoldsOnceTenMinutesOld)
{
    const struct {
        const char* name;
        bool held;
        int minutesOld;
    } leftovers[] = {
        { "Pick3.tvx.saving.Held01", true, 24 * 60 },
        { "Pick3.tvx.saving.Free11", false, 11 },
        { "Pick3.tvx.saving.Free09", false, 9 },
    };
    const struct {
        const char* name;
        void (*seam)(platform::SaveCalls&); // none: the system's own calls
        bool cleared[std::size(leftovers)];
    } disks[] = {
        { "a local disk", nullptr, { false, true, false } },
        { "a network disk",
            [](platform::SaveCalls& calls) {
                calls.flock = [](int fd, int operation) {
                    if ((operation & LOCK_EX) != 0 && (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) {
                        errno = EBADF;
                        return -1;
                    }
                    return ::flock(fd, operation);
                };
            },
            { false, true, false } },
        { "leftovers this user may not open",
            [](platform::SaveCalls& calls) {
                calls.openat = [](int, const char*, int) {
                    errno = EACCES;
                    return -1;
                };
            },
            { true, true, false } },
    };
    for (const auto& disk : disks) {
        SCOPED_TRACE(disk.name);
        QTemporaryDir dir;
        const std::string path = fileWithOneEntry(dir);
        ASSERT_FALSE(path.empty());
        std::vector<int> opened;
        QStringList left { QStringLiteral("Pick3.tvx") };
        for (std::size_t k = 0; k < std::size(leftovers); ++k) {
            const auto& leftover = leftovers[k];
            const int fd = ::open(dir.filePath(QString::fromLatin1(leftover.name)).toLocal8Bit().constData(),
                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            ASSERT_GE(fd, 0) << std::strerror(errno);
            opened.push_back(fd);
            ASSERT_TRUE(makeOld(fd, leftover.minutesOld)) << std::strerror(errno);
            // The lock of another save, on an opening of the file that is not the one the save makes.
            ASSERT_TRUE(!leftover.held || ::flock(fd, LOCK_EX | LOCK_NB) == 0) << std::strerror(errno);
            if (!disk.cleared[k])
                left << QString::fromLatin1(leftover.name);
        }

        std::string error;
        const bool saved = saveThrough(disk.seam, path, "123\r\n", error);
        for (const int fd : opened)
            ::close(fd);

        EXPECT_TRUE(saved) << error;
        left.sort();
        EXPECT_EQ(filesIn(dir.path()), left.join(u' ').toStdString());
    }
}

// A save that stalls for more than ten minutes (a suspended laptop, a hung network disk), while it writes or once it
// has closed its temporary, still ends well although another save of the file comes in the while.
TEST(SaveFile, ASaveThatStallsKeepsItsTemporaryFromAnotherSave)
{
    static std::string path;
    static bool secondBegun;
    static bool secondSaved;
    // The second save, as the first stalls with its temporary open at `fd`, an hour old by then.
    static const auto comeIn = [](int fd) {
        secondBegun = true;
        secondSaved = makeOld(fd, 60) && platform::replaceFile(path, "222\r\n");
    };
    const struct {
        const char* name;
        void (*stall)(platform::SaveCalls&);
    } cases[] = {
        { "in its write",
            [](platform::SaveCalls& calls) {
                calls.write = [](int fd, const void* bytes, std::size_t size) {
                    if (!secondBegun)
                        comeIn(fd);
                    return ::write(fd, bytes, size);
                };
            } },
        { "after its close, before its rename",
            [](platform::SaveCalls& calls) {
                calls.rename = [](const char* from, const char* to) {
                    if (!secondBegun) {
                        const int fd = ::open(from, O_RDONLY | O_CLOEXEC);
                        comeIn(fd);
                        ::close(fd);
                    }
                    return ::rename(from, to);
                };
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Pick3.tvx")).toStdString();
        secondBegun = false;
        secondSaved = false;
        ASSERT_TRUE(platform::replaceFile(path, "111\r\n"));

        std::string error;
        const bool firstSaved = saveThrough(c.stall, path, "123\r\n", error);

        EXPECT_TRUE(secondBegun);
        EXPECT_TRUE(secondSaved);
        EXPECT_TRUE(firstSaved) << error;
        EXPECT_EQ(contentsOf(QString::fromStdString(path)), QByteArray("123\r\n"));
        EXPECT_EQ(filesIn(dir.path()), "Pick3.tvx");
    }
}

// A name the save draws for its temporary may be taken already, by a link above all, which may lead anywhere: the
// save neither writes through it nor takes it for its own, and saves under another name.
TEST(SaveFile, ALinkAtTheTemporarysNameIsLeftAlone)
{
    QTemporaryDir dir;
    const std::string path = fileWithOneEntry(dir);
    ASSERT_FALSE(path.empty());
    const QString other = dir.filePath(QStringLiteral("Pick4.tvx"));
    const QString link = dir.filePath(QStringLiteral("Pick3.tvx.saving.AAAAAA"));
    ASSERT_TRUE(platform::replaceFile(other.toStdString(), "4444\r\n"));
    ASSERT_TRUE(QFile::link(other, link));

    static int draws;
    draws = 0;
    std::string error;
    const bool saved = saveThrough(
        [](platform::SaveCalls& calls) {
            calls.getrandom = [](void* bytes, std::size_t size, unsigned flags) -> ssize_t {
                // The first name drawn is the link's: bytes of 0 make "AAAAAA".
                if (draws++ > 0)
                    return ::getrandom(bytes, size, flags);
                std::memset(bytes, 0, size);
                return static_cast<ssize_t>(size);
            };
        },
        path, "123\r\n", error);

    EXPECT_TRUE(saved) << error;
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), other);
    EXPECT_EQ(contentsOf(QString::fromStdString(path)), QByteArray("123\r\n"));
    EXPECT_EQ(contentsOf(other), QByteArray("4444\r\n"));
}

// A file of another user saved by root stays theirs, with its rights, so its owner can still open it: the owner is
// set when either half of it differs, and the mode after it, since a change of owner clears the set-id bits; the
// mode is set whole, not left to the umask.
TEST(SaveFile, KeepsTheOwnerGroupAndMode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    const struct {
        const char* name;
        uid_t uid;
        gid_t gid;
        mode_t mode;
    } cases[] = {
        { "user and group of another", 1234, 1234, 0640 },
        { "only the user differs, set-user-id", 1234, group, 04755 },
        { "only the group differs, set-group-id", user, 1234, 02775 },
        { "nothing differs, a mode the umask takes away", user, group, 0666 },
    };
    // What the user's umask is does not matter to the save; one that takes away bits shows that.
    const struct Umask {
        mode_t before = ::umask(022);
        ~Umask() { ::umask(before); }
    } umask;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const std::string path = fileWithOneEntry(dir);
        ASSERT_FALSE(path.empty());
        ASSERT_EQ(::chown(path.c_str(), c.uid, c.gid), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);

        ASSERT_TRUE(platform::replaceFile(path, "123\r\n"));
        struct stat info { };
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, c.uid);
        EXPECT_EQ(info.st_gid, c.gid);
        EXPECT_EQ(info.st_mode & 07777, c.mode) << std::oct << "0" << (info.st_mode & 07777) << " for 0" << c.mode;
    }
}

// An access list in the form the system keeps it: a version, then per entry its kind, its rights and whom it
// names, little-endian.
std::string accessList(std::initializer_list<std::array<std::uint32_t, 3>> entries)
{
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int k = 0; k < size; ++k)
            bytes += static_cast<char>((value >> (8 * k)) & 0xff);
    };
    put(2, 4);
    for (const auto& [kind, rights, who] : entries) {
        put(kind, 2);
        put(rights, 2);
        put(who, 4);
    }
    return bytes;
}

// The file's access list; empty where it has none.
std::string accessListOf(const std::string& path)
{
    std::string list(1024, '\0');
    const ssize_t size = ::getxattr(path.c_str(), "system.posix_acl_access", list.data(), list.size());
    list.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
    return list;
}

// A user the access list names keeps their rights through a save, and the group gains none from the list's mask; a
// file without a list gets none, not even the one its folder gives new files; a list the new file cannot take, or
// one that cannot be read (which is not the want of one), stops the save and leaves the file with its list.
TEST(SaveFile, KeepsTheAccessList)
{
    constexpr std::uint32_t nobody = 0xffffffff;
    // The owner may read and write, user 4321 too, the group read, others nothing.
    const std::string list = accessList(
        { { 0x01, 6, nobody }, { 0x02, 6, 4321 }, { 0x04, 4, nobody }, { 0x10, 6, nobody }, { 0x20, 0, nobody } });
    const struct {
        const char* name;
        bool listed; // the file has the list
        bool folderGivesOne; // the folder gives the list to every new file
        void (*fail)(platform::SaveCalls&); // none: the save goes through
        std::string error;
    } cases[] = {
        { "a file with a list", true, false, nullptr, "" },
        { "a file without one, in a folder that gives new files one", false, true, nullptr, "" },
        { "a list the new file cannot take", true, false,
            [](platform::SaveCalls& calls) {
                calls.fsetxattr = [](int, const char*, const void*, std::size_t, int) {
                    errno = ENOSPC;
                    return -1;
                };
            },
            "its access list could not be kept: " + std::string(std::strerror(ENOSPC)) },
        { "a list that cannot be read", true, false,
            [](platform::SaveCalls& calls) {
                calls.getxattr = [](const char*, const char*, void*, std::size_t) -> ssize_t {
                    errno = EIO;
                    return -1;
                };
            },
            "its access list could not be read: " + std::string(std::strerror(EIO)) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const std::string path = fileWithOneEntry(dir);
        ASSERT_FALSE(path.empty());
        if ((c.listed && ::setxattr(path.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0)
            || (c.folderGivesOne
                && ::setxattr(
                       dir.path().toLocal8Bit().constData(), "system.posix_acl_default", list.data(), list.size(), 0)
                    != 0)) {
            testing_support::skipCase(
                c.name, std::string("this file system keeps no access lists: ") + std::strerror(errno));
            continue;
        }
        struct stat before { };
        ASSERT_EQ(::stat(path.c_str(), &before), 0);

        std::string error;
        const bool saved = saveThrough(c.fail, path, "123\r\n", error);

        EXPECT_EQ(saved, !c.fail);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(accessListOf(path), c.listed ? list : "");
        struct stat after { };
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(contentsOf(QString::fromStdString(path)), c.fail ? QByteArray("111\r\n") : QByteArray("123\r\n"));
        EXPECT_EQ(filesIn(dir.path()), "Pick3.tvx");
    }
}

// What a save's temporary was when the first bytes of the text went in.
struct AtFirstWrite {
    bool seen = false;
    gid_t group = 0;
    mode_t mode = 0;
    std::string list;
};

// A folder may open each new file to others: its default access list to the users it names, its set-group-id
// group to that group. Were a save's temporary of a 0640 file open to them while the text goes in, one of them
// could open it then and, keeping it open, read the winners; it has the file's group, mode and list (none) first.
TEST(SaveFile, TheTemporaryIsNoMoreOpenThanTheFileFromItsFirstByte)
{
    constexpr std::uint32_t nobody = 0xffffffff;
    // The owner may do all, user 65534 read, the group read, others nothing.
    static const std::string lettingARead = accessList(
        { { 0x01, 7, nobody }, { 0x02, 4, 65534 }, { 0x04, 4, nobody }, { 0x10, 4, nobody }, { 0x20, 0, nobody } });
    const struct {
        const char* name;
        bool (*open)(const char* folder); // false: this user or file system cannot open the folder so
        const char* cannot;
    } cases[] = {
        { "a folder whose default access list lets user 65534 read",
            [](const char* folder) {
                return ::setxattr(folder, "system.posix_acl_default", lettingARead.data(), lettingARead.size(), 0) == 0;
            },
            "this file system keeps no access lists" },
        { "a set-group-id folder of another group",
            [](const char* folder) { return ::chown(folder, ::geteuid(), 1234) == 0 && ::chmod(folder, 02770) == 0; },
            "only root may give its folder to a group it is not in" },
    };
    static AtFirstWrite seen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const std::string path = fileWithOneEntry(dir);
        ASSERT_FALSE(path.empty());
        ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
        if (!c.open(dir.path().toLocal8Bit().constData())) {
            testing_support::skipCase(c.name, std::string(c.cannot) + ": " + std::strerror(errno));
            continue;
        }
        struct stat old { };
        ASSERT_EQ(::stat(path.c_str(), &old), 0);

        seen = {};
        std::string error;
        const bool saved = saveThrough(
            [](platform::SaveCalls& calls) {
                calls.write = [](int fd, const void* bytes, std::size_t size) {
                    struct stat info { };
                    if (!seen.seen && ::fstat(fd, &info) == 0) {
                        seen = { true, info.st_gid, info.st_mode & 07777, std::string(1024, '\0') };
                        const ssize_t listed
                            = ::fgetxattr(fd, "system.posix_acl_access", seen.list.data(), seen.list.size());
                        seen.list.resize(listed < 0 ? 0 : static_cast<std::size_t>(listed));
                    }
                    return ::write(fd, bytes, size);
                };
            },
            path, "123\r\n", error);

        EXPECT_TRUE(saved) << error;
        ASSERT_TRUE(seen.seen);
        EXPECT_EQ(seen.group, old.st_gid);
        EXPECT_EQ(seen.mode, 0640u) << std::oct << "0" << seen.mode;
        EXPECT_EQ(seen.list, "") << "the temporary has an access list";
    }
}

// A write by a user who may not keep them (all but root) clears a file's set-id bits: the save's own write must not
// take them from the file.
TEST(SaveFile, KeepsTheSetIdBitsThatItsOwnWriteClears)
{
    // Root keeps them through a write by its right to; this thread gives the right up while it saves.
    struct Rights {
        __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
        __user_cap_data_struct before[2] {};
        bool dropped = false;
        Rights()
        {
            if (::geteuid() != 0 || ::syscall(SYS_capget, &header, before) != 0)
                return;
            __user_cap_data_struct without[2] = { before[0], before[1] };
            without[CAP_TO_INDEX(CAP_FSETID)].effective &= ~CAP_TO_MASK(CAP_FSETID);
            dropped = ::syscall(SYS_capset, &header, without) == 0;
        }
        ~Rights()
        {
            if (dropped)
                ::syscall(SYS_capset, &header, before);
        }
    };
    QTemporaryDir dir;
    const std::string path = fileWithOneEntry(dir);
    ASSERT_FALSE(path.empty());
    ASSERT_EQ(::chmod(path.c_str(), 06750), 0);

    bool saved = false;
    {
        const Rights rights;
        if (::geteuid() == 0 && !rights.dropped)
            GTEST_SKIP() << "root could not give up its right to keep the set-id bits";
        saved = platform::replaceFile(path, "123\r\n");
    }
    EXPECT_TRUE(saved);
    struct stat info { };
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 06750u) << std::oct << "0" << (info.st_mode & 07777);
}

// A temporary the save cannot make, or a file it may not write, leaves the file as it was. Where the folder refused
// it (no right to write there, a read-only file system, no room or quota left), the reason names the folder, else it
// would read as the file's own; any other cause is no fault of the folder's and is told alone.
TEST(SaveFile, NamesTheFolderOnlyWhereItRefusedTheTemporary)
{
    static int refusal;
    const struct {
        int code;
        bool atAccess; // refused when the save asks whether it may write the file, before it makes the temporary
        bool folders; // the folder's fault, which the reason follows
        const char* reason;
    } cases[] = {
        { EACCES, false, true, "takes no new file: Permission denied" },
        { EPERM, false, true, "takes no new file: Operation not permitted" },
        { EROFS, false, true, "takes no new file: Read-only file system" },
        { ENOSPC, false, true, "takes no new file: No space left on device" },
        { EDQUOT, false, true, "takes no new file: Disk quota exceeded" },
        // Deleted (or renamed) since the file was read.
        { ENOENT, false, true, "no longer exists" },
        { EMFILE, false, false, "Too many open files" },
        { ENAMETOOLONG, false, false, "File name too long" },
        // A read-only file system refuses the file before the folder is asked for a new one.
        { EROFS, true, true, "takes no new file: Read-only file system" },
        { EACCES, true, false, "Permission denied" },
    };
    void (*const refuseTemporary)(platform::SaveCalls&) = [](platform::SaveCalls& calls) {
        calls.open = [](const char*, int, mode_t) {
            errno = refusal;
            return -1;
        };
    };
    void (*const refuseAccess)(platform::SaveCalls&) = [](platform::SaveCalls& calls) {
        calls.access = [](const char*, int) {
            errno = refusal;
            return -1;
        };
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reason) + (c.atAccess ? ", asked whether the file may be written" : ""));
        QTemporaryDir dir;
        const std::string path = fileWithOneEntry(dir);
        ASSERT_FALSE(path.empty());
        const std::string folder = QFileInfo(dir.path()).canonicalFilePath().toStdString();
        refusal = c.code;

        std::string error;
        const bool saved = saveThrough(c.atAccess ? refuseAccess : refuseTemporary, path, "123\r\n", error);

        EXPECT_FALSE(saved);
        EXPECT_EQ(error, c.folders ? "its folder \"" + folder + "\" " + c.reason : std::string(c.reason));
        EXPECT_EQ(contentsOf(QString::fromStdString(path)), QByteArray("111\r\n"));
        EXPECT_EQ(filesIn(dir.path()), "Pick3.tvx");
    }
}

// The last two steps of a save can still fail once every byte is written: the old file stays whole, the half-made
// one goes, and the save says why.
TEST(SaveFile, AFailedFlushOrRenameKeepsTheOldFile)
{
    const struct {
        const char* name;
        void (*fail)(platform::SaveCalls&);
        int code;
    } cases[] = {
        { "flush",
            [](platform::SaveCalls& calls) {
                calls.fsync = [](int) {
                    errno = EIO;
                    return -1;
                };
            },
            EIO },
        { "rename",
            [](platform::SaveCalls& calls) {
                calls.rename = [](const char*, const char*) {
                    errno = EXDEV;
                    return -1;
                };
            },
            EXDEV },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const std::string path = fileWithOneEntry(dir);
        ASSERT_FALSE(path.empty());

        std::string error;
        const bool saved = saveThrough(c.fail, path, "123\r\n", error);

        EXPECT_FALSE(saved);
        EXPECT_EQ(error, std::strerror(c.code));
        EXPECT_EQ(contentsOf(QString::fromStdString(path)), QByteArray("111\r\n"));
        EXPECT_EQ(filesIn(dir.path()), "Pick3.tvx");
    }
}

}
