/*
 * Table test of tracker::checkWinnerEntry. Each row gives a game code, the winner as typed, and
 * either a null title for an accepted entry or the expected dialog title, message and whether the
 * entry box is cleared. The loop looks up each row's game by code, runs the check and compares
 * every field of the returned problem with the row. The rows cover empty entries, entries that are
 * too short or too long, characters other than digits, numbers out of range, and repeats, for each
 * kind of game, and they pin down which check wins when an entry breaks more than one rule.
 */
#include "tracker/entrycheck.h"

#include <gtest/gtest.h>

using core::gameByCode;

namespace {

using tracker::checkWinnerEntry;

TEST(WinnerEntryCheck, ChecksRunInOrderWithTheirOwnWords)
{
    // Shared by the Pick 5/26 row: ten digits is two for each of five numbers. Other games spell
    // out their own lengths and examples in their rows.
    const std::string lengthPick5 = "You haven't entered enough digits (there must be a total of 10 which includes a "
                                    "\"0\" in front of single digits).";
    // Used by both Pick 3 rows whose length is right but which hold a letter or a space.
    const std::string digitsPick3 = "Enter only numbers; no spaces, hyphens or other characters allowed. For example, "
                                    "enter 1-2-3 simply as 123.";
    // Order shown by the rows: length comes first ("12345" for Pick 4 gets the length message),
    // then characters. A repeat is reported ahead of any number out of range, including the
    // PowerBall's own range ("010103040599" is told of its repeat, not of 99).
    struct Case {
        int code;
        const char* text;
        const char* title; // null: accepted
        // Compared with the full text, so any change of wording in the checker shows here.
        std::string message;
        // True only in the rows that hold characters other than digits; length, range and repeat
        // problems leave the text as typed.
        bool clears;
    } const cases[] = {
        { core::Game::Pick3, "", "Uh-Oh", "You gotta enter some numbers for this to work", false },
        { core::Game::Pick3, "12", "Entry Error", "You haven't entered enough digits (there must be a total of 3).",
            false },
        { core::Game::Pick3, "1a3", "Entry Error", digitsPick3, true },
        { core::Game::Pick3, "1 3", "Entry Error", digitsPick3, true },
        { core::Game::Pick3, "1\xc3\xa9", "Entry Error",
            "You haven't entered enough digits (there must be a total of 3).", false },
        { core::Game::Pick3, "000", nullptr, "", false },
        { core::Game::Pick4, "9999", nullptr, "", false },
        { core::Game::Pick4, "12345", "Entry Error", "You haven't entered enough digits (there must be a total of 4).",
            false },
        { core::Game::Pick4, "12-4", "Entry Error",
            "Enter only numbers; no spaces, hyphens or other characters allowed. For example, enter 1-2-3-4 simply "
            "as 1234.",
            true },
        { core::Game::Pick526, "0102030426", nullptr, "", false },
        { core::Game::Pick526, "0102030427", "Entry Error",
            "One of the numbers you've entered exceeds the number range for this game. It must be between 1 and 26.",
            false },
        { core::Game::Pick526, "0101030427", "Entry Error",
            "One of the numbers has been entered twice. No duplicates are allowed.", false },
        { core::Game::Pick526, "01020304", "Entry Error", lengthPick5, false },
        { core::Game::Pick530, "0102030400", "Entry Error",
            "One of the numbers you've entered exceeds the number range for this game. It must be between 1 and 30.",
            false },
        { core::Game::Pick530, "01-2030405", "Entry Error",
            "Enter only numbers; no spaces, hyphens or other characters allowed. For example, enter 01-09-12-19-24 "
            "simply as 0109121924.",
            true },
        { core::Game::Pick649, "010203040549", nullptr, "", false },
        { core::Game::Pick649, "010203040550", "Entry Error",
            "One of the numbers you've entered exceeds the number range for this game. It must be between 1 and 49.",
            false },
        { core::Game::Pick649, "0102030405", "Entry Error",
            "You haven't entered enough digits (there must be a total of 12 which includes a \"0\" in front of single "
            "digits).",
            false },
        { core::Game::Pick649, "0102030405x6", "Entry Error",
            "Enter only numbers; no spaces, hyphens or other characters allowed. For example, enter "
            "01-09-12-19-24-30 simply as 010912192430.",
            true },
        { core::Game::PowerBall, "010203040501", nullptr, "", false },
        { core::Game::PowerBall, "010203040546", "Entry Error",
            "The PowerBall number exceeds the number range (it must be between 1 and 45). Change the last two digits "
            "to correct this.",
            false },
        { core::Game::PowerBall, "000203040501", "Entry Error",
            "One of the first five numbers you've entered exceeds the number range. It must be between 1 and 45.",
            false },
        { core::Game::PowerBall, "010103040599", "Entry Error",
            "One of the first five numbers has been entered twice. No duplicates are allowed (however, the PowerBall "
            "can duplicate one of the first five).",
            false },
        // A repeat among the first five is named before a number of them out of range.
        { core::Game::PowerBall, "014601030502", "Entry Error",
            "One of the first five numbers has been entered twice. No duplicates are allowed (however, the PowerBall "
            "can duplicate one of the first five).",
            false },
        { core::Game::PowerBall, "01020304", "Entry Error",
            "You haven't entered enough digits (there must be a total of 12 which includes a \"0\" in front of single "
            "digits). The PowerBall must be the LAST two entered.",
            false },
        { core::Game::PowerBall, "0102030405+1", "Entry Error",
            "Enter only numbers; no spaces, hyphens or other characters allowed. For example, enter 01-09-12-24-30 "
            "(22) simply as 010912243022. Make sure the PowerBall is the LAST two digits entered.",
            true },
    };
    // The Pick 3 row "1\xc3\xa9" is three bytes but two UTF-8 characters, and it expects the
    // length message rather than the digits message, so length is not counted in bytes.
    for (const Case& c : cases) {
        const auto problem = checkWinnerEntry(*gameByCode(c.code), c.text);
        if (!c.title) {
            // gtest builds the streamed message only when the expectation fails, which is when a
            // problem exists, so problem-> is read only then.
            EXPECT_FALSE(problem.has_value()) << c.code << ' ' << c.text << ": " << problem->message;
            continue;
        }
        // ASSERT ends the test at once, so the lines below never read an empty optional.
        ASSERT_TRUE(problem.has_value()) << c.code << ' ' << c.text;
        EXPECT_EQ(problem->title, c.title) << c.text;
        EXPECT_EQ(problem->message, c.message) << c.text;
        // Checked in every row with a title, so a wrong clearing behaviour fails even when the
        // message is right.
        EXPECT_EQ(problem->clearsBox, c.clears) << c.text;
    }
}

}
