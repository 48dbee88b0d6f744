#pragma once

#include "core/appstate.h"

#include <optional>
#include <span>
#include <string>

// The games and matrices the program knows, with the codes that GameChoice holds. Everything that differs per
// game or matrix is read from here rather than written out again per game.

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
};

namespace Game {
inline constexpr int Pick3 = 27;
inline constexpr int Pick4 = 28;
inline constexpr int PowerBall = 29;
inline constexpr int Keno = 30;
inline constexpr int Custom = 31;
inline constexpr int Pick530 = 32;
}

// All 32 rows, in the order of the codes 1 to 32.
std::span<const GameRow> gameTable();
// The row of a code, or null (0 and unknown codes).
const GameRow* gameByCode(int code);
// The row of GameChoice when it names a game of that family, else null.
const GameRow* currentGame(Family family);

bool hasTracker(const GameRow& row);
std::optional<EntryList>& entryList(const GameRow& row);
// The constants text of a Pick 5 or Pick 6 matrix.
std::string& matrixConstants(const GameRow& row);
