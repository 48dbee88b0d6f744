#pragma once

#include "core/appstate.h"

#include <optional>
#include <span>
#include <string>

// The games and matrices the program knows, with the codes that GameChoice holds. Everything that differs per
// game or matrix is read from here rather than written out again per game.
namespace core {

enum class Family { Pick3, Pick4, PowerBall, Pick5, Pick6, Keno, Custom };

struct GameRow {
    int code;
    Family family;
    const char* label; // "6/49", "Pick 3", "PowerBall", "Keno (10/20/80)", "Custom"
    const char* name; // the game in titles and lists: "Pick 6/49", "Pick 3", "PowerBall"
    int picks; // numbers (or digits) per drawing, the PowerBall not counted
    int top; // highest number (9 for the digit games)
    const char* file; // tracker file, or null for the games without a tracker
    std::optional<EntryList> AppState::*entries; // null for the games without a tracker
    int constantsSlot; // index into Pick5Constants or Pick6Constants; -1 for the other games
    const char* option; // the games menu's option button
    int statsBoxHeight; // twips of the statistics window's report box for a Pick 5 or Pick 6 matrix, else 0
};

// The code of each game and matrix, as GameChoice holds it: the game table is written with these names, and so is
// everything else that means one game.
namespace Game {
    inline constexpr int Pick625 = 1;
    inline constexpr int Pick630 = 2;
    inline constexpr int Pick633 = 3;
    inline constexpr int Pick636 = 4;
    inline constexpr int Pick639 = 5;
    inline constexpr int Pick640 = 6;
    inline constexpr int Pick642 = 7;
    inline constexpr int Pick644 = 8;
    inline constexpr int Pick645 = 9;
    inline constexpr int Pick646 = 10;
    inline constexpr int Pick647 = 11;
    inline constexpr int Pick648 = 12;
    inline constexpr int Pick649 = 13;
    inline constexpr int Pick650 = 14;
    inline constexpr int Pick651 = 15;
    inline constexpr int Pick654 = 16;
    inline constexpr int Pick526 = 17;
    inline constexpr int Pick532 = 18;
    inline constexpr int Pick534 = 19;
    inline constexpr int Pick535 = 20;
    inline constexpr int Pick536 = 21;
    inline constexpr int Pick537 = 22;
    inline constexpr int Pick538 = 23;
    inline constexpr int Pick539 = 24;
    inline constexpr int Pick540 = 25;
    inline constexpr int Pick542 = 26;
    inline constexpr int Pick3 = 27;
    inline constexpr int Pick4 = 28;
    inline constexpr int PowerBall = 29;
    inline constexpr int Keno = 30;
    inline constexpr int Custom = 31;
    // Out of line with the other Pick 5 matrices: 5/30 has the last code.
    inline constexpr int Pick530 = 32;
}

// All 32 rows, in the order of the codes 1 to 32.
std::span<const GameRow> gameTable();
// The row of a code, or null (0 and unknown codes).
const GameRow* gameByCode(int code);
// The row of GameChoice when it names a game of that family, else null.
const GameRow* currentGame(Family family);

// Pick 3 and Pick 4: one digit per position.
bool isDigitGame(Family family);
// Pick 5 and Pick 6: one window serves every matrix, the one GameChoice names.
bool hasMatrices(Family family);
// The game a family's windows serve now: its one game, or for Pick 5 and Pick 6 the matrix of GameChoice (null
// when GameChoice names none of the family).
const GameRow* servedGame(Family family);

bool hasTracker(const GameRow& row);
std::optional<EntryList>& entryList(const GameRow& row);
// The constants text of a Pick 5 or Pick 6 matrix.
std::string& matrixConstants(const GameRow& row);

}
