/*
 * Tests of reading and saving tracker files, each run in its own temporary current folder, where
 * bare names such as Pick3.tvx are created. The first group covers the format: one entry per CR LF
 * line with the oldest first, empty and missing files, the 75-winner limit, hand-edited comma and
 * quote fields, loads that overwrite only the slots they fill, and saves that stop at a gap or
 * fail. The second group covers what may stand in the file's place, files larger than the reader
 * takes, and a save, read and save round trip that must give the same bytes.
 */
#include "support/tempfolder.h"
#include "tracker/entrylist.h"
#include "tracker/trackerfile.h"

#include "platform/textfile.h"
#include "support/skip.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using core::EntryList;

namespace {

using namespace tracker;
using testing_support::entries;

class TrackerFile : public testing_support::InTempFolder { };

// Saves the list where no file is yet.
bool saveNew(const std::string& path, const EntryList& list)
{
    // Passes digestOf({}) as the digest last read; checked against a file that holds entries, this
    // digest reports Changed, so the helper is meant for a path where nothing is yet.
    return saveTrackerFile(path, list, digestOf({})).written;
}

TEST_F(TrackerFile, WritesOneEntryPerCrLfLineOldestFirst)
{
    ASSERT_TRUE(saveNew("Pick3.tvx", entries({ "123", "045" })));
    // Given in hex so that the CR LF pair (0D 0A) after each entry is explicit.
    EXPECT_EQ(fileBytes("Pick3.tvx"), QByteArray("\x31\x32\x33\x0D\x0A\x30\x34\x35\x0D\x0A"));

    EntryList back;
    EXPECT_EQ(readTrackerFile("Pick3.tvx", back).outcome, LoadOutcome::Read);
    EXPECT_EQ(back, entries({ "123", "045" }));
}

TEST_F(TrackerFile, EmptyListIsAnEmptyFileAndAMissingFileIsCreatedEmpty)
{
    // A list with no entries saves as a file of zero bytes.
    ASSERT_TRUE(saveNew("Pick649.tvx", EntryList {}));
    EXPECT_EQ(fileBytes("Pick649.tvx"), QByteArray());

    EntryList list = entries({ "keep" });
    // Reading an empty file writes no slot, so "keep" stays in slot 0.
    EXPECT_EQ(readTrackerFile("Pick649.tvx", list).outcome, LoadOutcome::Read);
    EXPECT_EQ(list, entries({ "keep" })) << "an empty file reads no field";

    // A missing file is created empty and reported as Created rather than Read; the list is again
    // untouched.
    EXPECT_EQ(readTrackerFile("Pick530.tvx", list).outcome, LoadOutcome::Created);
    EXPECT_EQ(fileBytes("Pick530.tvx"), QByteArray());
    EXPECT_EQ(list, entries({ "keep" }));
}

// The list keeps the first 75 winners; a file holding more says so, since a save of the list would drop the rest.
// Winners count, not lines: blank lines after the last winner are none, and a line may hold two.
TEST_F(TrackerFile, ReadsAtMostSeventyFiveWinnersAndTellsOfMore)
{
    // lines(count) makes count winners, 100, 101 and so on, each followed by CR LF; lines(75) ends
    // with "174\r\n", which is why every case expects slot 74 to hold "174".
    const auto lines = [](int count) {
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes += QByteArray::number(100 + i) + "\r\n";
        return bytes;
    };
    // Every case begins with the winners 100 to 174; the last reaches 174 as the first of the two
    // winners on its final line. The outcome is Overfull exactly when a 76th winner follows
    // somewhere, and blank lines or empty fields do not count.
    const struct {
        const char* name;
        QByteArray bytes;
        LoadOutcome outcome;
    } cases[] = {
        { "75 lines", lines(75), LoadOutcome::Read },
        { "75 lines and blank ones", lines(75) + "\r\n \r\n,\r\n", LoadOutcome::Read },
        { "76 lines", lines(76), LoadOutcome::Overfull },
        { "80 lines, the last without a line end", lines(80).chopped(2), LoadOutcome::Overfull },
        { "75 lines and a comma-joined winner after a blank line", lines(75) + "\r\n,175", LoadOutcome::Overfull },
        { "75 lines, the last holding two winners", lines(74) + "174,175\r\n", LoadOutcome::Overfull },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("Pick3.tvx", c.bytes);
        EntryList list;
        EXPECT_EQ(readTrackerFile("Pick3.tvx", list).outcome, c.outcome);
        // Extra winners are dropped rather than stored, so the count stays at 75 and slot 75 stays
        // empty.
        EXPECT_EQ(countEntries(list), 75);
        EXPECT_EQ(list[74], "174");
        EXPECT_EQ(list[75], "");
    }

    writeFile("Pick3.tvx", lines(75));
    EntryList list;
    const TrackerRead read = readTrackerFile("Pick3.tvx", list);
    // Saving with the digest from this read treats the file as unchanged, and exactly 75 winners
    // must come back as the same bytes.
    ASSERT_TRUE(saveTrackerFile("Pick3.tvx", list, read.digest).written);
    EXPECT_EQ(fileBytes("Pick3.tvx"), lines(75));
}

// What cannot be read whole is not read at all: the list stays as it was, and a save finds the file unreadable.
TEST_F(TrackerFile, ReadsHandEditedFilesFieldByField)
{
    // Used by the last case, which puts a bad field after the 75th winner: the whole file is
    // checked, not just the winners it keeps.
    QByteArray winners75;
    for (int i = 0; i < 75; ++i)
        winners75 += QByteArray::number(100 + i) + "\r\n";
    const EntryList keep = entries({ "keep" });
    // The one error text expected for every malformed quote case below.
    const std::string afterQuote = "a line holds text after a closing quote";
    struct Case {
        const char* name;
        QByteArray bytes;
        EntryList expected;
        std::string error {}; // why the file could not be read; none where it was
    } const cases[] = {
        { "comma splits a line", "123,456\r\n789\r\n", entries({ "123", "456", "789" }) },
        { "quotes are dropped", "\"12,3\"\r\n045\r\n", entries({ "12,3", "045" }) },
        { "blank lines are passed over", "\r\n123\r\n\r\n  \r\n045\r\n\r\n", entries({ "123", "045" }) },
        { "so are empty fields", "123,,\"\",045\r\n", entries({ "123", "045" }) },
        { "byte-order mark",
            "\xEF\xBB\xBF"
            "123\r\n045\r\n",
            entries({ "123", "045" }) },
        { "last line without line end", "123\r\n045", entries({ "123", "045" }) },
        { "line feeds alone", "123\n045\n", entries({ "123", "045" }) },
        { "blanks after a closing quote", "\"12\"  \t\r\n\"34\" ,045\r\n", entries({ "12", "34", "045" }) },
        { "text after a closing quote", "123\r\n\"456\"789\r\n", keep, afterQuote },
        { "a doubled quote", "\"12\"\"34\"\r\n", keep, afterQuote },
        { "a blank, then text after a closing quote", "\"78\" 9\r\n", keep, afterQuote },
        { "text after an empty quote", "123\r\n\"\"456\r\n", keep, afterQuote },
        { "text after an empty quote past the 75th winner", winners75 + "\"\"9\r\n", keep, afterQuote },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("Pick3.tvx", c.bytes);
        // Each case starts from "keep", so a rejected file shows as a list left exactly as it was.
        EntryList list = keep;
        const TrackerRead read = readTrackerFile("Pick3.tvx", list);
        EXPECT_EQ(read.outcome, c.error.empty() ? LoadOutcome::Read : LoadOutcome::Unreadable);
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(list, c.expected);
        // After the read, checkTrackerFile is asked whether a save could go ahead: files that read
        // are reported Changed against the empty-input digest, and malformed ones Unreadable with
        // the same text the reader gave.
        const FileCheck found = checkTrackerFile("Pick3.tvx", digestOf({}));
        EXPECT_EQ(found.now, c.error.empty() ? FileNow::Changed : FileNow::Unreadable);
        EXPECT_EQ(found.error, c.error);
    }

    // The literal is split after \0 so that the 2 is not taken into an octal escape, and the
    // length of 7 keeps the NUL byte while cutting the bytes off just after the 9, which is left
    // without a line end.
    writeFile("Pick3.tvx",
        QByteArray("1\0"
                   "2\xff\r\n9\r\n",
            7));
    EntryList binary;
    readTrackerFile("Pick3.tvx", binary);
    // A NUL and a byte that is not valid UTF-8 come back as raw bytes, four of them, so entries
    // are not decoded as text.
    EXPECT_EQ(binary[0],
        std::string("1\0"
                    "2\xff",
            4));
    EXPECT_EQ(binary[1], "9");
}

TEST_F(TrackerFile, LoadWritesOnlyTheSlotsItReads)
{
    writeFile("Pick3.tvx", "111\r\n");
    EntryList list = entries({ "aaa", "bbb", "ccc" });
    readTrackerFile("Pick3.tvx", list);
    // Only slot 0 is filled from the file; slots 1 and 2 keep what they held.
    EXPECT_EQ(list, entries({ "111", "bbb", "ccc" }));
}

TEST_F(TrackerFile, SaveStopsAtTheFirstGap)
{
    // The save stops at the first empty entry, so "045" after the gap is not written.
    ASSERT_TRUE(saveNew("Pick3.tvx", entries({ "123", "", "045" })));
    EXPECT_EQ(fileBytes("Pick3.tvx"), QByteArray("123\r\n"));
}

TEST_F(TrackerFile, FailedSaveSaysWhyAndLeavesTheFileAlone)
{
    // A folder where the file should be fails for every user, root included.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Pick649.tvx")));
    const TrackerSave save = saveTrackerFile("Pick649.tvx", entries({ "010203040506" }), digestOf({}));
    EXPECT_FALSE(save.written);
    EXPECT_EQ(save.found.now, FileNow::Unreadable);
    // The reason is the system's error text for a directory, passed through unchanged.
    EXPECT_EQ(save.found.error, "Is a directory");
    // The failed save must not remove or replace the folder.
    EXPECT_TRUE(QFileInfo(QStringLiteral("Pick649.tvx")).isDir());

    EntryList list = entries({ "keep" });
    EXPECT_EQ(readTrackerFile("Pick649.tvx", list).outcome, LoadOutcome::Unreadable);
    EXPECT_EQ(list, entries({ "keep" }));

    // A file that cannot be created because its folder is missing gives NotCreated, which is not
    // the same as Created or Unreadable.
    EXPECT_EQ(readTrackerFile("no-such-folder/Pick3.tvx", list).outcome, LoadOutcome::NotCreated);
    EXPECT_EQ(list, entries({ "keep" }));
}

}

namespace {

using namespace tracker;

class TrackerFileOpen : public testing_support::InTempFolder { };

// Whatever stands in a tracker file's place, opening it never blocks, never reads without end and never takes
// something that is not a file for an empty list that may be saved over.
TEST_F(TrackerFileOpen, SpecialFilesAreUnreadableAtOnce)
{
    // Made once, as the target of the "link to a pipe" case.
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    struct Case {
        const char* name;
        std::function<void()> make;
    } const cases[] = {
        { "folder", [] { QDir().mkdir(QStringLiteral("Pick649.tvx")); } },
        { "pipe", [] { ::mkfifo("Pick649.tvx", 0600); } },
        { "link to a pipe", [] { QFile::link(QStringLiteral("fifo"), QStringLiteral("Pick649.tvx")); } },
        { "link to an endless device",
            [] { QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("Pick649.tvx")); } },
        { "without the right to read",
            [] {
                QFile file(QStringLiteral("Pick649.tvx"));
                file.open(QIODevice::WriteOnly);
                file.write("010203040506\r\n");
                file.setPermissions(QFileDevice::WriteOwner);
            } },
    };
    for (const Case& c : cases) {
        // Root can read the file whatever its permission bits, so the case cannot be set up there;
        // skipCase records it as passed over, and the other cases still run.
        if (std::string(c.name) == "without the right to read" && ::geteuid() == 0) {
            testing_support::skipCase(c.name, "root reads every file");
            continue;
        }
        c.make();
        QElapsedTimer clock;
        clock.start();
        EntryList list = entries({ "keep" });
        const TrackerRead read = readTrackerFile("Pick649.tvx", list);
        EXPECT_EQ(read.outcome, LoadOutcome::Unreadable) << c.name;
        // Ten seconds is the limit: opening a pipe or reading /dev/zero must not block or run
        // without end.
        EXPECT_LT(clock.elapsed(), 10000) << c.name;
        EXPECT_EQ(list, entries({ "keep" })) << c.name;
        EXPECT_FALSE(read.error.empty()) << c.name;
        // Removing takes away the name alone: a link goes, never what it leads to, whatever its rights.
        QFile::remove(QStringLiteral("Pick649.tvx"));
        // QFile::remove takes files, pipes and links away but not a folder, so the folder case
        // needs rmdir as well; each call simply fails where its kind is not present.
        QDir().rmdir(QStringLiteral("Pick649.tvx"));
    }
}

// A file holding more than the reader takes would lose the rest with the next save, so it is not read at all,
// like one that cannot be read; a field that just fits is read whole.
TEST_F(TrackerFileOpen, MoreThanTheReaderTakesIsUnreadable)
{
    // The longest field the sequential reader accepts; the cases below sit just on and just past
    // this bound.
    const std::size_t field = platform::SequentialReader::kMaxField;
    struct Case {
        const char* name;
        std::function<void()> make;
        bool read;
    } const cases[] = {
        { "a line longer than a field",
            [&] { writeFile("Pick3.tvx", QByteArray(qsizetype(field) + 1, '7') + "\r\n123\r\n"); }, false },
        { "a quoted field longer than a field",
            [&] { writeFile("Pick3.tvx", "123\r\n\"" + QByteArray(qsizetype(field) + 1, '7') + "\"\r\n"); }, false },
        { "a line as long as a field",
            [&] { writeFile("Pick3.tvx", QByteArray(qsizetype(field), '7') + "\r\n123\r\n"); }, true },
        { "a file of four gigabytes",
            [] {
                QFile file(QStringLiteral("Pick3.tvx"));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("123\r\n");
                ASSERT_TRUE(file.resize(qint64 { 4 } << 30)); // a hole of zeros, taking no room on the disk
            },
            false },
        { "a file one byte over the bound",
            [] {
                QByteArray bytes = "123\r\n";
                // "123\r\n" plus kMaxFileBytes minus 5 line feeds makes a file exactly
                // kMaxFileBytes long, and the blank lines are skipped, so the size alone decides;
                // the "4" that follows puts it one byte over.
                bytes += QByteArray(qsizetype(kMaxFileBytes) - bytes.size(), '\n');
                writeFile("Pick3.tvx", bytes + "4");
            },
            false },
        { "a file as long as the bound",
            [] {
                QByteArray bytes = "123\r\n";
                bytes += QByteArray(qsizetype(kMaxFileBytes) - bytes.size(), '\n');
                writeFile("Pick3.tvx", bytes);
            },
            true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        QElapsedTimer clock;
        clock.start();
        EntryList list = entries({ "keep" });
        const TrackerRead read = readTrackerFile("Pick3.tvx", list);
        // Whether the excess lies in a line, a quoted field or the whole file, the outcome is
        // Unreadable with the single error text checked below.
        EXPECT_EQ(read.outcome, c.read ? LoadOutcome::Read : LoadOutcome::Unreadable);
        EXPECT_LT(clock.elapsed(), 10000);
        if (c.read) {
            // A file that reads must have written something into the list, so the fixed starting
            // value is gone.
            EXPECT_NE(list, entries({ "keep" }));
        } else {
            EXPECT_EQ(list, entries({ "keep" }));
            EXPECT_EQ(read.error, "it is longer than a tracker file can be");
        }
        // Removed after each case so the next one starts with nothing there, including the
        // four-gigabyte file with its hole.
        QFile::remove(QStringLiteral("Pick3.tvx"));
    }
}

TEST_F(TrackerFileOpen, WhatTheProgramWroteReadsAndSavesToTheSameBytes)
{
    // The second list holds entries containing a comma, a leading blank, a CR LF and a quote, each
    // of which must be written so that it reads back as the same entry.
    const EntryList lists[] = {
        entries({ "123", "045" }),
        entries({ "010203040506", "1,2", " lead", "line\r\nend", "x\"y" }),
    };
    for (const EntryList& list : lists) {
        // Removed first, so that saveNew's empty-input digest meets a path where nothing is yet.
        QFile::remove(QStringLiteral("Pick649.tvx"));
        ASSERT_TRUE(saveNew("Pick649.tvx", list));
        const QByteArray first = fileBytes("Pick649.tvx");
        EntryList back;
        const TrackerRead read = readTrackerFile("Pick649.tvx", back);
        ASSERT_EQ(read.outcome, LoadOutcome::Read);
        EXPECT_EQ(back, list);
        // Saved with the digest just read, so the file counts as unchanged and the second save
        // must repeat the first save's bytes exactly.
        ASSERT_TRUE(saveTrackerFile("Pick649.tvx", back, read.digest).written);
        EXPECT_EQ(fileBytes("Pick649.tvx"), first);
    }
}

}
