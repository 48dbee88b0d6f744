#pragma once

#include "core/gametable.h"

#include <span>
#include <string>
#include <vector>

// The generators' draws and the texts of their multiple selections, for every game the generator windows serve
// (Pick 3, Pick 4, each Pick 5 and Pick 6 matrix, PowerBall and Keno). Constants are read from the
// application state at each draw.
namespace generators {

// One drawn selection: its numbers in the order they are shown, and the PowerBall for that game.
struct Selection {
    std::vector<int> numbers;
    int ball = 0;
};

// The title of the game in texts and panels: "Pick 3", "PowerBall", "Keno", or the matrix label ("6/49").
std::string gameTitle(const core::GameRow& game);
// Pick 3 and Pick 4 keep one constant digit a position.
std::span<std::string> digitConstants(const core::GameRow& game);
// The constants text of the other games (for PowerBall, of the five main numbers).
std::string& numberConstants(const core::GameRow& game);

// Field k (from 1) of a constants text of two digits a number: characters 2k-1 and 2k, the last field one
// character when the text is odd, empty past the end.
std::string constantField(const std::string& constants, int k);

bool hasConstants(const core::GameRow& game);

// Pick 3 and Pick 4 keep their digits in position order and may repeat one; the other games draw distinct
// numbers from 1 to their top, constants first, and show them ascending. Keno draws `spots` numbers.
Selection drawSelection(const core::GameRow& game, int spots = 0);

// Lines 1 to 9 of every multiple-selection text, each with its line feed.
std::string multipleHeader(bool constantsOn, const std::string& countLine, const std::string& title);

// The whole multiple-selection text of `count` fresh selections.
std::string selectionsText(const core::GameRow& game, int count, int spots = 0);

}
