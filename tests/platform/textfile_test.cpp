#include "platform/textfile.h"

#include "platform/savecalls.h"
#include "platform/systemservices.h"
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
#include <functional>
#include <initializer_list>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

using platform::SequentialReader;

std::vector<std::string> readAll(std::string text, std::size_t limit = 1000)
{
    SequentialReader reader;
    reader.openText(std::move(text));
    std::vector<std::string> fields;
    while (!reader.atEnd() && fields.size() < limit)
        fields.push_back(reader.readField());
    return fields;
}

using Fields = std::vector<std::string>;

TEST(SequentialReader, FieldConventions)
{
    struct Case {
        const char* name;
        std::string text;
        Fields fields;
    } const cases[] = {
        { "crlf lines", "123\r\n045\r\n", { "123", "045" } },
        { "lf lines", "123\n045\n", { "123", "045" } },
        { "cr lines", "123\r045\r", { "123", "045" } },
        { "no final line end", "123\r\n045", { "123", "045" } },
        { "comma splits", "12,34\r\n", { "12", "34" } },
        { "comma before line end", "12,\r\n34\r\n", { "12", "", "34" } },
        { "leading blanks skipped", "   123\r\n", { "123" } },
        { "quotes dropped", "\"1,2\"\r\n", { "1,2" } },
        { "text after quote dropped", "\"12\"xy,34\r\n", { "12", "34" } },
        { "unclosed quote", "\"12", { "12" } },
        { "blank line gives empty field", "123\r\n\r\n045\r\n", { "123", "", "045" } },
        { "empty file", "", {} },
        { "byte-order mark skipped",
            "\xEF\xBB\xBF"
            "123\r\n",
            { "123" } },
        { "mark only at the start", "1\xEF\xBB\xBF\r\n", { "1\xEF\xBB\xBF" } },
        { "nul and high bytes",
            std::string("1\0"
                        "2\xff\r\n",
                5),
            { std::string("1\0"
                          "2\xff",
                4) } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(readAll(c.text), c.fields) << c.name;
}

TEST(SequentialReader, CapsAHugeFieldAndGoesOn)
{
    const std::string huge(1 << 20, '7');
    const Fields fields = readAll(huge + "\r\n123\r\n");
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0], std::string(SequentialReader::kMaxField, '7'));
    EXPECT_EQ(fields[1], "123");
}

TEST(SequentialReader, ReadsEightyLinesOneByOne)
{
    std::string text;
    for (int i = 0; i < 80; ++i)
        text += std::to_string(100 + i) + "\r\n";
    const Fields fields = readAll(text);
    ASSERT_EQ(fields.size(), 80u);
    EXPECT_EQ(fields.front(), "100");
    EXPECT_EQ(fields.back(), "179");
}

TEST(TextFile, FieldTextReadsBackAsTheField)
{
    const Fields fields = { "\xEF\xBB\xBF"
                            "1\"",
        "123",
        "\xEF\xBB\xBF"
        "1,2",
        "1,2", "a\r\nb", "\r", " lead", "\ttab", "in\"side", "trail ", "x\n" };
    std::string text;
    for (const std::string& field : fields)
        text += platform::fieldText(field) + "\r\n";
    EXPECT_EQ(readAll(text), fields);
    EXPECT_EQ(platform::fieldText("010203040506"), "010203040506") << "entries are written as they stand";
}

TEST(TextFile, WritesCrLfLinesAndReadsThemBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("Pick3.tvx")).toStdString();

    ASSERT_TRUE(platform::writeLines(path, { "123", "045" }));
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("123\r\n045\r\n"));
    file.close();

    SequentialReader reader;
    ASSERT_EQ(reader.open(path), SequentialReader::Opened::Yes);
    EXPECT_EQ(reader.readField(), "123");
    EXPECT_EQ(reader.readField(), "045");
    EXPECT_TRUE(reader.atEnd());

    ASSERT_TRUE(platform::writeLines(path, {}));
    EXPECT_EQ(QFile(QString::fromStdString(path)).size(), 0);
    EXPECT_TRUE(platform::lastModified(path).has_value());
}

// Through a link the target is saved, in its own folder, which is where a save cut short left its temporary.
TEST(TextFile, SaveWritesALinksTargetKeepsItsModeAndClearsOldLeftovers)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString kept = dir.filePath(QStringLiteral("kept"));
    const QString target = kept + QStringLiteral("/Pick3.tvx");
    const QString link = dir.filePath(QStringLiteral("Pick3.tvx"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("kept")));
    ASSERT_TRUE(platform::writeLines(target.toStdString(), { "111" }));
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

    ASSERT_TRUE(platform::writeLines(link.toStdString(), { "123", "045" }));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("123\r\n045\r\n"));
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
TEST(TextFile, TwoSavesOfOneFileBothSucceedAndTheLaterRenameWins)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    static std::string path;
    static bool secondSaved;
    static bool secondBegun;
    path = dir.filePath(QStringLiteral("Pick649.tvx")).toStdString();
    secondSaved = false;
    secondBegun = false;
    ASSERT_TRUE(platform::writeLines(path, { "010203040506" }));
    const std::vector<std::string> first(75, "111111111111");

    const platform::SaveCalls system = platform::saveCalls();
    platform::saveCalls().rename = [](const char* from, const char* to) {
        if (!secondBegun) {
            secondBegun = true;
            secondSaved = platform::writeLines(path, std::vector<std::string>(75, "222222222222"));
        }
        return ::rename(from, to);
    };
    std::string error;
    const bool firstSaved = platform::writeLines(path, first, &error);
    platform::saveCalls() = system;

    EXPECT_TRUE(firstSaved) << error;
    EXPECT_TRUE(secondBegun);
    EXPECT_TRUE(secondSaved);
    std::string whole;
    for (const std::string& line : first)
        whole += line + "\r\n";
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), whole);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString(), "Pick649.tvx");
}

// A file of another user saved by root stays theirs, with its rights, so its owner can still open it: the owner is
// set when either half of it differs, and the mode after it, since a change of owner clears the set-id bits; the
// mode is set whole, not left to the umask.
TEST(TextFile, SaveKeepsTheOwnerGroupAndMode)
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
        ASSERT_TRUE(dir.isValid());
        const std::string path = dir.filePath(QStringLiteral("Pick3.tvx")).toStdString();
        ASSERT_TRUE(platform::writeLines(path, { "111" }));
        ASSERT_EQ(::chown(path.c_str(), c.uid, c.gid), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);

        ASSERT_TRUE(platform::writeLines(path, { "123" }));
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
// file without a list gets none, not even the one its folder gives new files; a list the new file cannot take
// stops the save.
TEST(TextFile, SaveKeepsTheAccessList)
{
    constexpr std::uint32_t nobody = 0xffffffff;
    // The owner may read and write, user 4321 too, the group read, others nothing.
    const std::string list = accessList(
        { { 0x01, 6, nobody }, { 0x02, 6, 4321 }, { 0x04, 4, nobody }, { 0x10, 6, nobody }, { 0x20, 0, nobody } });
    const struct {
        const char* name;
        bool listed; // the file has the list
        bool folderGivesOne; // the folder gives the list to every new file
        bool refused; // the new file cannot take a list
    } cases[] = {
        { "a file with a list", true, false, false },
        { "a file without one, in a folder that gives new files one", false, true, false },
        { "a list the new file cannot take", true, false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string path = dir.filePath(QStringLiteral("Pick3.tvx")).toStdString();
        ASSERT_TRUE(platform::writeLines(path, { "111" }));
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

        const platform::SaveCalls system = platform::saveCalls();
        if (c.refused) {
            platform::saveCalls().fsetxattr = [](int, const char*, const void*, std::size_t, int) {
                errno = ENOSPC;
                return -1;
            };
        }
        std::string error;
        const bool saved = platform::writeLines(path, { "123" }, &error);
        platform::saveCalls() = system;

        EXPECT_EQ(saved, !c.refused);
        EXPECT_EQ(error, c.refused ? "its access list could not be kept: " + std::string(std::strerror(ENOSPC)) : "");
        EXPECT_EQ(accessListOf(path), c.listed ? list : "");
        struct stat after { };
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.refused ? QByteArray("111\r\n") : QByteArray("123\r\n"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString(), "Pick3.tvx");
    }
}

// The last two steps of a save can still fail once every byte is written: the old file stays whole, the half-made
// one goes, and the save says why.
TEST(TextFile, AFailedFlushOrRenameKeepsTheOldFile)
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
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Pick3.tvx"));
        ASSERT_TRUE(platform::writeLines(path.toStdString(), { "111" }));

        const platform::SaveCalls system = platform::saveCalls();
        c.fail(platform::saveCalls());
        std::string error;
        const bool saved = platform::writeLines(path.toStdString(), { "123" }, &error);
        platform::saveCalls() = system;

        EXPECT_FALSE(saved);
        EXPECT_EQ(error, std::strerror(c.code));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("111\r\n"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString(), "Pick3.tvx");
    }
}

TEST(TextFile, FailuresAreReportedAndLeaveNothingBehind)
{
    QTemporaryDir dir;
    const std::string missing = dir.filePath(QStringLiteral("none.tvx")).toStdString();
    SequentialReader reader;
    EXPECT_EQ(reader.open(missing), SequentialReader::Opened::Missing);
    EXPECT_FALSE(platform::lastModified(missing).has_value());

    // A folder stands where the file should be: the write fails and says so.
    const std::string folder = dir.path().toStdString();
    std::string error;
    EXPECT_FALSE(platform::writeLines(folder, { "1" }, &error));
    EXPECT_FALSE(error.empty());

    EXPECT_TRUE(platform::createEmptyFile(missing));
    EXPECT_EQ(QFile(QString::fromStdString(missing)).size(), 0);
    EXPECT_FALSE(platform::createEmptyFile(missing)) << "only where there is nothing";
    EXPECT_FALSE(platform::createEmptyFile(dir.filePath(QStringLiteral("no/such/folder.tvx")).toStdString()));
}

// A pipe or a device node in a file's place, or a link to one, is never opened, by the tracker's reader or the
// settings store: opening some devices already acts on them. The system tells every open of the node to a watch
// on it.
TEST(TextFile, ReadersNeverOpenAPipeOrADevice)
{
    const struct {
        const char* name;
        bool throughLink;
        std::function<bool(const char* node)> make; // false: this user cannot make the node here
        const char* cannot;
    } cases[] = {
        { "pipe", false, [](const char* node) { return ::mkfifo(node, 0600) == 0; }, "the file system makes no pipes" },
        { "link to a pipe", true, [](const char* node) { return ::mkfifo(node, 0600) == 0; },
            "the file system makes no pipes" },
        // A node of the test's own, like the null device.
        { "link to a device node", true,
            [](const char* node) { return ::mknod(node, S_IFCHR | 0600, makedev(1, 3)) == 0; },
            "no device node could be made here (only root may make one)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString node = dir.filePath(QStringLiteral("node"));
        const QString path = c.throughLink ? dir.filePath(QStringLiteral("Pick3.tvx")) : node;
        if (!c.make(node.toLocal8Bit().constData())) {
            testing_support::skipCase(c.name, c.cannot);
            continue;
        }
        ASSERT_TRUE(!c.throughLink || QFile::link(node, path));
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch, 0) << std::strerror(errno);
        ASSERT_GE(::inotify_add_watch(watch, node.toLocal8Bit().constData(), IN_OPEN), 0) << std::strerror(errno);

        std::string bytes;
        std::string error;
        EXPECT_EQ(platform::readWholeFile(path.toStdString(), 100, bytes, &error), platform::Opened::NotRegular);
        EXPECT_EQ(error, "it is not a regular file");
        SequentialReader reader;
        EXPECT_EQ(reader.open(path.toStdString()), SequentialReader::Opened::NotRegular);
        platform::FileSettingsStore settings(path.toStdString());
        EXPECT_EQ(settings.value(QStringLiteral("Color")), QString());
        settings.setValue(QStringLiteral("Color"), QStringLiteral("255"));

        alignas(inotify_event) char events[4096];
        const ssize_t got = ::read(watch, events, sizeof events);
        const int code = errno;
        EXPECT_EQ(got, -1) << "the node was opened";
        EXPECT_EQ(code, EAGAIN);
        ::close(watch);
    }
}

}
