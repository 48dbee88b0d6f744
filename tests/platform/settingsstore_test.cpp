#include "platform/settingsstore.h"

#include "platform/lockcalls.h"

#include "support/apptest.h"
#include "support/skip.h"
#include "support/tempfolder.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <ftw.h>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// The settings file's lock as another copy of the program holds it, until freed.
class HeldLock {
public:
    explicit HeldLock(const std::string& settingsFile)
        : m_fd(::open((settingsFile + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600))
        , m_held(m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
    {
    }
    ~HeldLock() { free(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    bool held() const { return m_held; }
    void free()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
    bool m_held;
};

// The lock's calls as they were before a test replaced them, put back when it goes.
class KeptLockCalls {
public:
    KeptLockCalls()
        : m_kept(platform::lockCalls())
    {
    }
    ~KeptLockCalls() { platform::lockCalls() = m_kept; }
    KeptLockCalls(const KeptLockCalls&) = delete;
    KeptLockCalls& operator=(const KeptLockCalls&) = delete;

private:
    platform::LockCalls m_kept;
};

// The store's flock and the removal of its lock file, watched: each time it finds the lock held, the next of `onWait`
// runs (another copy letting go, say) before the store waits; `onRemove` runs as it removes the lock file, before the
// name goes. The system's calls again when it goes.
class WatchedLock {
public:
    explicit WatchedLock(std::vector<std::function<void()>> onWait, std::function<void()> onRemove = {})
    {
        s_onWait = std::move(onWait);
        s_onRemove = std::move(onRemove);
        s_waits = 0;
        platform::lockCalls().flock = [](int fd, int operation) {
            const int result = ::flock(fd, operation);
            const int code = errno;
            if (result != 0 && code == EWOULDBLOCK && ++s_waits <= s_onWait.size())
                s_onWait[s_waits - 1]();
            errno = code;
            return result;
        };
        platform::lockCalls().unlink = [](const char* path) {
            if (s_onRemove)
                s_onRemove();
            return ::unlink(path);
        };
    }
    ~WatchedLock()
    {
        s_onWait.clear();
        s_onRemove = nullptr;
    }
    WatchedLock(const WatchedLock&) = delete;
    WatchedLock& operator=(const WatchedLock&) = delete;

    // How many times the store found the lock held.
    static std::size_t waits() { return s_waits; }

private:
    KeptLockCalls m_kept;
    static inline std::vector<std::function<void()>> s_onWait;
    static inline std::function<void()> s_onRemove;
    static inline std::size_t s_waits = 0;
};

// The store on a file in a folder of the test's own, with message boxes that record what the user is told.
class SettingsStore : public testing_support::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
    }
    // What the user is told when a save fails for `reason`.
    QString failure(const QString& reason) const
    {
        return QStringLiteral("The settings could not be saved to \"%1\" (%2). They are kept until the program ends.")
            .arg(path(), reason);
    }
    QString failure(const char* reason) const { return failure(QString::fromLatin1(reason)); }
    QString path(const char* name = "Tarvix/Tarvix.conf") const { return m_dir.filePath(QString::fromLatin1(name)); }
    std::string file() const { return path().toStdString(); }
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

private:
    QTemporaryDir m_dir;
};

TEST_F(SettingsStore, AFirstChangeMakesTheFolderAndTheFileAndKeepsTheRest)
{
    {
        platform::FileSettingsStore store(file());
        EXPECT_EQ(store.value(QStringLiteral("Color")), QString());
        store.setValue(QStringLiteral("Color"), QStringLiteral("8421504"));
        EXPECT_EQ(bytesOf(path()), QByteArray("[Settings]\nColor=8421504\n"));
    }
    QFile edit(path());
    ASSERT_TRUE(edit.open(QIODevice::Append));
    edit.write("StatusBar=0\n[Mine]\nKept=1\n");
    edit.close();

    platform::FileSettingsStore store(file());
    EXPECT_EQ(store.value(QStringLiteral("StatusBar")), QStringLiteral("0"));
    store.setValue(QStringLiteral("Color"), QStringLiteral("255"));
    EXPECT_EQ(bytesOf(path()), QByteArray("[Settings]\nStatusBar=0\nColor=255\n[Mine]\nKept=1\n"));
    EXPECT_EQ(QDir(QFileInfo(path()).path()).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("Tarvix.conf") })
        << "no lock or half-written file is left";
}

// What the run sets goes to the end of the section in the order it was last set, values set together in the order
// given; what the run left alone stays where it stood.
TEST_F(SettingsStore, ValuesStandInTheOrderTheyWereLastSet)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).path()));
    {
        QFile conf(path());
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write("[Settings]\nExtra=1\nStatusBar=0\n");
    }
    platform::FileSettingsStore store(file());
    store.setValue(QStringLiteral("Color"), QStringLiteral("1"));
    store.setValues({ { QStringLiteral("UpperNumber"), QStringLiteral("20") },
        { QStringLiteral("LowerNumber"), QStringLiteral("3") }, { QStringLiteral("Extra"), QStringLiteral("0") } });
    EXPECT_EQ(
        bytesOf(path()).toStdString(), "[Settings]\nStatusBar=0\nColor=1\nUpperNumber=20\nLowerNumber=3\nExtra=0\n");
    store.setValue(QStringLiteral("Color"), QStringLiteral("2"));
    EXPECT_EQ(
        bytesOf(path()).toStdString(), "[Settings]\nStatusBar=0\nUpperNumber=20\nLowerNumber=3\nExtra=0\nColor=2\n");
}

// Two copies of the program on one file: a change writes only what its run changed since its last save, so the
// values the other copy saved since stand in the file, while each run goes on with its own.
TEST_F(SettingsStore, AChangeKeepsWhatAnotherCopySavedSince)
{
    const auto six = [](const char* upper, const char* lower, const char* repeat, const char* picks, const char* extra,
                         const char* inOrder) {
        return std::vector<platform::SettingValue> { { QStringLiteral("UpperNumber"), QString::fromLatin1(upper) },
            { QStringLiteral("LowerNumber"), QString::fromLatin1(lower) },
            { QStringLiteral("Repeat"), QString::fromLatin1(repeat) },
            { QStringLiteral("CustomPicks"), QString::fromLatin1(picks) },
            { QStringLiteral("Extra"), QString::fromLatin1(extra) },
            { QStringLiteral("InOrder"), QString::fromLatin1(inOrder) } };
    };
    platform::FileSettingsStore first(file());
    first.setValues(six("20", "3", "1", "4", "0", "1"));
    platform::FileSettingsStore second(file());
    second.setValues(six("49", "1", "0", "6", "1", "0"));
    const std::string secondsSix
        = "[Settings]\nUpperNumber=49\nLowerNumber=1\nRepeat=0\nCustomPicks=6\nExtra=1\nInOrder=0\n";
    ASSERT_EQ(bytesOf(path()).toStdString(), secondsSix);

    first.setValue(QStringLiteral("StatusBar"), QStringLiteral("0"));
    EXPECT_EQ(bytesOf(path()).toStdString(), secondsSix + "StatusBar=0\n");
    EXPECT_EQ(first.value(QStringLiteral("UpperNumber")), QStringLiteral("20")) << "the run keeps its own";
    EXPECT_TRUE(fakes.messages->shown.empty());
}

TEST_F(SettingsStore, ThroughALinkTheTargetIsWrittenAndTheLinkKept)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).path()));
    ASSERT_TRUE(QFile::link(path("kept.conf"), path()));
    {
        QFile target(path("kept.conf"));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write("[Settings]\nColor=1\n");
    }
    platform::FileSettingsStore store(file());
    EXPECT_EQ(store.value(QStringLiteral("Color")), QStringLiteral("1"));
    store.setValue(QStringLiteral("Color"), QStringLiteral("2"));
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(bytesOf(path("kept.conf")), QByteArray("[Settings]\nColor=2\n"));

    // The lock stands beside the file written, where another copy saving it under that name takes it too.
    const HeldLock anotherCopy(path("kept.conf").toStdString());
    ASSERT_TRUE(anotherCopy.held());
    store.setValue(QStringLiteral("Color"), QStringLiteral("3"));
    EXPECT_EQ(bytesOf(path("kept.conf")), QByteArray("[Settings]\nColor=2\n"));
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].prompt, failure("another program holds its lock"));
}

// A file near the reader's limit: a change that would take it past the limit is not written, so that the next
// start still reads the file, and the run keeps the change in memory; one that ends at the limit is written.
TEST_F(SettingsStore, NoChangeIsWrittenThatTheNextStartCouldNotRead)
{
    const std::string added = "Color=8421504\n";
    const std::size_t limit = platform::FileSettingsStore::kMaxBytes;
    const struct {
        const char* name;
        std::size_t size; // of the file before the change
        bool written;
    } cases[] = {
        { "4 bytes under the limit", limit - 4, false },
        { "the change ends at the limit", limit - added.size(), true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).path()));
        // Hand-written settings, grown by a long comment to the size of the case.
        const QByteArray keys = "[Settings]\nStatusBar=0\n";
        const QByteArray comment = ';' + QByteArray(qsizetype(c.size) - keys.size() - 2, 'x') + '\n';
        const QByteArray before = keys + comment;
        {
            QFile conf(path());
            ASSERT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(conf.write(before), before.size());
        }

        fakes.messages->shown.clear();
        platform::FileSettingsStore store(file());
        store.setValue(QStringLiteral("Color"), QStringLiteral("8421504"));
        EXPECT_EQ(store.value(QStringLiteral("Color")), QStringLiteral("8421504")) << "kept for the run";
        const QByteArray after = bytesOf(path());
        EXPECT_LE(std::size_t(after.size()), limit);
        EXPECT_EQ(after, c.written ? keys + QByteArray::fromStdString(added) + comment : before);
        if (c.written) {
            EXPECT_TRUE(fakes.messages->shown.empty());
        } else {
            ASSERT_EQ(fakes.messages->shown.size(), 1u);
            EXPECT_EQ(fakes.messages->shown[0].prompt, failure("the settings would make it longer than 1048576 bytes"));
        }

        platform::FileSettingsStore nextStart(file());
        EXPECT_EQ(nextStart.value(QStringLiteral("StatusBar")), QStringLiteral("0"));
        EXPECT_EQ(nextStart.value(QStringLiteral("Color")), c.written ? QStringLiteral("8421504") : QString());
    }
}

// A save that failed does not keep the next change from the file: whatever stood in the way may be gone. The next
// save writes what the failed one held as well, even where the next change is to a key saved before.
TEST_F(SettingsStore, AChangeAfterAFailedSaveIsTriedAgain)
{
    const std::size_t limit = platform::FileSettingsStore::kMaxBytes;
    // A status bar setting grown long by hand, and a comment that takes the file to 4 bytes under the limit.
    const QByteArray longKeys = "[Settings]\nStatusBar=" + QByteArray(100, '1') + '\n';
    const QByteArray comment = ';' + QByteArray(qsizetype(limit) - 4 - longKeys.size() - 2, 'x') + '\n';
    const platform::SettingValue color { QStringLiteral("Color"), QStringLiteral("8421504") };
    const platform::SettingValue statusBar { QStringLiteral("StatusBar"), QStringLiteral("0") };
    const struct {
        const char* name;
        QByteArray before;
        std::optional<platform::SettingValue> saved; // set and saved before the change that fails
        bool lockHeld; // by another program, through the change that fails
        platform::SettingValue failed;
        platform::SettingValue next;
        const char* reason;
        QByteArray after;
    } cases[] = {
        { "the second change shrinks what the first made too long", longKeys + comment, std::nullopt, false, color,
            statusBar, "the settings would make it longer than 1048576 bytes",
            "[Settings]\nColor=8421504\nStatusBar=0\n" + comment },
        { "the lock was held for a moment", "[Settings]\nStatusBar=1\n", std::nullopt, true, color, statusBar,
            "another program holds its lock", "[Settings]\nColor=8421504\nStatusBar=0\n" },
        { "a key saved before is set again", "[Settings]\nStatusBar=1\n",
            platform::SettingValue { QStringLiteral("Color"), QStringLiteral("1") }, true, statusBar, color,
            "another program holds its lock", "[Settings]\nStatusBar=0\nColor=8421504\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fakes.messages->shown.clear();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).path()));
        {
            QFile conf(path());
            ASSERT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(conf.write(c.before), c.before.size());
        }
        platform::FileSettingsStore store(file());
        if (c.saved)
            store.setValues({ *c.saved });
        const QByteArray saved = bytesOf(path());
        // Held past the second the store waits for it.
        std::optional<HeldLock> anotherCopy;
        if (c.lockHeld) {
            ASSERT_TRUE(anotherCopy.emplace(file()).held());
        }

        store.setValues({ c.failed });
        EXPECT_EQ(bytesOf(path()), saved);
        anotherCopy.reset();
        store.setValues({ c.next });
        EXPECT_EQ(bytesOf(path()), c.after);
        ASSERT_EQ(fakes.messages->shown.size(), 1u);
        EXPECT_EQ(fakes.messages->shown[0].prompt, failure(c.reason));
    }
}

// Another copy's save is over in a moment: a save that finds the lock held waits for it, and says nothing. A copy
// that lets go removes its lock file, and a third may make a new one and hold it meanwhile: a lock counts only on the
// file its name leads to. So the lock file goes while its lock is still held: a copy that opened it just before
// would otherwise take the lock on a file no longer named, while a fourth takes it on a new one.
TEST_F(SettingsStore, ALockHeldForAMomentIsWaitedFor)
{
    std::optional<HeldLock> first;
    std::optional<HeldLock> third;
    const std::string lockFile = file() + ".lock";
    const struct {
        const char* name;
        std::vector<std::function<void()>> onWait;
        std::function<void()> onRemove; // as the store removes its lock file
        std::size_t waits;
        const char* color;
        bool thirdHolds; // where a third copy came in
    } cases[] = {
        { "let go", { [&] { first->free(); } }, {}, 1, "1", false },
        { "removed, and held anew by a third copy",
            { [&] {
                 ::unlink(lockFile.c_str());
                 third.emplace(file());
                 first->free();
             },
                [&] { third->free(); } },
            {}, 2, "2", true },
        { "tried by a third copy as the store removes it", { [&] { first->free(); } }, [&] { third.emplace(file()); },
            1, "3", false },
    };
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).path()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(first.emplace(file()).held());
        {
            const WatchedLock watched(c.onWait, c.onRemove);
            platform::FileSettingsStore store(file());
            store.setValue(QStringLiteral("Color"), QString::fromLatin1(c.color));
            EXPECT_EQ(WatchedLock::waits(), c.waits);
        }
        if (third) {
            EXPECT_EQ(third->held(), c.thirdHolds) << "whether the third copy took the lock";
        }
        EXPECT_EQ(bytesOf(path()).toStdString(), "[Settings]\nColor=" + std::string(c.color) + '\n');
        EXPECT_TRUE(fakes.messages->shown.empty());
        EXPECT_EQ(QDir(QFileInfo(path()).path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("Tarvix.conf") })
            << "no lock left behind";
        first.reset();
        third.reset();
    }
}

// Where the lock cannot be had, the user is told the system's reason and the file is left as it was; only a call a
// signal cut short is made again, and only a file system that keeps no locks saves without one. A lock file that could
// not be opened is named, and told apart from one that could not be made: one left there (by a run as another user,
// say) stops every save until it is removed.
TEST_F(SettingsStore, ALockThatCannotBeHadIsToldWithTheSystemsReason)
{
    static bool atOpen;
    static int error; // made to fail once with, then 0
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).path()));
    const QString lock = path() + QStringLiteral(".lock");
    const QString folder
        = QStringLiteral("its folder \"%1\" takes no new file: ").arg(QDir(QFileInfo(path()).path()).canonicalPath());
    const struct {
        const char* name;
        bool atOpen;
        int error;
        const char* lockHolds; // what a lock file standing at its name before the save holds; none: no lock file
        QString reason; // empty: saved
    } cases[] = {
        // The folder is the one to mend, as for the file's own new text.
        { "a folder that takes no new file", true, EACCES, nullptr, folder + QStringLiteral("Permission denied") },
        { "a read-only file system", true, EROFS, nullptr, folder + QStringLiteral("Read-only file system") },
        { "a full disk", true, ENOSPC, nullptr, folder + QStringLiteral("No space left on device") },
        { "no descriptor left", true, EMFILE, nullptr,
            QStringLiteral("its lock file \"%1\" could not be made: Too many open files").arg(lock) },
        { "a lock file there that may not be opened", true, EACCES, "",
            QStringLiteral("its lock file \"%1\" could not be opened: Permission denied").arg(lock) },
        { "another program's lock file, holding text", true, 0, "pid 4242 of another tool\n",
            QStringLiteral("its lock file \"%1\" is not empty, so another program may be using it; if none is, that "
                           "file can be deleted")
                .arg(lock) },
        // A file system that keeps no locks saves as it did before there were any.
        { "no locks kept", false, ENOLCK, nullptr, {} },
        { "a lock the system will not give", false, EIO, nullptr,
            QStringLiteral("its lock could not be taken: Input/output error") },
        { "a signal during the open", true, EINTR, nullptr, {} },
        { "a signal during the lock", false, EINTR, nullptr, {} },
    };
    const KeptLockCalls system;
    platform::lockCalls().open = [](const char* name, int flags, mode_t mode) {
        if (atOpen && error != 0 && std::string_view(name).ends_with(".lock")) {
            errno = std::exchange(error, 0);
            return -1;
        }
        return ::open(name, flags, mode);
    };
    platform::lockCalls().flock = [](int fd, int operation) {
        if (!atOpen && error != 0) {
            errno = std::exchange(error, 0);
            return -1;
        }
        return ::flock(fd, operation);
    };
    const QByteArray before = "[Settings]\nColor=1\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fakes.messages->shown.clear();
        {
            QFile conf(path());
            ASSERT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(conf.write(before), before.size());
        }
        if (c.lockHolds) {
            QFile left(lock);
            ASSERT_TRUE(left.open(QIODevice::WriteOnly));
            ASSERT_EQ(left.write(c.lockHolds), qint64(std::strlen(c.lockHolds)));
        }
        atOpen = c.atOpen;
        error = c.error;

        platform::FileSettingsStore store(file());
        store.setValue(QStringLiteral("Color"), QStringLiteral("2"));
        EXPECT_EQ(error, 0) << "the call was never made";
        EXPECT_EQ(store.value(QStringLiteral("Color")), QStringLiteral("2")) << "kept for the run";
        if (!c.reason.isEmpty()) {
            EXPECT_EQ(bytesOf(path()), before);
            ASSERT_EQ(fakes.messages->shown.size(), 1u);
            EXPECT_EQ(fakes.messages->shown[0].prompt, failure(c.reason));
        } else {
            EXPECT_EQ(bytesOf(path()), QByteArray("[Settings]\nColor=2\n"));
            EXPECT_TRUE(fakes.messages->shown.empty());
        }
        if (c.lockHolds) {
            EXPECT_EQ(bytesOf(lock), QByteArray(c.lockHolds)) << "a lock file found is left as it was";
        } else {
            EXPECT_FALSE(QFile::exists(lock)) << "the lock file made goes, saved or not";
        }
        QFile::remove(lock);
    }
}

// A file too long to read at the start may be cut short by another program later; the run still knows nothing of
// what it held, so writing would lose it.
TEST_F(SettingsStore, AFileTheStartCouldNotReadIsNeverWrittenOver)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).path()));
    const auto write = [&](const QByteArray& bytes) {
        QFile conf(path());
        return conf.open(QIODevice::WriteOnly | QIODevice::Truncate) && conf.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(write(QByteArray(qsizetype(platform::FileSettingsStore::kMaxBytes) + 1, '\n')));
    platform::FileSettingsStore store(file());
    EXPECT_EQ(store.value(QStringLiteral("StatusBar")), QString());
    ASSERT_TRUE(write("[Settings]\nStatusBar=0\n"));

    store.setValue(QStringLiteral("Color"), QStringLiteral("8421504"));
    EXPECT_EQ(bytesOf(path()), QByteArray("[Settings]\nStatusBar=0\n"));
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].prompt, failure("it is longer than 1048576 bytes"));
}

// Whatever stands in the file's place: the store answers at once (within the second it waits for a lock another
// copy holds), keeps what is set in memory for the run, and writes nothing over it. Where that is not the user's
// own way to keep the settings unsaved, the user is told why, once.
TEST_F(SettingsStore, WhatStandsInTheWayIsNeverWaitedOnNorWrittenOver)
{
    const QString conf = path();
    const QString folder = QFileInfo(conf).path();
    std::optional<HeldLock> anotherCopy;
    const auto lockOfAnotherCopy = [&] { return anotherCopy.emplace(file()).held(); };
    struct Case {
        const char* name;
        std::function<bool()> make; // false: this user cannot set the case up
        const char* cannot; // why make() can fail
        QString reason; // what the user is told; empty where nothing is to be said
    } const cases[] = {
        { "link to a device node",
            [&] {
                // A node of the test's own, like the null device; only root may make one.
                const QString node = folder + QStringLiteral("/node");
                return ::mknod(node.toLocal8Bit().constData(), S_IFCHR | 0600, makedev(1, 3)) == 0
                    && QFile::link(node, conf);
            },
            "no device node could be made here (only root may make one)", {} },
        { "pipe", [&] { return ::mkfifo(conf.toLocal8Bit().constData(), 0600) == 0; }, "the file system makes no pipes",
            {} },
        { "folder", [&] { return QDir().mkdir(conf); }, "the folder could not be made", {} },
        { "without the right to read",
            [&] {
                QFile file(conf);
                return ::geteuid() != 0 && file.open(QIODevice::WriteOnly) && file.write("[Settings]\n") > 0
                    && file.setPermissions(QFileDevice::WriteOwner);
            },
            "root reads every file", QStringLiteral("it could not be read: Permission denied") },
        { "longer than a settings file",
            [&] {
                QFile file(conf);
                return file.open(QIODevice::WriteOnly)
                    && file.write(QByteArray(qsizetype(platform::FileSettingsStore::kMaxBytes) + 1, '\n')) > 0;
            },
            "the file could not be written", QStringLiteral("it is longer than 1048576 bytes") },
        { "lock another copy holds", lockOfAnotherCopy, "the lock could not be taken",
            QStringLiteral("another program holds its lock") },
        { "lock that is a pipe",
            [&] { return ::mkfifo((conf + QStringLiteral(".lock")).toLocal8Bit().constData(), 0600) == 0; },
            "the file system makes no pipes",
            QStringLiteral("its lock file \"%1.lock\" is not a regular file").arg(conf) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakes.messages->shown.clear();
        ASSERT_TRUE(QDir().mkpath(folder));
        if (!c.make()) {
            testing_support::skipCase(c.name, c.cannot);
            ASSERT_TRUE(QDir(folder).removeRecursively());
            continue;
        }
        const auto before
            = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
        std::vector<std::pair<QString, QDateTime>> states;
        for (const QFileInfo& info : before)
            states.emplace_back(info.fileName(), info.lastModified());

        platform::FileSettingsStore store(file());
        EXPECT_EQ(store.value(QStringLiteral("Color")), QString());
        // Each change tries the file again; neither may hold the user much past the second.
        QElapsedTimer waited;
        waited.start();
        store.setValue(QStringLiteral("Color"), QStringLiteral("8421504"));
        EXPECT_LT(waited.restart(), 2000) << "milliseconds the first change took";
        EXPECT_EQ(store.value(QStringLiteral("Color")), QStringLiteral("8421504")) << "kept for the run";
        store.setValue(QStringLiteral("StatusBar"), QStringLiteral("0"));
        EXPECT_LT(waited.elapsed(), 2000) << "milliseconds the second change took";
        if (!c.reason.isEmpty()) {
            ASSERT_EQ(fakes.messages->shown.size(), 1u) << "told once";
            EXPECT_EQ(fakes.messages->shown[0].prompt.toStdString(), failure(c.reason).toStdString());
            EXPECT_EQ(fakes.messages->shown[0].style, platform::MsgStyle::Exclamation);
        } else {
            EXPECT_TRUE(fakes.messages->shown.empty());
        }

        const auto after
            = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
        ASSERT_EQ(after.size(), before.size());
        for (qsizetype k = 0; k < after.size(); ++k) {
            EXPECT_EQ(after[k].fileName(), states[std::size_t(k)].first);
            EXPECT_EQ(after[k].lastModified(), states[std::size_t(k)].second) << after[k].fileName().toStdString();
        }
        struct stat node { };
        if (std::string(c.name) == "link to a device node") {
            ASSERT_EQ(::stat(conf.toLocal8Bit().constData(), &node), 0);
            EXPECT_TRUE(S_ISCHR(node.st_mode));
        }
        anotherCopy.reset();
        // Removing takes away names alone, never what a link leads to.
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
}

// Sets an environment variable to the given bytes, or takes it away (nullopt), and puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<QByteArray>& value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_was(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (m_wasSet)
            qputenv(m_name, m_was);
        else
            qunsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_was;
};

// Every name under a folder, as bytes; nftw never decodes them.
std::vector<std::string> namesUnder(const std::string& folder)
{
    static std::vector<std::string>* names = nullptr;
    std::vector<std::string> found;
    names = &found;
    ::nftw(
        folder.c_str(),
        [](const char* name, const struct stat*, int, FTW*) {
            names->emplace_back(name);
            return 0;
        },
        16, FTW_PHYS);
    std::sort(found.begin(), found.end());
    return found;
}

// Removes a folder and all in it by the bytes of their names, which Qt's classes, decoding them, could not.
void removeTree(const std::string& folder)
{
    ::nftw(
        folder.c_str(), [](const char* name, const struct stat*, int, FTW*) { return ::remove(name); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

// The folder the settings file is in comes from the environment's bytes: a name that is not UTF-8 must not lead
// the settings to a second file elsewhere, and a configuration folder given as a relative or empty path is none.
// The store runs in the test's folder, where a relative path would land.
class SettingsFromTheEnvironment : public testing_support::InTempFolder { };

TEST_F(SettingsFromTheEnvironment, TheFileIsWhereTheEnvironmentsBytesSay)
{
    const std::string here = QFile::encodeName(QDir::currentPath()).toStdString();
    const struct {
        const char* name;
        std::optional<QByteArray> configHome;
        std::string file; // in the test's folder
        bool saved; // there before the run
    } cases[] = {
        { "a folder whose name is not UTF-8", QByteArray::fromStdString(here + "/conf\xff\xfe"),
            "conf\xff\xfe/Tarvix/Tarvix.conf", true },
        { "such a folder not made yet", QByteArray::fromStdString(here + "/new\xff"), "new\xff/Tarvix/Tarvix.conf",
            false },
        { "a relative folder", QByteArray("conf"), "home/.config/Tarvix/Tarvix.conf", true },
        { "an empty one", QByteArray(""), "home/.config/Tarvix/Tarvix.conf", false },
        { "none", std::nullopt, "home/.config/Tarvix/Tarvix.conf", true },
    };
    const auto write = [](const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
        return bool(out.flush());
    };
    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string("<none>");
    };
    const ScopedEnvironment home("HOME", QByteArray::fromStdString(here + "/home"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedEnvironment configHome("XDG_CONFIG_HOME", c.configHome);
        const std::string file = here + '/' + c.file;
        // Checked before the store runs, so that a wrong path is never written.
        ASSERT_EQ(platform::FileSettingsStore::userFile(), file);
        // The file and the folders that lead to it, and nothing else, are to stand in the test's folder.
        std::vector<std::string> expected { here };
        for (auto slash = c.file.find('/'); slash != std::string::npos; slash = c.file.find('/', slash + 1))
            expected.push_back(here + '/' + c.file.substr(0, slash));
        expected.push_back(file);
        std::sort(expected.begin(), expected.end());
        if (c.saved) {
            for (std::size_t k = 1; k + 1 < expected.size(); ++k)
                ASSERT_EQ(::mkdir(expected[k].c_str(), 0700), 0);
            ASSERT_TRUE(write(file, "[Settings]\nColor=1\n"));
        }

        platform::FileSettingsStore store;
        EXPECT_EQ(store.value(QStringLiteral("Color")), c.saved ? QStringLiteral("1") : QString());
        store.setValue(QStringLiteral("Color"), QStringLiteral("2"));
        EXPECT_EQ(read(file), "[Settings]\nColor=2\n");
        // Another copy's lock at the file's own name, let go as the store finds it held: the lock is taken there.
        HeldLock anotherCopy(file);
        ASSERT_TRUE(anotherCopy.held());
        {
            const WatchedLock watched({ [&] { anotherCopy.free(); } });
            store.setValue(QStringLiteral("Color"), QStringLiteral("3"));
            EXPECT_EQ(WatchedLock::waits(), 1u);
        }
        EXPECT_EQ(read(file), "[Settings]\nColor=3\n");
        EXPECT_EQ(namesUnder(here), expected) << "nothing made anywhere else, no lock left behind";
        EXPECT_TRUE(fakes.messages->shown.empty());

        for (const std::string& name : namesUnder(here)) {
            if (name != here && std::count(name.begin() + std::ptrdiff_t(here.size()), name.end(), '/') == 1)
                removeTree(name);
        }
    }
}
}
