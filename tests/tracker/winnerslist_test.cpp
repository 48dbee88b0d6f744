/*
 * Tests the tracker's winners-list text and the EntryList editing helpers. winnersListText lays a
 * game's entries out as a title, a blank line, a column header, a blank line and fifteen rows:
 * entries 1 to 15 run down the first column, 16 to 30 down the second, and so on, with widths set
 * per family. linesOf and join split and rebuild text on '\n' so whole lines can be compared. The
 * EntryList tests cover storing into a gap, making room in a full list, and removing the newest or
 * oldest entry.
 */
#include "support/tempfolder.h"
#include "tracker/entrylist.h"
#include "tracker/winnerslist.h"

#include <QDateTime>

#include <string>
#include <vector>

using core::EntryList;
using core::Family;
using core::gameByCode;
using core::GameRow;

namespace {

using namespace tracker;
using testing_support::blanks;
using testing_support::entries;

// A fixed moment, so every title ends "as of 06/14/96"; the time of day does not show in the text.
const QDateTime kToday(QDate(1996, 6, 14), QTime(13, 5, 9));

// Splits on every '\n' and keeps the piece after a final one, so "a\nb\n" gives {"a", "b", ""}. A
// stray trailing line feed therefore shows up as a twentieth line.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        // When no '\n' is left, substr with npos takes the rest of the text.
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

// Joins the lines with '\n' and adds none after the last, so comparing against it also checks that
// the list has no final line feed.
std::string join(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i];
    return text;
}

// The worked example: two Pick 3 entries on 14 June 1996.
TEST(WinnersList, Pick3WorkedExample)
{
    std::vector<std::string> expected;
    expected.push_back(blanks(28) + "These are the past Pick 3 Winners as of 06/14/96");
    expected.push_back("");
    expected.push_back(blanks(21) + "1 to 15" + blanks(9) + "16 to 30" + blanks(8) + "31 to 45" + blanks(8) + "46 to 60"
        + blanks(8) + "61 to 75");
    expected.push_back("");
    // An empty slot adds no characters; only the separating blanks stay. A row with one cell is 22
    // + 5 + 4 × 13 = 79 wide.
    expected.push_back(blanks(22) + "1-2-3" + blanks(13) + blanks(13) + blanks(13) + blanks(13));
    expected.push_back(blanks(22) + "0-4-5" + blanks(52));
    // Rows 2 to 14 hold no entries, so each is 22 + 4 × 13 = 74 blanks.
    for (int r = 2; r < 15; ++r)
        expected.push_back(blanks(74));

    const std::string text = winnersListText(*gameByCode(core::Game::Pick3), entries({ "123", "045" }), kToday);
    EXPECT_EQ(text, join(expected));
    // The last row ends the text with no line feed.
    EXPECT_NE(text.back(), '\n');
}

// Each family's title, header and cells, with entry 16 opening column 2 and an empty list's rows all blanks.
TEST(WinnersList, EveryFamilyLaysOutItsOwnBlanks)
{
    struct Case {
        int code;
        const char* entry1;
        const char* entry16;
        std::string title;
        std::string header;
        std::string row0;
        std::string row1;
        std::string emptyRow;
    } const cases[] = {
        { core::Game::Pick4, "0449", "9999", blanks(31) + "These are the past Pick 4 Winners as of 06/14/96",
            blanks(20) + "1 to 15" + blanks(10) + "16 to 30" + blanks(10) + "31 to 45" + blanks(10) + "46 to 60"
                + blanks(10) + "61 to 75",
            blanks(20) + "0-4-4-9" + blanks(11) + "9-9-9-9" + blanks(12) + blanks(12) + blanks(12),
            blanks(20) + "0-4-4-9" + blanks(11) + blanks(12) + blanks(12) + blanks(12),
            blanks(20 + 11 + 12 + 12 + 12) },
        { core::Game::Pick530, "0109121924", "3029282726",
            blanks(28) + "These are the past Pick 5/30 Winners as of 06/14/96",
            blanks(7) + "1 to 15" + blanks(17) + "16 to 30" + blanks(16) + "31 to 45" + blanks(16) + "46 to 60"
                + blanks(16) + "61 to 75",
            blanks(1) + "01-09-12-19-24" + blanks(5) + "30-29-28-27-26" + blanks(15),
            blanks(1) + "01-09-12-19-24" + blanks(20), blanks(21) },
        { core::Game::Pick649, "010912192430", "494847464544",
            blanks(40) + "These are the past Pick 6/49 Winners as of 06/14/96",
            blanks(10) + "1 to 15" + blanks(22) + "16 to 30" + blanks(21) + "31 to 45" + blanks(21) + "46 to 60"
                + blanks(21) + "61 to 75",
            blanks(1) + "01-09-12-19-24-30" + blanks(5) + "49-48-47-46-45-44" + blanks(15),
            blanks(1) + "01-09-12-19-24-30" + blanks(20), blanks(21) },
        { core::Game::PowerBall, "010912243022", "454443424145",
            blanks(46) + "These are the past PowerBall Winners as of 06/14/96",
            blanks(10) + "1 to 15" + blanks(25) + "16 to 30" + blanks(23) + "31 to 45" + blanks(23) + "46 to 60"
                + blanks(23) + "61 to 75",
            blanks(1) + "01-09-12-24-30 (22)" + blanks(5) + "45-44-43-42-41 (45)" + blanks(15),
            blanks(1) + "01-09-12-24-30 (22)" + blanks(20), blanks(21) },
    };
    for (const Case& c : cases) {
        const GameRow& game = *gameByCode(c.code);
        EntryList list;
        // Slots 0 to 14 fill column one, and slot 15 (entry 16) alone starts column two. So only
        // row 0 has a second cell and rows 1 to 14 repeat row1.
        for (std::size_t k = 0; k < 15; ++k)
            list[k] = c.entry1;
        list[15] = c.entry16;

        const std::vector<std::string> lines = linesOf(winnersListText(game, list, kToday));
        // 19 lines: four heading lines plus fifteen rows.
        ASSERT_EQ(lines.size(), 19u) << game.name;
        EXPECT_EQ(lines[0], c.title) << game.name;
        EXPECT_EQ(lines[1], "") << game.name;
        EXPECT_EQ(lines[2], c.header) << game.name;
        EXPECT_EQ(lines[3], "") << game.name;
        EXPECT_EQ(lines[4], c.row0) << game.name;
        for (std::size_t r = 5; r < 19; ++r)
            EXPECT_EQ(lines[r], c.row1) << game.name << " row " << r - 4;

        // With no entries, every row has the width given for that family's empty row.
        const std::vector<std::string> empty = linesOf(winnersListText(game, EntryList {}, kToday));
        ASSERT_EQ(empty.size(), 19u);
        for (std::size_t r = 4; r < 19; ++r)
            EXPECT_EQ(empty[r], c.emptyRow) << game.name << " empty row " << r - 4;
    }
}

TEST(WinnersList, FullListEndsWithTheNewestInColumnFive)
{
    EntryList list;
    // Slot k holds 100 + k, so slot 14 prints as 1-1-4 and slot 74 as 1-7-4.
    for (std::size_t k = 0; k < 75; ++k)
        list[k] = std::to_string(100 + k);
    const std::vector<std::string> lines = linesOf(winnersListText(*gameByCode(core::Game::Pick3), list, kToday));
    ASSERT_EQ(lines.size(), 19u);
    // Row 14 holds entries 15, 30, 45, 60 and 75 (slots 14, 29, 44, 59, 74).
    EXPECT_EQ(lines[18],
        blanks(22) + "1-1-4" + blanks(13) + "1-2-9" + blanks(13) + "1-4-4" + blanks(13) + "1-5-9" + blanks(13)
            + "1-7-4");
}

TEST(WinnersList, CellsComeFromTheTextNeverThroughAnInteger)
{
    // Pick 6 text is cut into pairs from the right, and any extra digits stay in the first group.
    // No numeric conversion happens, so a 23-digit entry causes no overflow.
    EXPECT_EQ(winnerCell(Family::Pick6, "999999999999"), "99-99-99-99-99-99");
    EXPECT_EQ(winnerCell(Family::Pick6, "12345678901234567890123"), "1234567890123-45-67-89-01-23");
    // A short Pick 3 entry is padded on the left with zeros, and text holding a non-digit comes
    // back unchanged.
    EXPECT_EQ(winnerCell(Family::Pick3, "7"), "0-0-7");
    EXPECT_EQ(winnerCell(Family::Pick3, "1a3"), "1a3");
    EXPECT_EQ(winnerCell(Family::Pick3, ""), "");
}

// An entry that holds a line end (a quoted field of a hand-edited file) stays in its cell: the list keeps its
// nineteen lines, the cells after it their columns, and the last cell never ends the text with a line feed.
TEST(WinnersList, ALineEndInAnEntryStaysInItsCell)
{
    EntryList list;
    for (std::size_t k = 0; k < 75; ++k)
        list[k] = std::to_string(100 + k);
    // Each line-end character becomes a blank: "1\r\n2" prints as "1  2", and "7\n" as "7 " at the
    // very end of the text.
    list[0] = "1\r\n2";
    list[74] = "7\n";
    const std::string text = winnersListText(*gameByCode(core::Game::Pick3), list, kToday);
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(lines[4],
        blanks(22) + "1  2" + blanks(13) + "1-1-5" + blanks(13) + "1-3-0" + blanks(13) + "1-4-5" + blanks(13)
            + "1-6-0");
    EXPECT_EQ(lines[18],
        blanks(22) + "1-1-4" + blanks(13) + "1-2-9" + blanks(13) + "1-4-4" + blanks(13) + "1-5-9" + blanks(13) + "7 ");
}

TEST(EntryList, AddingStoresIntoTheFirstGapAndDropsTheOldestOfAFullList)
{
    // Slot 1 is a gap. countEntries counts the two filled slots, and storeEntry fills the gap
    // rather than slot 3.
    EntryList list = entries({ "111", "", "333" });
    EXPECT_EQ(countEntries(list), 2) << "entries after a gap still count";
    storeEntry(list, "222");
    EXPECT_EQ(list, entries({ "111", "222", "333" }));

    EntryList almost;
    for (std::size_t k = 0; k < 74; ++k)
        almost[k] = "1";
    // With 74 entries there is still room, so makeRoom leaves the list alone and the new entry
    // lands in slot 74.
    makeRoom(almost);
    storeEntry(almost, "new");
    EXPECT_EQ(almost[74], "new");
    EXPECT_EQ(almost[0], "1");
    EXPECT_EQ(almost[75], "");

    EntryList full;
    for (std::size_t k = 0; k < 75; ++k)
        full[k] = std::to_string(k);
    // A full list of 75 loses slot 0's "0", and the rest shift down one. Count stays 75, with "1"
    // first and "new" last.
    makeRoom(full);
    storeEntry(full, "new");
    EXPECT_EQ(countEntries(full), 75);
    EXPECT_EQ(full[0], "1");
    EXPECT_EQ(full[73], "74");
    EXPECT_EQ(full[74], "new");
    EXPECT_EQ(full[75], "");
}

TEST(EntryList, RemovingNewestAndOldest)
{
    struct Case {
        EntryList before;
        EntryList afterNewest;
        EntryList afterOldest;
    } const cases[] = {
        { EntryList {}, EntryList {}, EntryList {} },
        { entries({ "1" }), EntryList {}, EntryList {} },
        { entries({ "1", "2", "3" }), entries({ "1", "2" }), entries({ "2", "3" }) },
        { entries({ "1", "", "3" }), entries({ "", "", "3" }), entries({ "", "", "3" }) },
    };
    for (const Case& c : cases) {
        EntryList newest = c.before;
        removeNewest(newest);
        EXPECT_EQ(newest, c.afterNewest);
        EntryList oldest = c.before;
        removeOldest(oldest);
        EXPECT_EQ(oldest, c.afterOldest);
    }

    EntryList full;
    for (std::size_t k = 0; k < 75; ++k)
        full[k] = std::to_string(k);
    // Removing the oldest shifts every entry down one slot. Removing the newest then clears slot
    // 73's "74", leaving "73" as the newest.
    removeOldest(full);
    EXPECT_EQ(countEntries(full), 74);
    EXPECT_EQ(full[0], "1");
    EXPECT_EQ(full[73], "74");
    EXPECT_EQ(newestEntry(full), "74");
    removeNewest(full);
    EXPECT_EQ(newestEntry(full), "73");
}

}
