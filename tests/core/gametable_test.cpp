/*
 * Checks the game table against the application state. It covers the empty state at start: no game
 * chosen and no entry lists. It also checks that each code maps to its family, label, pick count,
 * top number, tracker file and option name. Every tracked row must have its own file, list and
 * matrix constants, and currentGame must follow GameChoice.
 */
#include "core/gametable.h"
#include "support/apptest.h"

#include <set>
#include <string>

using core::appState;
using core::AppState;
using core::currentGame;
using core::EntryList;
using core::entryList;
using core::Family;
using core::gameByCode;
using core::GameRow;
using core::gameTable;
using core::hasTracker;
using core::matrixConstants;

namespace {

using testing_support::AppTest;

class GameTable : public AppTest { };

TEST_F(GameTable, FreshStateHasNoGameAndNoLists)
{
    const AppState& s = appState();
    EXPECT_EQ(s.GameChoice, 0);
    EXPECT_EQ(s.LuckyNumber, 0.0f);
    EXPECT_TRUE(s.PowerConstants.empty());
    for (const GameRow& row : gameTable()) {
        // Only rows with a tracker have an entry list to look at.
        if (hasTracker(row)) {
            EXPECT_FALSE(entryList(row).has_value()) << row.name;
        }
    }
    EXPECT_FALSE(s.Pick3WheelNumbers[0].has_value());
}

TEST_F(GameTable, CodesNamesAndFiles)
{
    struct Case {
        int code;
        Family family;
        const char* label;
        int picks;
        int top;
        const char* file;
        const char* option;
    } const cases[] = {
        { 1, Family::Pick6, "6/25", 6, 25, "Pick625.tvx", "optChoice625" },
        { 13, Family::Pick6, "6/49", 6, 49, "Pick649.tvx", "optChoice649" },
        { 16, Family::Pick6, "6/54", 6, 54, "Pick654.tvx", "optChoice654" },
        { 17, Family::Pick5, "5/26", 5, 26, "Pick526.tvx", "optChoice526" },
        { 32, Family::Pick5, "5/30", 5, 30, "Pick530.tvx", "optChoice530" },
        { 26, Family::Pick5, "5/42", 5, 42, "Pick542.tvx", "optChoice542" },
        { 27, Family::Pick3, "Pick 3", 3, 9, "Pick3.tvx", "optChoicePick3" },
        { 28, Family::Pick4, "Pick 4", 4, 9, "Pick4.tvx", "optChoicePick4" },
        { 29, Family::PowerBall, "PowerBall", 5, 45, "Power.tvx", "optChoicePower" },
    };
    for (const auto& c : cases) {
        const GameRow* row = gameByCode(c.code);
        ASSERT_NE(row, nullptr) << c.code;
        EXPECT_EQ(row->family, c.family) << c.code;
        EXPECT_STREQ(row->label, c.label);
        EXPECT_EQ(row->picks, c.picks);
        EXPECT_EQ(row->top, c.top);
        EXPECT_STREQ(row->file, c.file);
        EXPECT_STREQ(row->option, c.option);
    }
    // Codes outside the table, 0 and 33, find no row.
    EXPECT_EQ(gameByCode(0), nullptr);
    EXPECT_EQ(gameByCode(33), nullptr);
    // The Keno and Custom rows exist but keep no tracker file.
    EXPECT_FALSE(hasTracker(*gameByCode(core::Game::Keno)));
    EXPECT_FALSE(hasTracker(*gameByCode(core::Game::Custom)));
}

TEST_F(GameTable, EveryTrackedRowHasItsOwnListFileAndConstants)
{
    std::set<std::string> files;
    std::set<const std::optional<EntryList>*> lists;
    std::set<std::string*> constants;
    for (const GameRow& row : gameTable()) {
        // Every row is found again by its own code, so no two rows share one.
        EXPECT_EQ(&row, gameByCode(row.code));
        if (!hasTracker(row))
            continue;
        files.insert(row.file);
        lists.insert(&entryList(row));
        if (row.family == Family::Pick5 || row.family == Family::Pick6)
            constants.insert(&matrixConstants(row));
    }
    // Counts distinct file names, list addresses and constants strings: each of the 30 tracked
    // rows has its own file and list, and there are 27 distinct matrix constants among the Pick 5
    // and Pick 6 rows.
    EXPECT_EQ(files.size(), 30u);
    EXPECT_EQ(lists.size(), 30u);
    EXPECT_EQ(constants.size(), 27u);
}

TEST_F(GameTable, CurrentGameFollowsGameChoice)
{
    // With Pick 5/30 chosen, only the Pick 5 family has a current game.
    appState().GameChoice = core::Game::Pick530;
    ASSERT_NE(currentGame(Family::Pick5), nullptr);
    EXPECT_STREQ(currentGame(Family::Pick5)->name, "Pick 5/30");
    EXPECT_EQ(currentGame(Family::Pick6), nullptr);
    // matrixConstants returns a reference into the state, so writing through the row changes the
    // stored Pick 5 constants at index 1.
    matrixConstants(*currentGame(Family::Pick5)) = "0512";
    EXPECT_EQ(appState().Pick5Constants[1], "0512");
}

}
