#include "platform/textfile.h"

#include "platform/readcalls.h"
#include "platform/settingsstore.h"
#include "support/skip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

using platform::SequentialReader;

std::vector<std::string> readAll(SequentialReader& reader, std::string text, std::size_t limit = 1000)
{
    reader.openText(std::move(text));
    std::vector<std::string> fields;
    while (!reader.atEnd() && fields.size() < limit)
        fields.push_back(reader.readField());
    return fields;
}

std::vector<std::string> readAll(std::string text)
{
    SequentialReader reader;
    return readAll(reader, std::move(text));
}

using Fields = std::vector<std::string>;

TEST(SequentialReader, FieldConventions)
{
    struct Case {
        const char* name;
        std::string text;
        Fields fields;
        bool afterQuote = false; // text other than blanks was skipped after a closing quote
    } const cases[] = {
        { "crlf lines", "123\r\n045\r\n", { "123", "045" } },
        { "lf lines", "123\n045\n", { "123", "045" } },
        { "cr lines", "123\r045\r", { "123", "045" } },
        { "no final line end", "123\r\n045", { "123", "045" } },
        { "comma splits", "12,34\r\n", { "12", "34" } },
        { "comma before line end", "12,\r\n34\r\n", { "12", "", "34" } },
        { "leading blanks skipped", "   123\r\n", { "123" } },
        { "quotes dropped", "\"1,2\"\r\n", { "1,2" } },
        { "text after quote dropped and told", "\"12\"xy,34\r\n", { "12", "34" }, true },
        { "blank, then text after quote", "\"12\" 3\r\n", { "12" }, true },
        { "blanks after quote lose nothing", "\"12\" \t,\"34\"  \r\n", { "12", "34" } },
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
    for (const auto& c : cases) {
        SequentialReader reader;
        EXPECT_EQ(readAll(reader, c.text), c.fields) << c.name;
        EXPECT_EQ(reader.textAfterQuote(), c.afterQuote) << c.name;
    }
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

    ASSERT_TRUE(platform::replaceFile(path, "123\r\n045\r\n"));
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("123\r\n045\r\n"));
    file.close();

    std::string bytes;
    ASSERT_EQ(platform::readWholeFile(path, 100, bytes), platform::Opened::Yes);
    SequentialReader reader;
    reader.openText(bytes);
    EXPECT_EQ(reader.readField(), "123");
    EXPECT_EQ(reader.readField(), "045");
    EXPECT_TRUE(reader.atEnd());

    ASSERT_TRUE(platform::replaceFile(path, {}));
    EXPECT_EQ(QFile(QString::fromStdString(path)).size(), 0);
    EXPECT_TRUE(platform::lastModified(path).has_value());
}
TEST(TextFile, FailuresAreReportedAndLeaveNothingBehind)
{
    QTemporaryDir dir;
    const std::string missing = dir.filePath(QStringLiteral("none.tvx")).toStdString();
    std::string bytes;
    EXPECT_EQ(platform::readWholeFile(missing, 100, bytes), platform::Opened::Missing);
    EXPECT_FALSE(platform::lastModified(missing).has_value());

    // A folder stands where the file should be: the write fails and says so.
    const std::string folder = dir.path().toStdString();
    std::string error;
    EXPECT_FALSE(platform::replaceFile(folder, "1\r\n", &error));
    EXPECT_FALSE(error.empty());

    EXPECT_TRUE(platform::createEmptyFile(missing));
    EXPECT_EQ(QFile(QString::fromStdString(missing)).size(), 0);
    EXPECT_FALSE(platform::createEmptyFile(missing)) << "only where there is nothing";
    EXPECT_FALSE(platform::createEmptyFile(dir.filePath(QStringLiteral("no/such/folder.tvx")).toStdString()));
}

// What the reader opened is looked at again: a pipe put in the file's place between the reader's look at it and its
// open is not read, and the open does not wait for a writer.
TEST(TextFile, AReaderTellsAPipeSwappedInBeforeItsOpen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("Pick3.tvx")).toStdString();
    ASSERT_TRUE(platform::replaceFile(path, "123\r\n"));
    static bool swapped;
    swapped = false;
    const platform::ReadCalls system = platform::readCalls();
    platform::readCalls().open = [](const char* name, int flags) {
        swapped = ::unlink(name) == 0 && ::mkfifo(name, 0600) == 0;
        // An open that waits would wait here for ever, no writer coming: the test fails instead of hanging.
        if ((flags & O_NONBLOCK) == 0) {
            errno = EWOULDBLOCK;
            return -1;
        }
        return ::open(name, flags);
    };
    std::string bytes;
    std::string error;
    const platform::Opened opened = platform::readWholeFile(path, 100, bytes, &error);
    platform::readCalls() = system;

    if (!swapped)
        GTEST_SKIP() << "the file system makes no pipes";
    EXPECT_EQ(opened, platform::Opened::NotRegular);
    EXPECT_EQ(error, "it is not a regular file");
}

// A pipe or a device node in a file's place, or a link to one, is never opened, by readWholeFile (which the tracker
// reads through), the settings store or the save: opening some devices already acts on them, and a save would write
// into it. The system tells every open of the node to a watch on it.
TEST(TextFile, NoReaderNorSaveOpensAPipeOrADevice)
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
        // The tracker looks first and never saves over such a file, but the save must not count on it.
        error.clear();
        EXPECT_FALSE(platform::replaceFile(path.toStdString(), "123\r\n", &error));
        EXPECT_EQ(error, "it is not a regular file");
        EXPECT_TRUE(QFileInfo(path).isSymLink() == c.throughLink);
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
